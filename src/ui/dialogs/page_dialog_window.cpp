/*
 * Shows the core's page dialog, m_dialog, as a Qt window for choosing the printer font, margins,
 * columns and options. definePage has the core prepare its fields and then runs the modal loop.
 * Typed text goes straight into the core's strings, while most other actions call the core and
 * then finish, which redraws everything, closes the window if the core has closed, or else follows
 * its focus request. The check of a box the user leaves is put off through m_pendingLeave, and
 * Select, Ok and the test sheet must settle it before they act.
 */
#include "ui/dialogs/page_dialog_window.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/application.h"
#include "app/menu_table.h"
#include "platform/busy_pointer.h"
#include "desktop/qt_text.h"
#include "ui/widgets/dialog_support.h"
#include "ui/widgets/field_frame.h"
#include "ui/dialogs/page_sketch_view.h"

namespace grocella {

namespace {

// showFields and fieldOf walk this table. A new box has to be entered here and in boxOf and
// textOf, or its text is not shown and leaving it starts no check.
constexpr PageField kBoxes[] = {PageField::SizeBox, PageField::TopBox,   PageField::BtmBox,
                                PageField::LeftBox, PageField::RightBox, PageField::ColsBox};

// The sketch's picture, in pixels: about the proportions of a sheet of paper.
constexpr int kSampleWidth = 170;
constexpr int kSampleHeight = 220;

} // namespace

PageDialogWindow::PageDialogWindow(Application& app, PageDialogPrinter& printer, bool& previewOn,
                                   QWidget* parent)
    : QDialog(parent), m_app(app),
      m_dialog(app.settings, previewOn, printer, app.reporter, app.sounds, app.flags, app.regional,
               app.services.clock),
      m_helpContext(menuEntry(MenuCommand::PrintDefinePage)->helpContext) {
    setObjectName(QStringLiteral("HPage"));
    setModal(true);
    // The same two constants fix the size of picSample, so the core's picture measurements and the
    // view agree.
    m_dialog.pictureWidth = kSampleWidth;
    m_dialog.pictureHeight = kSampleHeight;
    // Set before definePage can run, since the core may read the printer's fonts there and report
    // its progress through this callback.
    m_dialog.fontProgress = [this](int percent) { readingFonts(percent); };
    // The controls must exist before findChildren below looks for them; one created after the
    // constructor would not get the event filter.
    buildControls();

    setPalette(greyPalette(palette()));
    setAutoFillBackground(true);
    // Enter and F1 are the dialog's on every control.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void PageDialogWindow::buildControls() {
    const PageDialogTexts texts = m_dialog.texts();
    setWindowTitle(fromCp1252(texts.caption));

    m_fontBox = new QListWidget(this);
    m_fontBox->setObjectName(QStringLiteral("FontBox"));
    m_fontBox->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QLatin1Char('M')) * 16);
    connect(m_fontBox, &QListWidget::currentRowChanged, this,
            [this](int row) { m_dialog.fontBoxSelect(row); });
    connect(m_fontBox, &QListWidget::itemDoubleClicked, this, [this] {
        m_dialog.select();
        finish();
    });
    QPushButton* select = button(QStringLiteral("CmdSel"), "&Select");
    // A box just left may still be waiting for its check. If the check refuses the text, Select
    // does nothing and the user stays with the box.
    connect(select, &QPushButton::clicked, this, [this] {
        if (!settleLeave())
            return;
        m_dialog.select();
        finish();
    });
    auto* fontList = new QVBoxLayout;
    fontList->addWidget(m_fontBox);
    fontList->addWidget(select);
    auto* fontsFrame = new FieldFrame(fromCp1252(texts.fontsFrame), m_fontBox, this);
    fontsFrame->setObjectName(QStringLiteral("Frame3D1"));
    fontsFrame->setLayout(fontList);

    m_nameBox = new QLabel(this);
    m_nameBox->setObjectName(QStringLiteral("NameBox"));
    m_nameBox->setTextFormat(Qt::PlainText);
    m_nameBox->setMinimumHeight(QFontMetrics(font()).height() * 3);
    // Never shown: it only keeps the family name of the desktop's font, which showChosenFont falls
    // back on.
    m_lblSub = new QLabel(QApplication::font().family(), this);
    m_lblSub->setObjectName(QStringLiteral("lblSub"));
    m_lblSub->hide();

    m_sizeBox = box(QStringLiteral("SizeBox"), PageField::SizeBox);
    m_topBox = box(QStringLiteral("TopBox"), PageField::TopBox);
    m_btmBox = box(QStringLiteral("BtmBox"), PageField::BtmBox);
    m_leftBox = box(QStringLiteral("LeftBox"), PageField::LeftBox);
    m_rightBox = box(QStringLiteral("RightBox"), PageField::RightBox);
    m_colsBox = box(QStringLiteral("ColsBox"), PageField::ColsBox);

    m_chkBold = check(QStringLiteral("chkBold"), texts.bold);
    // clicked, unlike toggled, is not sent by setChecked, so showFields can set the check boxes
    // without calling the core again.
    connect(m_chkBold, &QCheckBox::clicked, this, [this](bool on) {
        m_dialog.boldClicked(on);
        finish();
    });
    m_chkItalic = check(QStringLiteral("chkItalic"), texts.italic);
    connect(m_chkItalic, &QCheckBox::clicked, this, [this](bool on) {
        m_dialog.italicClicked(on);
        finish();
    });

    auto* font = new QGridLayout;
    font->addWidget(label(QStringLiteral("Label1"), texts.chosenFont, nullptr), 0, 0, 1, 2);
    font->addWidget(m_nameBox, 1, 0, 1, 2);
    font->addWidget(label(QStringLiteral("Label2"), texts.pointSize, m_sizeBox), 2, 0);
    font->addWidget(m_sizeBox, 2, 1);
    font->addWidget(m_chkBold, 3, 0);
    font->addWidget(m_chkItalic, 3, 1);
    const struct {
        const char* label;
        const std::string& caption;
        QLineEdit* box;
    } margins[] = {{"Label3", texts.topMargin, m_topBox},
                   {"Label4", texts.bottomMargin, m_btmBox},
                   {"Label5", texts.leftMargin, m_leftBox},
                   {"Label7", texts.rightMargin, m_rightBox},
                   {"Label6", texts.columns, m_colsBox}};
    // Rows 0 to 3 are taken by the font's name, size and style. The row advances only with the
    // box, so a label and its box share one: the top margin is in row 4 and the columns in row 8.
    int row = 4;
    for (const auto& margin : margins) {
        font->addWidget(label(QString::fromLatin1(margin.label), margin.caption, margin.box), row,
                        0);
        font->addWidget(margin.box, row++, 1);
    }

    m_picSample = new PageSketchView(this);
    m_picSample->setObjectName(QStringLiteral("picSample"));
    m_picSample->setFixedSize(kSampleWidth, kSampleHeight);
    auto* sample = new QVBoxLayout;
    sample->addWidget(m_picSample);
    auto* sampleFrame = new FieldFrame(fromCp1252(texts.sampleFrame), m_picSample, this);
    sampleFrame->setObjectName(QStringLiteral("Frame3D5"));
    sampleFrame->setLayout(sample);

    m_chkCmnt = check(QStringLiteral("chkCmnt"), texts.commentAlone);
    connect(m_chkCmnt, &QCheckBox::clicked, this, [this](bool on) {
        m_dialog.commentClicked(on);
        finish();
    });
    m_chkUnitPrice = check(QStringLiteral("chkUnitPrice"), texts.unitPrice);
    // Only stores the choice. No finish follows, so neither the fields nor the sketch are redrawn
    // for it.
    connect(m_chkUnitPrice, &QCheckBox::clicked, this,
            [this](bool on) { m_dialog.chkUnitPrice = on; });
    m_chkClip = check(QStringLiteral("chkClip"), "Clip within Column");
    connect(m_chkClip, &QCheckBox::clicked, this, [this](bool on) {
        m_dialog.clipClicked(on);
        finish();
    });
    m_chkPreview = check(QStringLiteral("chkPreview"), "Prev.");
    connect(m_chkPreview, &QCheckBox::clicked, this, [this](bool on) { m_dialog.chkPreview = on; });
    auto* options = new QVBoxLayout;
    options->addWidget(sampleFrame);
    for (QCheckBox* option : {m_chkCmnt, m_chkUnitPrice, m_chkClip, m_chkPreview})
        options->addWidget(option);
    options->addStretch();

    QPushButton* test = button(QStringLiteral("CmdTest"), texts.testSheet);
    connect(test, &QPushButton::clicked, this, [this] { testSheet(); });
    QPushButton* okButton = button(QStringLiteral("Cmds0"), texts.ok);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    m_cancel = button(QStringLiteral("Cmds1"), texts.cancel);
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    QPushButton* help = button(QStringLiteral("Cmds2"), texts.help);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(m_helpContext); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* command : {okButton, m_cancel, help})
        buttons->addWidget(command);
    buttons->addStretch();
    buttons->addWidget(test);

    auto* chosen = new QVBoxLayout;
    chosen->addLayout(font);
    chosen->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fontsFrame, 1);
    layout->addLayout(chosen);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

// Makes an edit box whose typed text is written at once to the core's string for the field. The
// string is looked up through textOf at each edit, and textEdited stays silent when showFields
// sets the text.
QLineEdit* PageDialogWindow::box(const QString& name, PageField field) {
    auto* line = new QLineEdit(this);
    line->setObjectName(name);
    line->setMaximumWidth(QFontMetrics(font()).horizontalAdvance(QStringLiteral("000000000")));
    connect(line, &QLineEdit::textEdited, this,
            [this, field](const QString& typed) { textOf(field) = toCp1252(typed); });
    return line;
}

QCheckBox* PageDialogWindow::check(const QString& name, const std::string& caption) {
    auto* box = new QCheckBox(fromCp1252(caption), this);
    box->setObjectName(name);
    return box;
}

QLabel* PageDialogWindow::label(const QString& name, const std::string& caption, QWidget* buddy) {
    auto* text = new QLabel(fromCp1252(caption), this);
    text->setObjectName(name);
    if (buddy)
        text->setBuddy(buddy);
    return text;
}

QPushButton* PageDialogWindow::button(const QString& name, const std::string& caption) {
    auto* command = new QPushButton(fromCp1252(caption), this);
    command->setObjectName(name);
    // Enter moves on to the next control; no button is pressed by it.
    command->setAutoDefault(false);
    return command;
}

// Gives null for PageField::None, which followFocusRequest takes as no request.
QLineEdit* PageDialogWindow::boxOf(PageField field) const {
    switch (field) {
    case PageField::SizeBox:
        return m_sizeBox;
    case PageField::TopBox:
        return m_topBox;
    case PageField::BtmBox:
        return m_btmBox;
    case PageField::LeftBox:
        return m_leftBox;
    case PageField::RightBox:
        return m_rightBox;
    case PageField::ColsBox:
        return m_colsBox;
    default:
        return nullptr;
    }
}

// The reverse of boxOf. Controls other than the six boxes give None, and eventFilter then plans no
// check for them.
PageField PageDialogWindow::fieldOf(const QObject* watched) const {
    for (const PageField field : kBoxes)
        if (watched == boxOf(field))
            return field;
    return PageField::None;
}

// Returns a reference into the core, so assigning to it changes the field itself. Any value
// without a case of its own ends at SizeBox; callers therefore pass only the six fields of kBoxes.
std::string& PageDialogWindow::textOf(PageField field) {
    switch (field) {
    case PageField::TopBox:
        return m_dialog.TopBox;
    case PageField::BtmBox:
        return m_dialog.BtmBox;
    case PageField::LeftBox:
        return m_dialog.LeftBox;
    case PageField::RightBox:
        return m_dialog.RightBox;
    case PageField::ColsBox:
        return m_dialog.ColsBox;
    default:
        return m_dialog.SizeBox;
    }
}

// True only when the dialog was shown and ended as accepted. If the core's DefinePage declines, no
// window appears and the result is false. A check left over from an earlier opening is dropped
// first.
bool PageDialogWindow::definePage(const PagePrinterState& printer, const PageGeometry& geometry) {
    m_pendingLeave.reset();
    try {
        if (!m_dialog.DefinePage(printer, geometry))
            return false;
        showFields();
        exec();
    } catch (const std::exception& failure) {
        // The failure may have come in the middle of reading the fonts; -1 takes back the busy
        // pointer and tells listeners that the reading is over.
        readingFonts(-1);
        m_dialog.definePageFailed(failure.what());
        return false;
    }
    return result() == QDialog::Accepted;
}

// A negative percent means the reading has ended. The pointer is switched only when the state
// changes, while the signal goes out every time: the calls 0, 50, 100, -1 set it busy at 0 and
// free at -1, but emit four times.
void PageDialogWindow::readingFonts(int percent) {
    const bool reading = percent >= 0;
    if (reading != m_readingFonts) {
        m_readingFonts = reading;
        m_app.services.pointer.setBusy(reading);
    }
    emit fontProgress(percent);
}

// Copies the core's whole state to the controls. It runs after each operation that may change
// several fields, so such operations need not know which controls they touch.
void PageDialogWindow::showFields() {
    setWindowTitle(fromCp1252(m_dialog.caption));
    showFontList();
    showChosenFont();
    for (const PageField field : kBoxes)
        setTextIfChanged(boxOf(field), textOf(field));
    m_sizeBox->setEnabled(m_dialog.SizeBoxEnabled);
    m_chkBold->setChecked(m_dialog.chkBold);
    m_chkBold->setVisible(m_dialog.chkBoldVisible);
    m_chkItalic->setChecked(m_dialog.chkItalic);
    m_chkItalic->setVisible(m_dialog.chkItalicVisible);
    m_chkCmnt->setChecked(m_dialog.chkCmnt);
    m_chkUnitPrice->setChecked(m_dialog.chkUnitPrice);
    m_chkClip->setChecked(m_dialog.chkClip);
    m_chkPreview->setChecked(m_dialog.chkPreview);
    for (QCheckBox* option : {m_chkClip, m_chkPreview}) {
        option->setVisible(m_dialog.developBoxesVisible);
        option->setEnabled(m_dialog.developBoxesVisible);
    }
    m_cancel->setEnabled(m_dialog.CancelEnabled);
    showSketch();
}

void PageDialogWindow::showFontList() {
    // Without this, clearing the list or setting its row would call fontBoxSelect as if the user
    // had chosen a font.
    const QSignalBlocker quiet(m_fontBox);
    const auto& fonts = m_dialog.FontBox;
    bool same = m_fontBox->count() == static_cast<int>(fonts.size());
    for (int row = 0; same && row < m_fontBox->count(); ++row)
        same = m_fontBox->item(row)->text() == fromCp1252(fonts[static_cast<std::size_t>(row)]);
    // The list is rebuilt only if the number of names or one of the names differs. showFields runs
    // after nearly every action, and refilling each time would lose the list's scroll position.
    if (!same) {
        m_fontBox->clear();
        for (const std::string& name : fonts)
            m_fontBox->addItem(fromCp1252(name));
    }
    m_fontBox->setCurrentRow(m_dialog.FontBoxSelected);
}

// NameBox shows the chosen font in itself; a font the screen cannot show gives way to the
// desktop's.
void PageDialogWindow::showChosenFont() {
    const QString name = fromCp1252(m_dialog.NameBox);
    QFont shown(QFontDatabase::hasFamily(name) ? name : m_lblSub->text());
    shown.setPointSizeF(m_dialog.NameBoxSize);
    shown.setBold(m_dialog.NameBoxBold);
    shown.setItalic(m_dialog.NameBoxItalic);
    m_nameBox->setFont(shown);
    // The text stays the chosen font's name even when it is drawn in the desktop's font.
    m_nameBox->setText(name);
}

void PageDialogWindow::showSketch() {
    m_picSample->setSketch(m_dialog.sketch);
}

void PageDialogWindow::followFocusRequest() {
    QLineEdit* target = boxOf(m_dialog.takeFocusRequest());
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
    // The whole text is selected, so typing replaces it.
    target->selectAll();
}

// The common end of the user's actions. The fields are shown before the core's state is tested;
// once it has closed, the window ends as accepted and a focus request is no longer followed.
void PageDialogWindow::finish() {
    showFields();
    if (m_dialog.closed()) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    followFocusRequest();
}

// Runs the waiting check of the box last left. True means that the caller may go on: nothing was
// waiting, the dialog is hidden, or the core kept the text. If Ok is clicked on leaving TopBox,
// either the timer or ok gets here first and runs the check; the other finds nothing waiting.
bool PageDialogWindow::settleLeave() {
    if (!m_pendingLeave || !isVisible())
        return true;
    const PageField field = *m_pendingLeave;
    // Cleared before the check, because a message box runs its own event loop, in which the timer
    // could otherwise start the same check again.
    m_pendingLeave.reset();
    const bool kept = m_dialog.lostFocus(field);
    finish();
    return kept;
}

bool PageDialogWindow::dialogKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F1:
        emit helpRequested(m_helpContext);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves to the next control, as Tab does.
        focusNextChild();
        return true;
    default:
        return false;
    }
}

void PageDialogWindow::ok() {
    // A click that comes before the check of the box just left is refused with the box.
    if (!settleLeave())
        return;
    // The font's name leaves the hint line first, or taking it back would cover Ok's hint.
    m_dialog.fontBoxFocus(false);
    m_dialog.ok();
    finish();
    // If the list kept the focus throughout, no FocusIn event will bring the font's name back to
    // the hint line, so it is done here.
    if (m_fontBox->hasFocus())
        m_dialog.fontBoxFocus(true);
}

// Start, print and end are reported to the core in this order, and the fields are shown after the
// start so that its changes are visible during printing. With no printTestSheet set, began stays
// false and testSheetEnded is told so.
void PageDialogWindow::testSheet() {
    if (!settleLeave())
        return;
    m_dialog.testSheetStart();
    showFields();
    bool began = false;
    if (printTestSheet) {
        m_app.services.pointer.setBusy(true);
        began = printTestSheet(
            [this](std::int16_t LinesPerPage) { return m_dialog.testSheet(LinesPerPage); });
        m_app.services.pointer.setBusy(false);
    }
    m_dialog.testSheetEnded(began);
    finish();
}

void PageDialogWindow::reject() {
    // A new printer must be defined: the dialog closes only with Ok.
    if (!m_dialog.CancelEnabled && !m_dialog.closed())
        return;
    // The text is being given up, so a timer still to come must not check it and show a message.
    m_pendingLeave.reset();
    // As for Ok: the font's name leaves the hint line before Cancel's hint is shown.
    m_dialog.fontBoxFocus(false);
    // The core is cancelled only if it has not already closed by itself.
    if (!m_dialog.closed())
        m_dialog.cancel();
    showFields();
    QDialog::reject();
}

bool PageDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (dialogKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (watched == m_fontBox)
            m_dialog.fontBoxFocus(true);
        break;
    case QEvent::FocusOut:
        if (watched == m_fontBox)
            m_dialog.fontBoxFocus(false);
        // Only one box is remembered, the last one left. The timer runs once control is back in
        // the event loop, and settleLeave may by then have been called by a button.
        if (userFocusMove(static_cast<QFocusEvent*>(event)) &&
            fieldOf(watched) != PageField::None) {
            // The check may show a message box; it waits until the focus change is over.
            m_pendingLeave = fieldOf(watched);
            QTimer::singleShot(0, this, [this] { settleLeave(); });
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// definePage has already shown the fields, but activate may change them, so they are shown again
// after it.
void PageDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOnFirstShow();
    m_dialog.activate();
    showFields();
}

void PageDialogWindow::placeOnFirstShow() {
    if (m_placed)
        return;
    m_placed = true;
    // Centred over the main window, else over the screen; never off its top or left edge.
    QRect area;
    if (const QWidget* owner = parentWidget())
        area = owner->window()->frameGeometry();
    else if (const QScreen* screen = this->screen())
        area = screen->availableGeometry();
    else
        return;
    // Both sizes include the window frame. For an owner at 100, 50 of 800 by 600 and a dialog of
    // 500 by 760, x is 100 + 150 = 250, while y would be 50 - 80 = -30 and becomes 0, which keeps
    // the title bar within reach.
    const QSize size = frameGeometry().size();
    move(std::max(0, area.x() + (area.width() - size.width()) / 2),
         std::max(0, area.y() + (area.height() - size.height()) / 2));
}

} // namespace grocella
