#pragma once

#include <functional>

#include <QObject>

class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace grocella {

// The keyboard of the child windows, watched for the whole program:
// - an Alt access key of a control in the active child window (a button, or a label's buddy)
//   comes before the menu bar's, as in any program with several document windows: Alt+P in
//   the amounts window presses Pick, not the Printing menu;
// - while key preview is on, every key pressed in a child window is shown to that window's
//   key handler first (the key trace of the debug menu's trace level 2).
class ChildWindowKeys final : public QObject {
    Q_OBJECT

public:
    using KeyPreview = std::function<void(QMdiSubWindow* window, QKeyEvent* key)>;

    ChildWindowKeys(QMdiArea* area, QObject* parent = nullptr);

    void setKeyPreview(KeyPreview preview) { m_preview = std::move(preview); }
    void setKeyPreviewOn(bool on) { m_previewOn = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The active child window when the focus is inside it.
    QMdiSubWindow* focusedChild() const;
    // The control of window that the access key of key opens; null when none.
    QWidget* accessKeyTarget(QMdiSubWindow* window, const QKeyEvent& key) const;

    QMdiArea* m_area;
    KeyPreview m_preview;
    bool m_previewOn = false;
};

} // namespace grocella
