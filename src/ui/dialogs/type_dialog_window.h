#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "catalogue/type_dialog.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;

namespace grocella {

class Application;
class Reporter;
struct TypeDialogFields;

// The type dialog "Type Description": a store type's description, abbreviation and its aisle
// in each market, added one after another or changed one after another. Its controls show the
// fields of the core's TypeDialog and pass the user's edits, focus moves and keys to it.
class TypeDialogWindow final : public QDialog {
    Q_OBJECT

public:
    explicit TypeDialogWindow(Application& app, QWidget* parent = nullptr);

    // Shows the dialog modally on the fields a types command prepared; returns the one-line
    // summary it leaves when it closes.
    std::string run(TypeDialogFields& fields);

signals:
    // The Help button or F1: the help topic of the command that opened the dialog.
    void helpRequested(int context);

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* box(const QString& name, TypeField field);
    QLabel* label(const QString& name);
    // A frame around contents whose access key focuses field.
    QGroupBox* frame(const QString& caption, QLayout* contents, QWidget* field);
    // barName is what a screen reader calls the menu bar.
    void buildEditMenu(const QPalette& colours, const QString& barName);
    QLineEdit* boxOf(TypeField field) const;
    TypeField fieldOf(const QObject* watched) const;

    void showFields();
    void followFocusRequest();
    // Shows what the core left after an operation, and closes when it ended the dialog.
    void finish();
    // A box the user moved into, once the focus change is over.
    void entered(TypeField field);
    // Runs the check of the box the user left, if it has not run yet; false when it refused
    // the text and sent the focus back.
    bool settleLeave();
    // A key on any control; true when it was handled here.
    bool dialogKey(const QKeyEvent* event);
    void clicked(int index);
    void editCommand(int index);
    void placeOnFirstShow();

    TypeDialog m_dialog;
    const Reporter& m_reporter;
    QLineEdit* m_descBox;
    QLineEdit* m_abbrevBox;
    QLineEdit* m_aisleaBox;
    QLineEdit* m_aislebBox;
    QLabel* m_statBox;
    QLabel* m_store1;
    QLabel* m_store2;
    QLabel* m_outMsg;
    std::optional<TypeField> m_pendingLeave;
    bool m_placed = false;
};

} // namespace grocella
