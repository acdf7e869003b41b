#pragma once

#include <string>
#include <vector>

#include "catalogue/db_fixture.h"
#include "report/input_get.h"
#include "settings/settings.h"
#include "shopping/pick_line.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella::test {

// Records the notices of the shopping list as short words ("inserted 0", "selected 1").
class RecordingListObserver final : public ShoppingListObserver {
public:
    void picksInserted(int index) override { record("inserted", index); }
    void picksRemoved(int index) override { record("removed", index); }
    void picksChanged(int first, int last) override {
        notices.push_back("changed " + std::to_string(first) + "-" + std::to_string(last));
    }
    void picksReset() override { notices.push_back("reset"); }
    void picksSelectionChanged(int index) override { record("selected", index); }
    void picksTopChanged(int index) override { record("top", index); }
    void totalShown(const std::string& text) override { notices.push_back("total " + text); }
    std::vector<std::string> notices;

private:
    void record(const char* what, int index) {
        notices.push_back(what + std::string(" ") + std::to_string(index));
    }
};

// Records the items window's selection notices.
class ItemsSelectionObserver final : public CatalogueObserver {
public:
    void catalogueReset() override {}
    void catalogueWidthsChanged(int, int) override {}
    void itemsSelectionChanged(int index) override { selections.push_back(index); }
    void itemsTopChanged(int index) override { tops.push_back(index); }
    std::vector<int> selections;
    std::vector<int> tops;
};

// The sample catalogue loaded (items window lines: 0 ***DAIRY***, 1 Milk, 2 Butter, 3 Eggs,
// 4 ***PRODUCE***, 5 Apples, 6 Bananas, 7 ***BAKERY***, 8 Bread, 9 Bagels, 10 the end line),
// an empty shopping list, prices off, market 1, sounds recorded from a clean start. The start-up
// limits are the database fixture's.
struct ShoppingFixture : DbFixture {
    ShoppingFixture() {
        writeFile(dbPath(), sampleDatabase());
        database.DbCtl(DB_LOAD);
        catalogue.itemsView = {};
        sounds.SoundEvent(SoundEv::Initialise);
        sound.played.clear();
        list.setObserver(&listObserver);
        picking.setCatalogueObserver(&itemsObserver);
    }

    std::string lastHint() const { return reporter.MsgHistory().front(); }
    int hintCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : reporter.MsgHistory())
            count += line == text ? 1 : 0;
        return count;
    }
    // An entry as a pick of the sample item at items index i with quantity builds it.
    std::string entryOf(int i, const std::string& quantity) const {
        const ItemRec& item = catalogue.Items.at(static_cast<std::size_t>(i));
        return buildPickLine({quantity, std::string(item.description.raw()), "", item.unit,
                              item.aislea, item.price, item.aisleb, item.price2});
    }

    Settings settings;
    ShoppingList list;
    RecordingListObserver listObserver;
    ItemsSelectionObserver itemsObserver;
    Totals totals{list, settings, limits, regional, reporter};
    InputBox input{prompts, sounds, reporter};
    Picking picking{catalogue, list,   totals, settings, flags,
                    reporter,  sounds, input,  pointer,  clock};
};

} // namespace grocella::test
