#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace grocella {

class CompareDialog;

// The Compare Markets dialog: each market's total, the entries with the market each is cheaper
// at, the total bought that way and its saving, and the buttons that print the split list.
// Its controls show the fields of the core's CompareDialog and pass the buttons on to it. Made
// once, then only shown and hidden, so it keeps its place between openings.
class CompareDialogWindow final : public QDialog {
    Q_OBJECT

public:
    CompareDialogWindow(CompareDialog& dialog, QWidget* parent = nullptr);

    // Shows the dialog modally on the fields CompareDialog::open filled in; returns when the
    // user has closed it.
    void showDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* button(const QString& name, const std::string& caption);
    void showFields();

    CompareDialog& m_dialog;
    QListWidget* m_markets;
    QListWidget* m_entries;
    QLabel* m_best;
    QLabel* m_saving;
    bool m_placed = false;
};

} // namespace grocella
