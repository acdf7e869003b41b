#pragma once

#include <QListView>

namespace grocella {

// A catalogue list that tells the user's own doings apart: a change of the current row made
// by a mouse press or a key counts as the user's choice, one made by the model (lines
// inserted, removed, a reset) or by the program does not. The mouse-press notice comes after
// the view has moved the selection under the mouse; the release notice before the view sees
// the release, so that it comes ahead of the click.
class CatalogueListView final : public QListView {
    Q_OBJECT

public:
    explicit CatalogueListView(QWidget* parent = nullptr);

signals:
    // The user made row the current line (-1 for none).
    void userRowChanged(int row);
    void mousePressed();
    void mouseReleased();
    void enterPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool m_userInput = false; // a mouse or key event of the user is being handled
};

} // namespace grocella
