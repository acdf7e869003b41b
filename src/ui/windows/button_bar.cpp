/*
 * Builds the tool bar and turns raw input on its parts into the bar's own signals. Each
 * PictureButton paints its up or down picture and reports left presses and releases, which the bar
 * passes on with the button's index in kButtons. The buttons share one tip box: a button's timer
 * fills and shows it, and leaving or clicking the button hides it. The market selector and the
 * cost label are watched through an event filter, which reports their events and lets them
 * continue to the widget.
 */
#include "ui/windows/button_bar.h"

#include <utility>

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/widgets/dialog_support.h"
#include "ui/widgets/named_combo_box.h"
#include "ui/widgets/pictures.h"

namespace grocella {

namespace {

struct ButtonDesign {
    const char* name;    // object name
    const char* picture; // stem of the up and down pictures
};

// The position in this table is the button's number in the bar's signals and in button(): 0 is
// "buttonNew", 6 is "buttonHelp". A change of order also has to be carried into endsGroup().
constexpr std::array<ButtonDesign, 7> kButtons = {{{"buttonNew", "new"},
                                                   {"buttonFetch", "fetch"},
                                                   {"buttonSave", "save"},
                                                   {"buttonFont", "font"},
                                                   {"buttonColors", "colors"},
                                                   {"buttonPrint", "print"},
                                                   {"buttonHelp", "help"}}};

// The groups of the bar: the list files, the looks, printing, help.
bool endsGroup(std::size_t button) {
    // The last button, 6, is left out because the constructor adds a separator after the loop.
    return button == 2 || button == 4 || button == 5;
}

// The name of a button's picture in a state, "up" or "down".
QString pictureName(const char* stem, const char* state) {
    return QStringLiteral("button-%1-%2").arg(QLatin1String(stem), QLatin1String(state));
}

constexpr int kIconSize = 24;
// The design widths of the market selector and the cost label, in pixels at 96 dots an inch.
constexpr int kMarketWidth = 217;
constexpr int kCostWidth = 89;

} // namespace

PictureButton::PictureButton(const QIcon& up, QString downPicture, QLabel* tipBox, QWidget* parent)
    : QToolButton(parent), m_up(up), m_downPicture(std::move(downPicture)), m_tipBox(tipBox) {
    setIcon(m_up);
    setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    m_tipTimer.setObjectName(QStringLiteral("tipTimer"));
    m_tipTimer.setSingleShot(true);
    m_tipTimer.setInterval(ButtonBar::TipDelayMs);
    connect(&m_tipTimer, &QTimer::timeout, this, &PictureButton::showTip);
    connect(this, &QToolButton::clicked, this, &PictureButton::hideTip);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Choosing the picture at each paint follows isDown() as the pointer slides off and back on;
    // calling setIcon() here would ask for another repaint.
    option.icon = isDown() ? downIcon() : m_up;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

const QIcon& PictureButton::downIcon() {
    // Most runs press few of the buttons.
    if (m_down.isNull())
        m_down = pictureIcon(m_downPicture);
    return m_down;
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the button is already down when listeners hear of the press.
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit pressedByMouse();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // The base class emits clicked() while it handles the release. Emitting before that call gives
    // listeners the order pressed, released, clicked.
    if (event->button() == Qt::LeftButton)
        emit releasedByMouse();
    QToolButton::mouseReleaseEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    // Since the box is shared, no timer starts while a tip is still on the screen.
    if (!m_tipBox->isVisible())
        m_tipTimer.start();
}

void PictureButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    hideTip();
}

bool PictureButton::event(QEvent* event) {
    // The tip is shown by the timer beside the button, not by the style under the pointer.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolButton::event(event);
}

void PictureButton::showTip() {
    m_tipBox->setText(m_tip);
    // The box may still have the size of another button's tip.
    m_tipBox->adjustSize();
    // The box is a window of its own, so it needs screen coordinates. For a button 30 pixels wide
    // it starts 31 pixels right of the button's left edge, level with its top.
    m_tipBox->move(mapToGlobal(QPoint(width() + 1, 0)));
    m_tipBox->show();
    m_tipBox->raise();
}

void PictureButton::hideTip() {
    // Stopping the timer matters when the pointer leaves before 700 ms have passed: otherwise the
    // tip would appear beside a button no longer under the pointer.
    m_tipTimer.stop();
    m_tipBox->hide();
}

// The selector and the label are made without a parent; addWidget() puts them under the bar, which
// then owns them.
ButtonBar::ButtonBar(QWidget* parent)
    : QToolBar(parent), m_tipBox(new QLabel(this, Qt::ToolTip)), m_marketCombo(new NamedComboBox),
      m_costLabel(new QLabel) {
    setObjectName(QStringLiteral("buttonToolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kIconSize, kIconSize));
    // A main window's context menu lists this action, and hiding it keeps the user from switching
    // the bar off there.
    toggleViewAction()->setVisible(false);

    // The tip box takes the colour of the bar, with black text.
    m_tipBox->setObjectName(QStringLiteral("toolTipLabel"));
    m_tipBox->setTextFormat(Qt::PlainText);
    m_tipBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette tipPalette = m_tipBox->palette();
    tipPalette.setColor(QPalette::Window, palette().color(QPalette::Window));
    tipPalette.setColor(QPalette::WindowText, Qt::black);
    m_tipBox->setPalette(tipPalette);
    m_tipBox->setAutoFillBackground(true);

    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto* button = new PictureButton(pictureIcon(pictureName(kButtons[i].picture, "up")),
                                         pictureName(kButtons[i].picture, "down"), m_tipBox);
        button->setObjectName(QLatin1String(kButtons[i].name));
        // The lambdas copy the number, so each button keeps its own after the loop moves on.
        const int number = static_cast<int>(i);
        connect(button, &PictureButton::pressedByMouse, this,
                [this, number] { emit buttonPressed(number); });
        connect(button, &PictureButton::releasedByMouse, this,
                [this, number] { emit buttonReleased(number); });
        connect(button, &QToolButton::clicked, this,
                [this, number] { emit buttonClicked(number); });
        addWidget(button);
        if (endsGroup(i))
            addSeparator();
        m_buttons[i] = button;
    }
    addSeparator();

    m_marketCombo->setObjectName(QStringLiteral("marketCombo"));
    m_marketCombo->setMinimumWidth(kMarketWidth);
    m_marketCombo->installEventFilter(this);
    // activated() comes only from the user's choice, also when the same line is chosen again;
    // setting the index in code does not emit it.
    connect(m_marketCombo, &QComboBox::activated, this, &ButtonBar::marketChosen);
    addWidget(m_marketCombo);

    m_costLabel->setObjectName(QStringLiteral("costLabel"));
    m_costLabel->setTextFormat(Qt::PlainText);
    m_costLabel->setMinimumWidth(kCostWidth);
    m_costLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_costLabel->setContentsMargins(8, 0, 8, 0);
    QFont costFont = m_costLabel->font();
    costFont.setBold(true);
    m_costLabel->setFont(costFont);
    // A QLabel has no click signal, so the filter watches for the mouse release.
    m_costLabel->installEventFilter(this);
    m_costAction = addWidget(m_costLabel);
}

void ButtonBar::setCostShown(bool shown) {
    // A widget on a tool bar shows and hides through its action.
    m_costAction->setVisible(shown);
}

bool ButtonBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_marketCombo) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            // A click that also brings the focus can emit this twice, once for each event, so
            // receivers must bear the repeat.
            emit marketEntered();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // This goes out before the selector acts on the key, and so before a marketChosen()
            // that the key causes.
            emit marketKeyPressed(isEnterKey(key));
            break;
        }
        default:
            break;
        }
    } else if (watched == m_costLabel && event->type() == QEvent::MouseButtonRelease) {
        // The release of any mouse button counts as a click here.
        emit costClicked();
    }
    return QToolBar::eventFilter(watched, event);
}

} // namespace grocella
