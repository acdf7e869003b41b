/*
 * Tells row changes the user makes from those the program makes. The press, move and key handlers
 * raise m_userInput while the base view works on the event; currentChanged, which the view calls
 * from inside that work, reads the flag and emits userRowChanged only when it is up.
 */
#include "ui/windows/catalogue_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/widgets/dialog_support.h"

namespace grocella {

namespace {

// Sets flag for as long as it lives.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Writes false, not the former value, so scopes on one flag must not be nested.
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

CatalogueListView::CatalogueListView(QWidget* parent) : QListView(parent) {
    // A catalogue at its full 32,767 lines must open and scroll at once.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void CatalogueListView::mousePressEvent(QMouseEvent* event) {
    {
        // The inner block lowers the flag before mousePressed goes out: a row change that a
        // listener makes then is not reported as the user's.
        const FlagScope scope(m_userInput);
        QListView::mousePressEvent(event);
    }
    emit mousePressed();
}

void CatalogueListView::mouseMoveEvent(QMouseEvent* event) {
    const FlagScope scope(m_userInput);
    QListView::mouseMoveEvent(event);
}

void CatalogueListView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased();
    QListView::mouseReleaseEvent(event);
}

void CatalogueListView::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event->key())) {
        emit enterPressed();
        return;
    }
    const FlagScope scope(m_userInput);
    QListView::keyPressEvent(event);
}

void CatalogueListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (m_userInput)
        emit userRowChanged(current.isValid() ? current.row() : -1);
}

} // namespace grocella
