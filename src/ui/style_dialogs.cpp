/*
 * Wraps Qt's colour and font pickers as plain child widgets in a dialog whose button captions come
 * from the reporter. The base constructor builds the buttons and an empty content layout, which
 * the derived constructors then fill. pick loads the caller's values, blocks in exec and writes
 * back only after Ok, so Cancel leaves them untouched. The dialog objects keep their picker from
 * one call to the next.
 */
#include "ui/style_dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "report/reporter.h"
#include "ui/dialog_support.h"

namespace grocella {

namespace {

// Message numbers under which the reporter holds the button captions.
constexpr int kOkCaption = 38;
constexpr int kCancelCaption = 65;
constexpr int kHelpCaption = 66;

// The desktop's picker, made a part of the frame: no buttons and no window of its own.
template <typename Picker> void embed(Picker* picker) {
    // A picker is a dialog itself, so without the widget flag it would open as a separate window.
    // The native version could not be embedded, and the picker's own buttons would compete with
    // those of the frame.
    picker->setWindowFlags(Qt::Widget);
    picker->setOptions(Picker::NoButtons | Picker::DontUseNativeDialog);
}

} // namespace

// help is called without a test by both the button and F1, so it must hold a function.
StyleDialogFrame::StyleDialogFrame(const Reporter& reporter, std::function<void()> help,
                                   QWidget* parent)
    : QDialog(parent), m_help(std::move(help)), m_content(new QVBoxLayout) {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(fromCp1252(reporter.MsgText(kOkCaption)), QDialogButtonBox::AcceptRole);
    buttons->addButton(fromCp1252(reporter.MsgText(kCancelCaption)), QDialogButtonBox::RejectRole);
    QPushButton* helpButton =
        buttons->addButton(fromCp1252(reporter.MsgText(kHelpCaption)), QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { m_help(); });
    auto* layout = new QVBoxLayout(this);
    // The content layout takes the spare height, so the button row keeps its size when the dialog
    // grows.
    layout->addLayout(m_content, 1);
    layout->addWidget(buttons);
}

void StyleDialogFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        m_help();
        return;
    }
    QDialog::keyPressEvent(event);
}

void StyleDialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_placed) {
        centreOverMainWindow(this);
        m_placed = true;
    }
}

AreaColourDialog::AreaColourDialog(const Reporter& reporter, std::function<void()> help,
                                   QWidget* parent)
    : StyleDialogFrame(reporter, std::move(help), parent), m_picker(new QColorDialog(this)) {
    setObjectName(QStringLiteral("colourDialog"));
    setWindowTitle(QStringLiteral("Background Color"));
    embed(m_picker);
    content()->addWidget(m_picker);
}

bool AreaColourDialog::pick(QColor& colour) {
    m_picker->setCurrentColor(colour);
    if (exec() != QDialog::Accepted)
        return false;
    colour = m_picker->currentColor();
    return true;
}

AreaFontDialog::AreaFontDialog(const Reporter& reporter, std::function<void()> help,
                               QWidget* parent)
    : StyleDialogFrame(reporter, std::move(help), parent), m_picker(new QFontDialog(this)),
      m_swatch(new QLabel(this)) {
    setObjectName(QStringLiteral("fontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    embed(m_picker);
    content()->addWidget(m_picker, 1);

    m_swatch->setObjectName(QStringLiteral("textColourSwatch"));
    m_swatch->setFixedSize(48, 20);
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_swatch->setAutoFillBackground(true);
    auto* choose = new QPushButton(QStringLiteral("Text &Color ..."), this);
    choose->setObjectName(QStringLiteral("textColourButton"));
    // Buttons in a dialog are auto-default, so with the focus on it this one would take Enter away
    // from Ok.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_text, this, QStringLiteral("Text Color"),
                                                     QColorDialog::DontUseNativeDialog);
        // A cancelled colour dialog returns an invalid colour, and the earlier choice then stays.
        // A valid one goes only into m_text; the caller gets it when pick ends with Ok.
        if (chosen.isValid()) {
            m_text = chosen;
            showTextColour();
        }
    });
    auto* row = new QHBoxLayout;
    row->addWidget(choose);
    row->addWidget(m_swatch);
    row->addStretch();
    content()->addLayout(row);
}

bool AreaFontDialog::pick(QFont& font, QColor& text) {
    m_picker->setCurrentFont(font);
    // The text colour is no part of the font picker, so it travels through m_text and has to be
    // loaded afresh here, or a choice cancelled last time would still show.
    m_text = text;
    showTextColour();
    if (exec() != QDialog::Accepted)
        return false;
    font = m_picker->currentFont();
    text = m_text;
    return true;
}

void AreaFontDialog::showTextColour() {
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, m_text);
    m_swatch->setPalette(palette);
}

} // namespace grocella
