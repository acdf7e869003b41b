#pragma once

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace grocella {

class MarketDialog;

// The market dialog "Select Market": the two market names, the name being edited and the
// buttons that take a market for editing, rename it, and end the dialog. Its controls show
// the fields of the core's MarketDialog and pass the user's choices to it. Made once, then
// only shown and hidden, so it keeps its place between openings.
class MarketDialogWindow final : public QDialog {
    Q_OBJECT

public:
    MarketDialogWindow(MarketDialog& dialog, QWidget* parent = nullptr);

    // Shows the dialog modally on the fields MarketDialog::open filled in; returns when the
    // user has ended it.
    void showDialog();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* button(const QString& name, const std::string& caption);
    void showFields();
    void followFocusRequest();
    // A key on any control; true when it was handled here.
    bool dialogKey(const QKeyEvent* event);
    void listSelectionChanged();
    void ok();

    MarketDialog& m_dialog;
    QListWidget* m_list;
    QLineEdit* m_textBox;
    QPushButton* m_help;
    bool m_placed = false;
};

} // namespace grocella
