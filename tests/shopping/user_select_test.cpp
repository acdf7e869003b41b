/*
 * Checks the rule that tells a choice in a list from browsing with the arrow keys. Each rule
 * object works on a bool owned by the caller: arm and Enter set it, another key clears it, and
 * selectionChanged reports it.
 */
#include <gtest/gtest.h>

#include "shopping/user_select.h"

namespace grocella::test {
namespace {

TEST(UserSelectRuleTest, ArrowKeysBrowseAndEnterOrTheMouseChooses) {
    bool userSelect = false;
    UserSelectRule list(userSelect);

    list.arm(); // the list gets the focus
    EXPECT_FALSE(list.keyPressed(false));
    EXPECT_FALSE(list.selectionChanged(false)) << "an arrow key's change is browsing";
    EXPECT_FALSE(list.selectionChanged(false)) << "and stays browsing without rearm";

    EXPECT_TRUE(list.keyPressed(true)) << "Enter handles the entry at once";
    EXPECT_TRUE(list.selectionChanged(false));

    list.keyPressed(false);
    list.arm(); // the mouse button pressed on the list
    EXPECT_TRUE(list.selectionChanged(false));
}

TEST(UserSelectRuleTest, RearmingListsCountTheNextChangeAfterBrowsing) {
    bool userSelect = true;
    UserSelectRule commands(userSelect);

    commands.keyPressed(false);
    EXPECT_FALSE(commands.selectionChanged(true));
    // Passing true sets the flag again after the change was judged, so one key press covers one
    // change only.
    EXPECT_TRUE(userSelect);
    EXPECT_TRUE(commands.selectionChanged(true)) << "the next change is a mouse choice";
}

TEST(UserSelectRuleTest, TheFlagIsSharedByEveryList) {
    bool userSelect = false;
    UserSelectRule amounts(userSelect);
    UserSelectRule items(userSelect);

    amounts.arm();
    // Armed through amounts, yet items sees it, as both refer to the same bool.
    EXPECT_TRUE(items.selectionChanged(false));
    items.keyPressed(false);
    EXPECT_FALSE(amounts.selectionChanged(false));
}

} // namespace
} // namespace grocella::test
