#pragma once

#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QListView;

namespace grocella {

class Application;

// The shopping-list window: the command list (remove, edit, sort) across the top and the
// entries below it. The list shows the model it is given; the choices made here go to the
// core, whose notices come back through showSelection and showTop.
class ListWindow final : public QWidget {
    Q_OBJECT

public:
    ListWindow(Application& app, QAbstractItemModel* model, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    QComboBox* commands() const { return m_commands; }

    // Fills the command list from the core's texts.
    void load();
    // The core's selected line (-1 for none) and top line, shown without telling the core.
    void showSelection(int row);
    void showTop(int row);

signals:
    // The entry editor is loaded and is to be shown (ListEditorDialog::showEditor).
    void listEditorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commandChosen(int entry);
    void showShownCommand();
    void requestEditor(bool show);

    Application& m_app;
    QComboBox* m_commands;
    QListView* m_list;
    bool m_applying = false; // showing a core notice: the view's signals are no choice
};

} // namespace grocella
