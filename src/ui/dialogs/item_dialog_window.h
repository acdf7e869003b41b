#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QDialog>

#include "catalogue/item_dialog.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace grocella {

class Application;
class Reporter;

// The item dialog, in which items are typed in or edited one after another. Its controls
// show the fields of the core's ItemDialog and pass the user's edits, focus changes and keys
// to it.
class ItemDialogWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ItemDialogWindow(Application& app, QWidget* parent = nullptr);

    // Shows the dialog modally on the fields a command prepared; returns the one-line summary
    // it leaves when it closes.
    std::string run(ItemDialogFields& fields);

signals:
    // The Help button or F1: the help topic the command gave the dialog.
    void helpRequested(int context);

public slots:
    // Escape and the close box act as Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* textBox(const QString& name, ItemField field, std::string ItemDialog::*text);
    QLabel* label(const QString& name);
    // A frame whose access key focuses field.
    QGroupBox* frame(const QString& caption, QWidget* field);
    void setColours();
    // A key on any control; true when it was handled here.
    bool dialogKey(QObject* watched, const QKeyEvent* event);
    ItemField fieldOf(const QObject* widget) const;
    QWidget* widgetOf(ItemField field) const;
    void leaveLater(ItemField field);
    void press(int index);
    // Shows the core's fields, moves the focus where it asked, and closes once it is done.
    void update();
    void showFields();
    void showUnitBox();
    void nameMarketBoxes();
    void followFocusRequest();
    void focusField(QWidget* widget);

    ItemDialog m_dialog;
    const Reporter& m_reporter;
    QLineEdit* m_descBox;
    QComboBox* m_measBox;
    QLineEdit* m_aisleaBox;
    QLineEdit* m_aislebBox;
    QLineEdit* m_priceBox;
    QLineEdit* m_price2Box;
    QLabel* m_statusBox;
    QLabel* m_store1a;
    QLabel* m_store2a;
    QLabel* m_store1b;
    QLabel* m_store2b;
    QLabel* m_outMsg;
    // Each text box and the core field it shows.
    std::vector<std::pair<QLineEdit*, std::string ItemDialog::*>> m_textBoxes;
    std::vector<std::pair<QWidget*, ItemField>> m_fields;
    bool m_movingFocus = false; // the focus moves on the core's request, not the user's
    bool m_placed = false;
};

} // namespace grocella
