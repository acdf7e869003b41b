/*
 * Keeps done and undone steps in two deques whose backs are the next to undo and redo. Undo and
 * redo move a step between them, so m_bytes, which counts both, changes only in push, dropOldest
 * and clear.
 */
#include "report/undo_stack.h"

#include <utility>

namespace grocella {

namespace {

// Clears flag at the end of a replay, also when the step throws.
class Replaying {
public:
    explicit Replaying(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Replaying() { m_flag = false; }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

private:
    bool& m_flag;
};

} // namespace

void UndoStack::push(std::unique_ptr<UndoStep> step) {
    for (const auto& undone : m_undone)
        m_bytes -= undone->bytes();
    m_undone.clear();
    m_bytes += step->bytes();
    m_done.push_back(std::move(step));
    // With a limit of 10, steps of 4 and 5 followed by one of 6 make 15, so both older steps go.
    // The newest stays even when it alone exceeds the limit.
    while (m_bytes > m_byteLimit && m_done.size() > 1)
        dropOldest();
    notify();
}

void UndoStack::dropOldest() {
    m_bytes -= m_done.front()->bytes();
    m_done.pop_front();
}

void UndoStack::undo() {
    if (!canUndo())
        return;
    {
        Replaying replaying(m_replaying);
        // If the step throws, it stays in its deque and changed is not called.
        m_done.back()->undo();
    }
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    notify();
}

void UndoStack::redo() {
    if (!canRedo())
        return;
    {
        Replaying replaying(m_replaying);
        m_undone.back()->redo();
    }
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    notify();
}

void UndoStack::clear() {
    const bool hadSteps = size() != 0;
    m_done.clear();
    m_undone.clear();
    m_bytes = 0;
    if (hadSteps)
        notify();
}

void UndoStack::notify() {
    if (changed)
        changed();
}

} // namespace grocella
