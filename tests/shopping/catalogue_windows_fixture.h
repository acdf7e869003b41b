#pragma once

#include <string>
#include <vector>

#include "catalogue/maintenance_fixture.h"
#include "report/input_get.h"
#include "settings/settings.h"
#include "shopping/items_window_commands.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"
#include "shopping/types_window_commands.h"

namespace grocella::test {

// Records the selection and top-line notices of the two catalogue lists as short words
// ("itemsTop 4", "itemsSel 4", "typesTop 0").
class ListCursorObserver final : public CatalogueObserver {
public:
    void catalogueReset() override {}
    void catalogueWidthsChanged(int, int) override {}
    void itemsSelectionChanged(int index) override { note("itemsSel ", index); }
    void typesSelectionChanged(int index) override { note("typesSel ", index); }
    void itemsTopChanged(int index) override { note("itemsTop ", index); }
    void typesTopChanged(int index) override { note("typesTop ", index); }
    std::vector<std::string> notices;

private:
    void note(const char* what, int index) { notices.push_back(what + std::to_string(index)); }
};

// The items and types windows' logic over the sample catalogue (items window lines:
// 0 ***DAIRY***, 1 Milk, 2 Butter, 3 Eggs, 4 ***PRODUCE***, 5 Apples, 6 Bananas, 7 ***BAKERY***,
// 8 Bread, 9 Bagels, 10 the end line; types 0 Dairy, 1 Produce, 2 Bakery), with the dialogs
// scripted, nothing selected in the items window and the first type selected.
struct CatalogueWindowsFixture : MaintenanceFixture {
    CatalogueWindowsFixture() {
        loadSample();
        catalogue.itemsView = {};
        items.setObserver(&cursors);
        types.setObserver(&cursors);
        picking.setCatalogueObserver(&cursors);
    }

    std::string lastHint() const { return reporter.MsgHistory().front(); }
    // The items window's lines from..to, joined by commas.
    std::string itemLines(int from, int to) const {
        std::string text;
        for (int i = from; i <= to; ++i)
            text += (i > from ? "," : "") + itemsWindowLine(catalogue, i, "H", "E");
        return text;
    }
    std::string typeNames() const {
        std::string text;
        for (int t = 0; t <= catalogue.LastType; ++t)
            text += (t > 0 ? "," : "") + typesWindowLine(catalogue, t);
        return text;
    }
    // A mouse click on line row of a list: the press, the release, the click.
    void clickItem(int row) {
        items.listSelected(row);
        items.listPressed();
        items.listReleased();
        items.listClicked();
    }
    void clickType(int row) {
        types.listSelected(row);
        types.listPressed();
        types.listReleased();
        types.listClicked();
    }

    Settings settings;
    ShoppingList list;
    Totals totals{list, settings, limits, regional, reporter};
    InputBox input{prompts, sounds, reporter};
    Picking picking{catalogue, list,   totals, settings, flags,
                    reporter,  sounds, input,  pointer,  clock};
    ListCursorObserver cursors;
    ItemsWindowCommands items{catalogue, maintenance, picking,  list,
                              settings,  flags,       reporter, sounds};
    TypesWindowCommands types{catalogue, maintenance, list, flags, reporter, sounds};
};

} // namespace grocella::test
