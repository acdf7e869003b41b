#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/undo_stack.h"

namespace grocella::test {
namespace {

// A step that writes what it does into a shared record and holds a given number of bytes.
class RecordedStep final : public UndoStep {
public:
    RecordedStep(std::vector<std::string>& record, std::string name, std::size_t bytes)
        : UndoStep(0, std::move(name)), m_record(record), m_bytes(bytes) {}
    void undo() override { m_record.push_back("undo " + detail()); }
    void redo() override { m_record.push_back("redo " + detail()); }
    std::size_t bytes() const override { return m_bytes; }

private:
    std::vector<std::string>& m_record;
    std::size_t m_bytes;
};

TEST(UndoStackTest, ANewStepEndsTheStepsToRedoAndTheOldestGiveWayAtTheByteLimit) {
    std::vector<std::string> record;
    int changes = 0;
    UndoStack stack(250);
    stack.changed = [&] { ++changes; };
    auto push = [&](const char* name) {
        stack.push(std::make_unique<RecordedStep>(record, name, 100));
    };
    push("a");
    push("b");
    EXPECT_EQ(stack.bytes(), 200u);
    push("c"); // 300 bytes: "a" gives way
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.bytes(), 200u);

    stack.undo();
    stack.undo();
    stack.undo(); // nothing left
    EXPECT_EQ(record, (std::vector<std::string>{"undo c", "undo b"}));
    EXPECT_EQ(stack.nextRedo()->detail(), "b");
    push("d");
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.bytes(), 100u);
    EXPECT_EQ(stack.nextUndo()->detail(), "d");
    EXPECT_EQ(changes, 6); // each push, undo and redo that did something
}

} // namespace
} // namespace grocella::test
