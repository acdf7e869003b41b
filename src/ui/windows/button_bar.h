#pragma once

#include <array>

#include <QIcon>
#include <QString>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

class QComboBox;
class QLabel;

namespace grocella {

// A button of the button bar: its "up" picture, and its "down" picture while it is held (also
// when the pointer slides off and back on with the mouse button held). Resting the pointer on
// it for 700 ms shows its tip beside it in tipBox.
class PictureButton final : public QToolButton {
    Q_OBJECT

public:
    // downPicture names the down picture, read when the button first goes down.
    PictureButton(const QIcon& up, QString downPicture, QLabel* tipBox, QWidget* parent = nullptr);

    void setTip(const QString& tip) { m_tip = tip; }
    const QString& tip() const { return m_tip; }

signals:
    // The left mouse button went down on the button, and up again wherever the pointer is;
    // the release comes before the click.
    void pressedByMouse();
    void releasedByMouse();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showTip();
    void hideTip();

    const QIcon& downIcon();

    QIcon m_up;
    QString m_downPicture;
    QIcon m_down;
    QLabel* m_tipBox;
    QString m_tip;
    QTimer m_tipTimer;
};

// The bar under the menus: the seven buttons, the market selector and the cost label.
class ButtonBar final : public QToolBar {
    Q_OBJECT

public:
    static constexpr int TipDelayMs = 700;

    explicit ButtonBar(QWidget* parent = nullptr);

    PictureButton* button(int number) const {
        return m_buttons.at(static_cast<std::size_t>(number));
    }
    QComboBox* marketCombo() const { return m_marketCombo; }
    QLabel* costLabel() const { return m_costLabel; }
    void setCostShown(bool shown);

signals:
    void buttonPressed(int number);
    void buttonReleased(int number);
    void buttonClicked(int number);
    void costClicked();
    // The market selector got the focus or the mouse.
    void marketEntered();
    // A key went down on the closed market selector.
    void marketKeyPressed(bool enter);
    // The user chose the market at index (a click in its list, or a key that moved to it).
    void marketChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<PictureButton*, 7> m_buttons{};
    QLabel* m_tipBox;
    QComboBox* m_marketCombo;
    QLabel* m_costLabel;
    QAction* m_costAction;
};

} // namespace grocella
