#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "list_window_fixture.h"
#include "report/undo_stack.h"
#include "shopping/list_step.h"

namespace grocella::test {
namespace {

// What a list command can change: the lines and every value beside them.
struct ListSnapshot {
    std::vector<std::string> lines;
    ListState state;
    friend bool operator==(const ListSnapshot&, const ListSnapshot&) = default;
};

std::ostream& operator<<(std::ostream& out, const ListSnapshot& s) {
    out << s.lines.size() << " lines, changed " << s.state.ListChanged << " sorted "
        << s.state.ListSorted << " comment " << s.state.CommentMode << " totals "
        << s.state.TotalMkt1 << "/" << s.state.TotalMkt2 << " '" << s.state.totalText
        << "' selected " << s.state.view.selected << " top " << s.state.view.top;
    for (const std::string& line : s.lines)
        out << "\n  " << line;
    return out;
}

class ListStepTest : public ListWindowFixture, public ::testing::Test {
protected:
    ListStepTest() {
        settings.PricingOn = true;
        list.setUndoStack(&undo);
        for (int i = 0; i <= catalogue.LastItem; ++i)
            if (catalogue.Items.at(static_cast<std::size_t>(i)).kind == ItemKind::Item)
                itemLines.push_back(i);
    }
    ListSnapshot snapshot() const { return {list.lines(), ListState::of(list)}; }

    void pick(int item, bool withComment) {
        catalogue.itemsView.selected = item;
        prompts.answers.push_back(MsgAnswer::Yes); // a second pick of the same item goes on
        if (withComment)
            prompts.inputs.push_back("ripe ones");
        picking.PickItem(withComment ? PICK_COMMENT : PICK_PLAIN);
        prompts.answers.clear();
        prompts.inputs.clear();
    }
    void edit(int entry, const std::string& quantity, const std::string& comment) {
        list.select(entry);
        ASSERT_TRUE(editor.EditList());
        editor.QtyBox = quantity;
        editor.CmtBox = comment;
        ASSERT_TRUE(editor.ok());
    }

    UndoStack undo;
    std::vector<int> itemLines; // the catalogue's lines that hold an item
};

// A step gives back the selection the user left before its command; made again it shows the
// selection its command left. The model keeps the first, so a redo is compared without it.
ListSnapshot withoutView(ListSnapshot s) {
    s.state.view = {};
    return s;
}

TEST_F(ListStepTest, RandomCommandsWithUndosAndRedosFollowAPlainHistoryOfStates) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        list.clear();
        list.ListChanged = false;
        totals.recompute();
        undo.clear();
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

        // The plain model: every state in turn, and the one the list is at.
        std::vector<ListSnapshot> history{snapshot()};
        std::size_t at = 0;
        for (int round = 0; round < 150; ++round) {
            const int command = below(7);
            if (command >= 5) {
                const bool back = command == 5;
                if (back ? at == 0 : at + 1 == history.size())
                    continue;
                back ? undo.undo() : undo.redo();
                at = back ? at - 1 : at + 1;
                if (back)
                    ASSERT_EQ(snapshot(), history[at]) << "undo in round " << round;
                else
                    ASSERT_EQ(withoutView(snapshot()), withoutView(history[at]))
                        << "redo in round " << round;
                continue;
            }
            const int size = list.size();
            if ((command == 2 || command == 3) && size == 0)
                continue;
            // The user's choice of a line is no step: the next step starts from it.
            if (size > 0)
                list.select(below(size));
            history[at] = snapshot();
            const UndoStep* last = undo.nextUndo();
            switch (command) {
            case 0:
            case 1:
                pick(itemLines.at(
                         static_cast<std::size_t>(below(static_cast<int>(itemLines.size())))),
                     command == 1);
                break;
            case 2:
                window.commandListEntered();
                window.commandChosen(PickCommand::Remove);
                break;
            case 3:
                edit(list.view().selected, std::to_string(1 + below(9)), below(2) ? "big" : "");
                break;
            case 4:
                picking.SortPicks();
                break;
            }
            if (undo.nextUndo() == last) {
                ASSERT_EQ(snapshot(), history[at]) << "a command without a step changed the list";
                continue;
            }
            history.resize(at + 1);
            history.push_back(snapshot());
            at = history.size() - 1;
        }
        while (undo.canUndo())
            undo.undo();
        EXPECT_EQ(snapshot(), history.front());
        while (undo.canRedo())
            undo.redo();
        EXPECT_EQ(withoutView(snapshot()), withoutView(history.back()));
    }
}

TEST_F(ListStepTest, AListSavedSinceAStepCountsAsChangedWhenTheStepIsUndoneOrRedone) {
    pick(itemLines.front(), false);
    EXPECT_FALSE(undo.nextUndo()->written());
    list.ListChanged = false; // what a save leaves
    ++list.SaveCount;
    EXPECT_TRUE(undo.nextUndo()->written());

    undo.undo();
    EXPECT_EQ(list.size(), 0);
    EXPECT_TRUE(list.ListChanged);
    EXPECT_FALSE(undo.nextRedo()->written());
    undo.redo();
    EXPECT_TRUE(list.ListChanged); // as the step left it
}

TEST_F(ListStepTest, ACommandThatChangesNothingOrIsCancelledIsNoStep) {
    picking.SortPicks(); // an empty list is sorted already, but the flag is set
    EXPECT_EQ(undo.size(), 1u);
    pick(itemLines.front(), true);
    EXPECT_EQ(undo.size(), 2u);
    catalogue.itemsView.selected = itemLines.front();
    picking.PickItem(PICK_COMMENT); // the comment box cancelled
    EXPECT_EQ(undo.size(), 2u);
    list.select(0);
    ASSERT_TRUE(editor.EditList());
    ASSERT_TRUE(editor.ok()); // nothing typed
    EXPECT_EQ(undo.size(), 2u);
    list.append(entry("1", "Bread")); // a change outside a step
    EXPECT_EQ(undo.size(), 0u);
}

// The memory each kind of step holds on a list at the 16-bit capacity.
TEST_F(ListStepTest, AStepHoldsTheSizeOfItsChangeOnAFullList) {
    constexpr int kEntries = 32767;
    std::vector<std::string> lines;
    for (int i = 0; i < kEntries; ++i)
        lines.push_back(entry("1", "Item" + std::to_string(kEntries - i)));
    list.assign(lines);
    totals.recompute();

    std::size_t held = 0;
    auto stepBytes = [&](const char* name) {
        const std::size_t bytes = undo.bytes() - held;
        held = undo.bytes();
        RecordProperty(name, static_cast<int>(bytes));
        std::cout << name << ": " << bytes << " bytes\n";
        return bytes;
    };
    pick(itemLines.front(), false);
    EXPECT_LT(stepBytes("pick"), 600u);
    edit(100, "3", "big");
    EXPECT_LT(stepBytes("edit"), 800u);
    list.select(5);
    window.commandListEntered();
    window.commandChosen(PickCommand::Remove);
    EXPECT_LT(stepBytes("remove"), 600u);
    picking.SortPicks();
    EXPECT_LT(stepBytes("sort"), kEntries * sizeof(int) + 600u);
    EXPECT_EQ(undo.size(), 4u);
}

} // namespace
} // namespace grocella::test
