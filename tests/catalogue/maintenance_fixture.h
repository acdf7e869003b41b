#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue_dialogs.h"
#include "catalogue/db_fixture.h"
#include "catalogue/maintenance.h"
#include "platform/number_format.h"
#include "settings/startup_limits.h"

namespace grocella::test {

// The item and type dialogs played by the test: each opening is recorded and runs the script,
// which saves through Maintenance the way the dialog's Ok does.
class ScriptedDialogs final : public CatalogueDialogs {
public:
    std::string showItemDialog(ItemDialogFields& fields) override {
        itemFields.push_back(fields);
        return onItem ? onItem(fields) : "No Adds Made";
    }
    std::string showTypeDialog(TypeDialogFields& fields) override {
        typeFields.push_back(fields);
        return onType ? onType(fields) : "No Adds Made";
    }
    std::function<std::string(ItemDialogFields&)> onItem;
    std::function<std::string(TypeDialogFields&)> onType;
    std::vector<ItemDialogFields> itemFields;
    std::vector<TypeDialogFields> typeFields;
};

// What one save of the item dialog stores.
struct ItemInput {
    std::string description;
    std::int16_t unit = 1;
    std::int16_t aislea = 4;
    std::int16_t aisleb = 5;
    std::int16_t price = 100;
    std::int16_t price2 = 110;
};

// What one save of the type dialog stores.
struct TypeInput {
    std::string description;
    std::string abbreviation;
    std::int16_t aislea = 10;
    std::int16_t aisleb = 11;
};

// Everything a maintenance command may change, to show that a refused one changed nothing.
struct SavedState {
    Catalogue catalogue;
    std::int16_t headerItems = 0;
    std::int16_t headerTypes = 0;
    ChangeTracking tracking;
};

// Maintenance over the database fixture, with the dialogs scripted and the observer recording.
struct MaintenanceFixture : DbFixture {
    MaintenanceFixture() {
        maintenance.setObserver(&observer);
        maintenance.setDialogs(&dialogs);
        sounds.SoundEvent(SoundEv::Initialise);
    }
    void load(const std::string& bytes) {
        writeFile(dbPath(), bytes);
        database.DbCtl(DB_LOAD);
        sound.played.clear();
        observer.events.clear();
        prompts.boxes.clear();
    }
    void loadSample() { load(sampleDatabase()); }

    std::string formItem(int at, std::int16_t request) {
        catalogue.CurItem = static_cast<std::int16_t>(at);
        std::string message;
        maintenance.FormItem(request, message);
        return message;
    }
    std::string formType(int at, std::int16_t request) {
        catalogue.CurType = static_cast<std::int16_t>(at);
        std::string message;
        maintenance.FormType(request, message);
        return message;
    }

    // The item dialog in add mode: Ok once for each input, each item after the one before,
    // until the table is full.
    void addingItems(std::vector<ItemInput> inputs,
                     std::function<void(const ItemInput&)> saved = {}) {
        dialogs.onItem = [this, inputs, saved](ItemDialogFields&) {
            for (const ItemInput& input : inputs) {
                ItemRec& work = maintenance.WorkItem;
                work.description = input.description;
                work.unit = input.unit;
                work.aislea = input.aislea;
                work.aisleb = input.aisleb;
                work.price = input.price;
                work.price2 = input.price2;
                maintenance.MaintItem(MI_ADD);
                ++maintenance.DlgCount;
                if (saved)
                    saved(input);
                if (catalogue.LastItem >= catalogue.MaxItems)
                    return std::string("No More Room for ITEM Records. Run Setup.");
                ++catalogue.CurItem;
            }
            return "Added" + leadingSpace(maintenance.DlgCount) +
                   (maintenance.DlgCount == 1 ? " Item" : " Items");
        };
    }
    // The item dialog in change mode: one Ok with a new description and price.
    void changingItem(const std::string& description, std::int16_t price) {
        dialogs.onItem = [this, description, price](ItemDialogFields&) {
            maintenance.WorkItem.description = description;
            maintenance.WorkItem.price = price;
            maintenance.MaintItem(MI_CHANGE);
            ++maintenance.DlgCount;
            return std::string("Processed 1 Item");
        };
    }
    // The type dialog in add mode: Ok once for each input, each type after the one before,
    // until one more would not fit.
    void addingTypes(std::vector<TypeInput> inputs,
                     std::function<void(const TypeInput&)> saved = {}) {
        dialogs.onType = [this, inputs, saved](TypeDialogFields&) {
            for (const TypeInput& input : inputs) {
                TypeRec& work = maintenance.WorkType;
                work.description = input.description;
                work.abbreviation = input.abbreviation;
                work.aislea = input.aislea;
                work.aisleb = input.aisleb;
                maintenance.MaintType(MI_ADD);
                ++maintenance.DlgCount;
                ++catalogue.CurType;
                if (saved)
                    saved(input);
                if (catalogue.LastType + 1 >= catalogue.MaxTypes ||
                    catalogue.LastItem + 1 >= catalogue.MaxItems)
                    return std::string("No More Room for TYPE Records");
                catalogue.CurItem =
                    catalogue.Types[static_cast<std::size_t>(catalogue.CurType) - 1].first;
            }
            return "Added" + leadingSpace(maintenance.DlgCount) +
                   (maintenance.DlgCount == 1 ? " Type" : " Types");
        };
    }
    // The type dialog in change mode: one Ok with a new description and abbreviation.
    void changingType(const std::string& description, const std::string& abbreviation) {
        dialogs.onType = [this, description, abbreviation](TypeDialogFields&) {
            maintenance.WorkType.description = description;
            maintenance.WorkType.abbreviation = abbreviation;
            maintenance.MaintType(MI_CHANGE);
            ++maintenance.DlgCount;
            return std::string("Processed 1 Type");
        };
    }

    SavedState saved() const {
        return {catalogue, state.header.items, state.header.types, state.tracking};
    }
    // "" when nothing a command may change differs from the saved state.
    std::string changedSince(const SavedState& before) const {
        const Catalogue& was = before.catalogue;
        if (was.Items != catalogue.Items || was.Types != catalogue.Types ||
            was.Units != catalogue.Units || was.LastItem != catalogue.LastItem ||
            was.LastType != catalogue.LastType || was.LastUnit != catalogue.LastUnit)
            return "tables: " + tablesDifference(was, catalogue);
        if (before.headerItems != state.header.items || before.headerTypes != state.header.types)
            return "header counts";
        const ChangeTracking& now = state.tracking;
        const ChangeTracking& then = before.tracking;
        if (now.ItemChgLow != then.ItemChgLow || now.ItemChgHigh != then.ItemChgHigh ||
            now.TypeChgLow != then.TypeChgLow || now.TypeChgHigh != then.TypeChgHigh ||
            now.UnitChgLow != then.UnitChgLow || now.UnitChgHigh != then.UnitChgHigh ||
            now.DbChanged != then.DbChanged)
            return "change tracking";
        return {};
    }
    std::string lastSound() const { return sound.played.empty() ? "" : sound.played.back(); }

    StartupLimits limits;
    ScriptedDialogs dialogs;
    Maintenance maintenance{catalogue, database, state, reporter, sounds,
                            files,     pointer,  flags, limits,   regional};
};

} // namespace grocella::test
