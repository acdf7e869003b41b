#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace grocella {

// One change the user made, able to take itself back and to make itself again. A step holds
// only what its change touched, so that its cost is the size of the change.
class UndoStep {
public:
    UndoStep(int name, std::string detail) : m_name(name), m_detail(std::move(detail)) {}
    virtual ~UndoStep() = default;

    virtual void undo() = 0;
    virtual void redo() = 0;
    // The memory the step holds, its own object included.
    virtual std::size_t bytes() const = 0;
    // Whether the change has been written to a file since the step put it in place: undone
    // in memory, it stays in the file until the next save.
    virtual bool written() const { return false; }

    // The message number of the command's name ("Pick Item") and what it acted on ("Lettuce").
    int name() const { return m_name; }
    const std::string& detail() const { return m_detail; }

private:
    int m_name;
    std::string m_detail;
};

// The steps of this run that can be undone, and those undone that can be made again. A new
// step ends the steps to redo. The oldest steps give way when the steps together would hold
// more than the byte limit.
class UndoStack {
public:
    static constexpr std::size_t DefaultByteLimit = 32u << 20;

    explicit UndoStack(std::size_t byteLimit = DefaultByteLimit) : m_byteLimit(byteLimit) {}

    void push(std::unique_ptr<UndoStep> step);
    // Both do nothing when there is no step.
    void undo();
    void redo();
    // Forgets every step: a change made outside a step leaves the steps' places untrue.
    void clear();

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    // The step undo or redo would take; nullptr for none.
    const UndoStep* nextUndo() const { return canUndo() ? m_done.back().get() : nullptr; }
    const UndoStep* nextRedo() const { return canRedo() ? m_undone.back().get() : nullptr; }
    std::size_t size() const { return m_done.size() + m_undone.size(); }
    std::size_t bytes() const { return m_bytes; }
    // True while a step is being undone or redone: the changes it makes are no new step.
    bool replaying() const { return m_replaying; }

    // Called after every change of the steps, for the menu items that show them.
    std::function<void()> changed;

private:
    void notify();
    void dropOldest();

    std::deque<std::unique_ptr<UndoStep>> m_done;
    std::deque<std::unique_ptr<UndoStep>> m_undone;
    std::size_t m_bytes = 0;
    std::size_t m_byteLimit;
    bool m_replaying = false;
};

} // namespace grocella
