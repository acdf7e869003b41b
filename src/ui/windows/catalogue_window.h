#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPalette>
#include <QWidget>

class QAbstractItemModel;
class QComboBox;
class QListView;

namespace grocella {

class CatalogueListView;
class CommandList;
struct ListCursor;

// What a catalogue window's widgets tell its logic, and what they ask of it.
struct CatalogueWindowLogic {
    CommandList& commands;
    std::function<std::vector<std::string>()> commandTexts;
    // A cut, copy or move waits for its target.
    std::function<bool()> markPending;
    // The command list's selection moved to entry k; returns the entry it shows next.
    std::function<int(int)> commandChanged;
    std::function<void(int)> listSelected; // the user made row the selected line
    std::function<void()> listPressed;     // after the selection followed the mouse
    std::function<void()> listReleased;    // before the click
    std::function<void()> listClicked;
    std::function<void()> listDoubleClicked;
    std::function<void()> listEnter;
    std::function<void()> resized;
    std::function<void()> catalogueReset; // the list was rebuilt as a whole
};

// What the items and types windows share: the drop-down command list across the top, the
// catalogue list filling the rest, and the list's reversed colours while a cut, copy or move
// waits for its target. The widgets' events go to the window's logic through its
// CatalogueWindowLogic; the logic's selection and top-line notices come back through
// showSelection and showTop.
class CatalogueWindow : public QWidget {
    Q_OBJECT

public:
    ~CatalogueWindow() override;

    QListView* list() const;
    QComboBox* commands() const { return m_commands; }

    // Fills the command list from the logic's texts and shows its title line.
    void load();
    // The logic moved the list's selection (-1 for none) or its top line.
    void showSelection(int row);
    void showTop(int row);
    // Shows the list reversed, and gives it the focus, while a mark is pending; in its own
    // colours otherwise.
    void markChanged();

signals:
    // The window took a new size; the frame lays itself out again at its next tick.
    void resized();
    // An event of the window was handled (a command may have changed the catalogue).
    void handled();

protected:
    // model's resets are the catalogue's: a rebuilt catalogue ends a pending mark.
    CatalogueWindow(const QString& commandsName, const QString& listName, QAbstractItemModel* model,
                    const ListCursor& cursor, CatalogueWindowLogic logic, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs an event's handler, then follows what it did to the mark.
    void handle(const std::function<void()>& handler);
    void showCommand(int k);
    void followModel();

    CatalogueWindowLogic m_logic;
    QComboBox* m_commands;
    CatalogueListView* m_list;
    const ListCursor& m_cursor;
    QPalette m_ownPalette;
    bool m_reversed = false;
};

} // namespace grocella
