#pragma once

#include <array>

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace grocella {

class Application;

// The amounts window: the quantity list for the next pick, the "Pick" and "Comment" buttons,
// and the labels of the current quantity, the total and the market. The choices go to the
// core's AmountsList; the window shows what the core then holds.
class AmountsWindow final : public QWidget {
    Q_OBJECT

public:
    explicit AmountsWindow(Application& app, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    // The controls that take the amounts area's font and text colour: all but the Pick and
    // Comment buttons.
    std::array<QWidget*, 4> styledControls() const;

    // Fills the quantity list and the labels from the core.
    void load();
    // The quantity, the total's visibility, text and tooltip, and the market, from the core.
    void refresh();
    // The total display changed to text.
    void showTotal(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the quantities the core added and its selection, then the labels.
    void showCore();

    Application& m_app;
    QStringListModel* m_model;
    QListView* m_list;
    QPushButton* m_pick;
    QPushButton* m_comment;
    QLabel* m_amount;
    QLabel* m_total;
    QLabel* m_market;
    bool m_applying = false;        // showing the core's selection: no choice of the user
    bool m_pressChangedRow = false; // the mouse press moved the selection
};

} // namespace grocella
