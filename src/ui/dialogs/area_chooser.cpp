/*
 * Builds a dialog with one check box per area and lets the user edit an AreaChoice through it. The
 * constructor creates the controls once; each choose() loads the boxes from the caller's choice,
 * runs the dialog modally and writes the boxes back only when it is accepted. The same object can
 * therefore be opened repeatedly, keeping its position but not ticks that were cancelled.
 */
#include "ui/dialogs/area_chooser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "report/reporter.h"
#include "ui/widgets/dialog_support.h"

namespace grocella {

namespace {

constexpr int kCaption = 293;
constexpr int kToggleHint = 294;
// The boxes' captions, by Area index.
constexpr std::array<int, Area::Count> kAreaCaptions = {295, 296, 291, 298, 290, 297, 292};
// All, None, Ok, Cancel, Help.
constexpr std::array<int, 5> kButtonCaptions = {288, 289, 38, 65, 66};

} // namespace

// The controls get the dialog as parent, which deletes them with itself; m_boxes only points to
// them.
AreaChooser::AreaChooser(const Reporter& reporter, std::function<void()> help, QWidget* parent)
    : QDialog(parent), m_help(std::move(help)) {
    setObjectName(QStringLiteral("IChoose"));
    setWindowTitle(fromCp1252(reporter.MsgText(kCaption)));

    auto* boxes = new QVBoxLayout;
    for (int area = 0; area < Area::Count; ++area) {
        auto* box = new QCheckBox(
            fromCp1252(reporter.MsgText(kAreaCaptions[static_cast<std::size_t>(area)])), this);
        box->setObjectName(QStringLiteral("chkAreas%1").arg(area));
        boxes->addWidget(box);
        m_boxes[static_cast<std::size_t>(area)] = box;
    }
    auto* label = new QLabel(fromCp1252(reporter.MsgText(kToggleHint)), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);

    std::array<QPushButton*, kButtonCaptions.size()> buttons{};
    auto* column = new QVBoxLayout;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = new QPushButton(fromCp1252(reporter.MsgText(kButtonCaptions[i])), this);
        buttons[i]->setObjectName(QStringLiteral("Cmds%1").arg(i));
        // In a dialog, a push button with the focus would otherwise take over Enter. With this
        // off, Enter presses Ok whichever button has the focus.
        buttons[i]->setAutoDefault(false);
        column->addWidget(buttons[i]);
    }
    column->addStretch();
    // The indexes used from here on follow the order of kButtonCaptions, so the two must change
    // together: entry 2, message 38, is Ok.
    QPushButton* ok = buttons[2];
    ok->setDefault(true);
    connect(buttons[0], &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(buttons[1], &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons[3], &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons[4], &QPushButton::clicked, this, [this] { m_help(); });

    auto* top = new QHBoxLayout;
    top->addLayout(boxes, 1);
    top->addLayout(column);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label);
    // The dialog keeps the size its layout asks for, so it fits the caption texts and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setPalette(greyPalette(palette()));
    setAutoFillBackground(true);
}

// Returns false and leaves choice untouched when the user cancels. On acceptance each entry
// becomes 1 or 0, so another nonzero value that came in goes out as 1.
bool AreaChooser::choose(AreaChoice& choice) {
    for (std::size_t area = 0; area < m_boxes.size(); ++area)
        m_boxes[area]->setChecked(choice[area] != 0);
    // The dialog is reused, so without this the focus could still be on the button that closed it
    // last time.
    m_boxes[0]->setFocus(Qt::OtherFocusReason);
    if (exec() != QDialog::Accepted)
        return false;
    for (std::size_t area = 0; area < m_boxes.size(); ++area)
        choice[area] = m_boxes[area]->isChecked() ? 1 : 0;
    return true;
}

void AreaChooser::checkAll(bool checked) {
    for (QCheckBox* box : m_boxes)
        box->setChecked(checked);
}

// F1 does the same as the Help button; other keys go on to QDialog, which handles Enter and
// Escape.
void AreaChooser::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        m_help();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AreaChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred over the main window the first time; after that it opens where it was left.
    if (!m_placed) {
        centreOverMainWindow(this);
        m_placed = true;
    }
}

} // namespace grocella
