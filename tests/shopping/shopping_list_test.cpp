/*
 * Checks how the shopping list keeps its selection and scroll position in step with its lines, and
 * in which order it tells its observer. The observer writes each notice down as a short word, so
 * one comparison covers both content and order. A change of lines is announced before the
 * selection change that follows from it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shopping_fixture.h"

namespace grocella::test {
namespace {

using Notices = std::vector<std::string>;

class ShoppingListTest : public ::testing::Test {
protected:
    ShoppingListTest() {
        list.setObserver(&observer);
        list.assign({"a", "b", "c"});
        // Drops the notices caused by filling the list, so each test compares its own from the
        // start.
        observer.notices.clear();
    }
    ShoppingList list;
    RecordingListObserver observer;
};

TEST_F(ShoppingListTest, TheSelectionFollowsItsLineThroughInsertsAndRemovals) {
    list.select(1);
    list.insert(0, "z");
    EXPECT_EQ(list.view().selected, 2);
    list.remove(0);
    EXPECT_EQ(list.view().selected, 1);
    list.append("d");
    EXPECT_EQ(list.view().selected, 1);
    list.remove(1);
    EXPECT_EQ(list.view().selected, -1);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(observer.notices, (Notices{"selected 1", "inserted 0", "selected 2", "removed 0",
                                         "selected 1", "inserted 3", "removed 1", "selected -1"}));
}

TEST_F(ShoppingListTest, ReplacingAllLinesKeepsTheSelectionUnlessTheCountChanges) {
    list.select(2);
    list.replaceAll({"x", "y", "z"});
    EXPECT_EQ(list.view().selected, 2);

    // Going from three lines to one makes the old indexes meaningless, so a reset replaces the
    // "changed" range and both selection and top return to their start values.
    list.replaceAll({"only"});
    EXPECT_EQ(list.view().selected, -1);
    EXPECT_EQ(list.lines(), std::vector<std::string>{"only"});
    EXPECT_EQ(observer.notices,
              (Notices{"selected 2", "changed 0-2", "reset", "selected -1", "top 0"}));
}

TEST_F(ShoppingListTest, ClearEmptiesTheListAndItsView) {
    list.select(1);
    list.setTop(1);
    observer.notices.clear();

    list.clear();

    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.view().selected, -1);
    EXPECT_EQ(list.view().top, 0);
    EXPECT_EQ(observer.notices, (Notices{"reset", "selected -1", "top 0"}));
}

} // namespace
} // namespace grocella::test
