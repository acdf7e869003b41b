#pragma once

#include <string>
#include <vector>

#include "shopping/amounts_list.h"
#include "shopping/list_editor.h"
#include "shopping/list_window_commands.h"
#include "shopping_fixture.h"

namespace grocella::test {

// The shopping fixture with the entry editor, the shopping-list window's and the amounts
// window's logic on top.
struct ListWindowFixture : ShoppingFixture {
    // An entry "quantity description" with the given prices; unit 1 ("each"), aisles 4 and 7.
    static std::string entry(const std::string& quantity, const std::string& description,
                             int price = 125, int price2 = 150, const std::string& comment = "") {
        return buildPickLine({quantity, description, comment, 1, 4, price, 7, price2});
    }
    void clearRecords() {
        sound.played.clear();
        prompts.boxes.clear();
        prompts.inputBoxes.clear();
        listObserver.notices.clear();
    }

    ListEditor editor{list, totals, catalogue, settings, limits, regional, flags, reporter, sounds};
    ListWindowCommands window{list,   totals,   picking, editor,   catalogue, settings,
                              limits, regional, flags,   reporter, sounds};
    AmountsList amounts{list,     picking, catalogue, settings, limits,
                        regional, flags,   reporter,  sounds,   input};
};

} // namespace grocella::test
