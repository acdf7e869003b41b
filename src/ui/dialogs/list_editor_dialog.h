#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grocella {

class Application;
class ListEditor;

// The entry editor "Edit Shopping List": one entry of the list in fields, stepped through with
// Page Up and Page Down. Its controls show the fields of the core's ListEditor and pass the
// user's edits and keys to it.
class ListEditorDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ListEditorDialog(Application& app, QWidget* parent = nullptr);

    // Shows the editor modally on the entry ListEditor::EditList loaded; returns when the
    // user has ended it.
    void showEditor();
    // Prices were switched on or off: the market, aisle and price panel shows only with them.
    void pricingChanged();

signals:
    // The Help button or F1: the editor's help topic.
    void helpRequested(int context);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QGroupBox* frame(const QString& caption, QWidget* field);
    QLineEdit* field(const QString& name, std::string ListEditor::*text);
    QLabel* label(const QString& name);
    void showFields();
    void followFocusRequest();
    // A key on any control; true when it was handled here.
    bool dialogKey(const QKeyEvent* event);
    void checkQuantity();
    void ok();

    Application& m_app;
    ListEditor& m_editor;
    QLineEdit* m_qtyBox;
    QLineEdit* m_descBox;
    QLineEdit* m_cmtBox;
    QLabel* m_measBox;
    QLabel* m_statusBox;
    QLabel* m_mktA;
    QLabel* m_mktB;
    QLabel* m_aisleA;
    QLabel* m_aisleB;
    QLabel* m_priceA;
    QLabel* m_priceB;
    QWidget* m_pricePanel;
    bool m_placed = false;
};

} // namespace grocella
