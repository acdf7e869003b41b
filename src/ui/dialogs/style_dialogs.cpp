#include "ui/dialogs/style_dialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "report/reporter.h"
#include "ui/widgets/dialog_support.h"

namespace grocella {

namespace {

constexpr int kOkCaption = 38;
constexpr int kCancelCaption = 65;
constexpr int kHelpCaption = 66;

// The desktop's picker, made a part of the frame: no buttons and no window of its own. Enter and
// Escape are the frame's, and so is the end of the dialog: a picker that ends itself (the font
// lists accept on Enter) ends the frame, where on its own it would hide and leave the frame empty.
template <typename Picker> class EmbeddedPicker final : public Picker {
public:
    explicit EmbeddedPicker(QDialog* frame) : Picker(frame), m_frame(frame) {
        this->setWindowFlags(Qt::Widget);
        this->setOptions(Picker::NoButtons | Picker::DontUseNativeDialog);
    }
    void done(int result) override { m_frame->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Ignored, the key goes on to the frame, of which the picker is a plain child.
        if (isEnterKey(event->key()) || event->key() == Qt::Key_Escape) {
            event->ignore();
            return;
        }
        Picker::keyPressEvent(event);
    }

private:
    QDialog* m_frame;
};

// caption without the mark of its access key; a doubled "&&" is a plain "&" and stays.
QString withoutAccessKey(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2))
        if (caption.at(at + 1) != u'&')
            return QString(caption).remove(at, 1);
    return caption;
}

} // namespace

StyleDialogFrame::StyleDialogFrame(const Reporter& reporter, std::function<void()> help,
                                   QWidget* parent)
    : QDialog(parent), m_help(std::move(help)), m_buttons(new QDialogButtonBox(this)),
      m_content(new QVBoxLayout) {
    QPushButton* ok = m_buttons->addButton(fromCp1252(reporter.MsgText(kOkCaption)),
                                           QDialogButtonBox::AcceptRole);
    m_buttons->addButton(fromCp1252(reporter.MsgText(kCancelCaption)),
                         QDialogButtonBox::RejectRole);
    QPushButton* helpButton = m_buttons->addButton(fromCp1252(reporter.MsgText(kHelpCaption)),
                                                   QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { m_help(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_content, 1);
    layout->addWidget(m_buttons);
}

void StyleDialogFrame::addPicker(QWidget* picker, int stretch) {
    m_content->addWidget(picker, stretch);
    // The picker's captions give up the access keys of Ok, Cancel and Help ("&Custom colors",
    // "&HTML"), so that each key of the dialog is its own and presses its button.
    QList<QKeySequence> taken;
    for (const QAbstractButton* button : m_buttons->buttons())
        if (const QKeySequence key = QKeySequence::mnemonic(button->text()); !key.isEmpty())
            taken << key;
    for (QLabel* label : picker->findChildren<QLabel*>())
        if (taken.contains(QKeySequence::mnemonic(label->text())))
            label->setText(withoutAccessKey(label->text()));
    for (QAbstractButton* button : picker->findChildren<QAbstractButton*>())
        if (taken.contains(QKeySequence::mnemonic(button->text())))
            button->setText(withoutAccessKey(button->text()));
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
    : StyleDialogFrame(reporter, std::move(help), parent),
      m_picker(new EmbeddedPicker<QColorDialog>(this)) {
    setObjectName(QStringLiteral("colourDialog"));
    setWindowTitle(QStringLiteral("Background Color"));
    addPicker(m_picker, 0);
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
    : StyleDialogFrame(reporter, std::move(help), parent),
      m_picker(new EmbeddedPicker<QFontDialog>(this)), m_swatch(new QLabel(this)) {
    setObjectName(QStringLiteral("fontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    addPicker(m_picker, 1);

    m_swatch->setObjectName(QStringLiteral("textColourSwatch"));
    m_swatch->setFixedSize(48, 20);
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_swatch->setAutoFillBackground(true);
    // Alt+C is Cancel's.
    auto* choose = new QPushButton(QStringLiteral("&Text Color ..."), this);
    choose->setObjectName(QStringLiteral("textColourButton"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_text, this, QStringLiteral("Text Color"),
                                                     QColorDialog::DontUseNativeDialog);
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
