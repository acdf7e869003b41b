/*
 * Plays long seeded sessions of random maintenance commands and checks the outcome of each against
 * two separate records. A step draws a command, works out its expected effect on a plain list of
 * groups, and gives the command to Maintenance through formItem or formType. The real tables are
 * then compared with the groups and with window lists built from observer notices. For adds, the
 * groups change in the scripted dialog's callback while the command runs; for other commands they
 * change beforehand. At intervals the test also saves and reloads the file.
 */
#include <algorithm>
#include <cctype>
#include <random>

#include <gtest/gtest.h>

#include "catalogue/maintenance_fixture.h"

namespace grocella::test {
namespace {

// The catalogue as the user sees it: the types in order, each with its items. Every command
// of the random session is also carried out here, the plain way, and the two must agree.
struct Group {
    // The first and last in this record are copied at loading and not kept up afterwards; the
    // order of the groups and their items carries that information instead.
    TypeRec type;
    std::vector<ItemRec> items;
};

struct Place {
    int group;    // groups.size() for the end entry
    int position; // -1 for the type's header line
};

std::string shown(const ItemRec& item) {
    return std::string(1, item.kind) + "|" + item.description.trimmed() + "|" +
           std::string(item.abbreviation.raw()) + "|" + std::to_string(item.aislea) + "|" +
           std::to_string(item.aisleb) + "|" + std::to_string(item.unit) + "|" +
           std::to_string(item.price) + "|" + std::to_string(item.price2);
}

class Model {
public:
    // Relies on the sample having loaded properly, since the groups are read from the very tables
    // they will later be compared with.
    static Model of(const Catalogue& catalogue) {
        Model model;
        for (int t = 0; t <= catalogue.LastType; ++t) {
            const TypeRec& type = catalogue.Types[static_cast<std::size_t>(t)];
            Group group{type, {}};
            // A last of 0 marks a type without items. It cannot be a real item's index, because
            // entry 0 is a type's header or the end entry.
            if (type.last != 0)
                for (int i = type.first; i <= type.last; ++i)
                    group.items.push_back(catalogue.Items[static_cast<std::size_t>(i)]);
            model.groups.push_back(group);
        }
        return model;
    }

    Place locate(int line) const {
        for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
            const int size = static_cast<int>(groups[static_cast<std::size_t>(g)].items.size());
            if (line <= size)
                return {g, line - 1};
            line -= size + 1;
        }
        // The end entry gets position 0, which looks like an item's, so callers must test the
        // group before using the position or calling group().
        return {static_cast<int>(groups.size()), 0};
    }
    Group& group(int g) { return groups.at(static_cast<std::size_t>(g)); }

    // Walks the groups and counts the entries they should occupy, so a shifted item shows up as a
    // mismatch at its own index. The totals come last, which lets a message name the first wrong
    // type or entry rather than just a count.
    std::string differenceFrom(const Catalogue& catalogue) const {
        int line = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            if (static_cast<int>(g) > catalogue.LastType)
                return "type " + std::to_string(g) + " is missing";
            const TypeRec& type = catalogue.Types[g];
            if (!(type.description == group.type.description) ||
                !(type.abbreviation == group.type.abbreviation) ||
                type.aislea != group.type.aislea || type.aisleb != group.type.aisleb)
                return "type " + std::to_string(g) + " is " + type.description.trimmed() +
                       ", expected " + group.type.description.trimmed();
            // Steps over the type's header entry; its contents are not compared here.
            ++line;
            for (const ItemRec& item : group.items) {
                if (!(catalogue.Items[static_cast<std::size_t>(line)] == item))
                    return "entry " + std::to_string(line) + " is " +
                           shown(catalogue.Items[static_cast<std::size_t>(line)]) + ", expected " +
                           shown(item);
                ++line;
            }
        }
        if (catalogue.LastType != static_cast<int>(groups.size()) - 1)
            return "LastType " + std::to_string(catalogue.LastType);
        // With the walk finished, line is the index just past the last item, which is where the
        // end entry belongs. Two types with three items in all give 5.
        if (catalogue.LastItem != line)
            return "LastItem " + std::to_string(catalogue.LastItem) + ", expected " +
                   std::to_string(line);
        return {};
    }

    std::vector<Group> groups;
};

// The items and types lists as a window keeps them from the line notices alone.
class ListMirror final : public CatalogueObserver {
public:
    explicit ListMirror(const Catalogue& catalogue) : m_catalogue(catalogue) {}
    // The one notice that rebuilds both lists. The others touch a single line, so a missing, extra
    // or misplaced notice leaves a lasting difference.
    void catalogueReset() override {
        items.clear();
        types.clear();
        for (int i = 0; i <= m_catalogue.LastItem; ++i)
            items.push_back(itemLine(i));
        for (int t = 0; t <= m_catalogue.LastType; ++t)
            types.push_back(typesWindowLine(m_catalogue, t));
    }
    void catalogueWidthsChanged(int, int) override {}
    // The text is read from the catalogue during the notice, so the entry must already stand at
    // this index when the notice is sent.
    void itemsLineInserted(int index) override {
        items.insert(items.begin() + index, itemLine(index));
    }
    void itemsLineRemoved(int index) override { items.erase(items.begin() + index); }
    void itemsLineChanged(int index) override {
        items.at(static_cast<std::size_t>(index)) = itemLine(index);
    }
    void typesLineInserted(int index) override {
        types.insert(types.begin() + index, typesWindowLine(m_catalogue, index));
    }
    void typesLineRemoved(int index) override { types.erase(types.begin() + index); }
    void typesLineChanged(int index) override {
        types.at(static_cast<std::size_t>(index)) = typesWindowLine(m_catalogue, index);
    }

    // Items lines are rendered from m_catalogue and types lines from the argument, so the argument
    // must be the catalogue the mirror was built on. Sizes are compared first to keep the indexing
    // below in range.
    std::string differenceFrom(const Catalogue& catalogue) const {
        if (static_cast<int>(items.size()) != catalogue.LastItem + 1)
            return "the items list has " + std::to_string(items.size()) + " lines";
        if (static_cast<int>(types.size()) != catalogue.LastType + 1)
            return "the types list has " + std::to_string(types.size()) + " lines";
        for (int i = 0; i <= catalogue.LastItem; ++i)
            if (items[static_cast<std::size_t>(i)] != itemLine(i))
                return "items line " + std::to_string(i) + " shows " +
                       items[static_cast<std::size_t>(i)];
        for (int t = 0; t <= catalogue.LastType; ++t)
            if (types[static_cast<std::size_t>(t)] != typesWindowLine(catalogue, t))
                return "types line " + std::to_string(t) + " shows " +
                       types[static_cast<std::size_t>(t)];
        return {};
    }

    std::vector<std::string> items;
    std::vector<std::string> types;

private:
    std::string itemLine(int i) const { return itemsWindowLine(m_catalogue, i, "H", "E"); }
    const Catalogue& m_catalogue;
};

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative
    // values other than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A session of random commands, as a user at the two windows might give them.
class RandomSession : public MaintenanceFixture {
public:
    explicit RandomSession(unsigned seed) : m_random(seed) {
        // Small tables, so that the session runs into both limits now and then.
        catalogue.allocate(50, 8, 50);
        // Replaces the fixture's recording observer. The mirror has to be in place before the
        // sample loads, because its lists start empty and are filled by notices alone.
        database.setObserver(&mirror);
        maintenance.setObserver(&mirror);
        loadSample();
        model = Model::of(catalogue);
    }

    // One command; then "" when the catalogue, the model and the lists all agree.
    std::string step() {
        // Leftover answers or scripts would leak into this step. With no script set, a dialog that
        // opens saves nothing, which is what a command without an expected effect needs.
        prompts.answers.clear();
        prompts.boxes.clear();
        dialogs.onItem = {};
        dialogs.onType = {};
        // The ranges are weights out of 20: adding and deleting items get 4 each, pasting 3,
        // changing an item, deleting a type and moving a type 2 each, and the remaining commands
        // 1.
        const int choice = number(0, 19);
        if (choice < 4)
            addItems();
        else if (choice < 6)
            changeItem();
        else if (choice < 10)
            deleteItem();
        else if (choice < 13)
            markAndPaste();
        else if (choice < 14)
            addTypes();
        else if (choice < 15)
            changeType();
        else if (choice < 17)
            deleteType();
        else if (choice < 19)
            moveType();
        else
            sortType();
        return problems();
    }

    // Writes the changes and loads the file into a fresh catalogue, which must be the same.
    std::string reloadDifference() {
        database.Changes("P", 0);
        Catalogue fresh;
        const std::int16_t result = loadInto(fresh);
        // A LastItem of 0 means the end entry is all there is, and loading such a file is expected
        // to report Empty rather than success.
        if (catalogue.LastItem == 0)
            return result == DbResult::Empty ? "" : "an empty catalogue loaded as something";
        if (result != 0)
            return "load result " + std::to_string(result);
        return tablesDifference(catalogue, fresh);
    }

    Model model;
    ListMirror mirror{catalogue};

private:
    // Both bounds are included, and low must not exceed high. All draws come from one generator,
    // so adding or reordering a draw changes the rest of the session for a given seed.
    int number(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    bool chance() { return number(0, 1) == 1; }
    // Includes headers and the end entry, so commands also land where they should have no effect.
    int anyLine() { return number(0, catalogue.LastItem); }
    std::int16_t small(int high) { return static_cast<std::int16_t>(number(0, high)); }

    // Names that differ just in case give the sort ties to keep in order. The upper bound of 11
    // must follow the length of the table.
    std::string anyDescription() {
        static const char* const names[] = {"apple", "Apple", "APPLE", "bread",  "Bread", "cheese",
                                            "Dates", "eggs",  "Figs",  "grapes", "Ham",   "jam"};
        std::string name = names[number(0, 11)];
        if (chance())
            name += " " + std::to_string(number(1, 99));
        return name;
    }
    ItemInput anyItem() {
        return {anyDescription(), small(catalogue.LastUnit), small(999), small(999), small(32767),
                small(32767)};
    }
    TypeInput anyType() {
        const std::string name = "Area " + std::to_string(number(1, 999));
        return {name, "A" + std::to_string(number(100, 999)), small(999), small(999)};
    }

    // An item as MaintItem stores it: of kind "I" with its type's abbreviation.
    static ItemRec filed(ItemRec item, const Group& group) {
        item.kind = ItemKind::Item;
        item.abbreviation = group.type.abbreviation;
        return item;
    }

    void addItems() {
        const int line = anyLine();
        const Place place = model.locate(line);
        if (place.group < static_cast<int>(model.groups.size()) &&
            catalogue.LastItem < catalogue.MaxItems) {
            std::vector<ItemInput> inputs;
            for (int n = number(1, 3); n > 0; --n)
                inputs.push_back(anyItem());
            // Position -1, a header, gives 0, the front of the group. The callback increments at,
            // so several inputs follow one another.
            int at = place.position + 1;
            // Runs once per saved item, before the script checks for a full table. If three inputs
            // meet one free entry, the group also gains just one item.
            addingItems(inputs, [this, place, at](const ItemInput& input) mutable {
                ItemRec item;
                item.description = input.description;
                item.unit = input.unit;
                item.aislea = input.aislea;
                item.aisleb = input.aisleb;
                item.price = input.price;
                item.price2 = input.price2;
                Group& group = model.group(place.group);
                group.items.insert(group.items.begin() + at++, filed(item, group));
            });
        }
        formItem(line, REQ_ADD);
    }

    void changeItem() {
        const int line = anyLine();
        const Place place = model.locate(line);
        const std::string description = anyDescription();
        const auto price = small(32767);
        // The script is set for any line, but the model changes for an item alone, so a header or
        // the end entry must come through untouched.
        changingItem(description, price);
        if (place.group < static_cast<int>(model.groups.size()) && place.position >= 0) {
            ItemRec& item =
                model.group(place.group).items.at(static_cast<std::size_t>(place.position));
            item.description = description;
            item.price = price;
        }
        formItem(line, REQ_CHANGE);
    }

    void deleteItem() {
        const int line = anyLine();
        const Place place = model.locate(line);
        // Yes in three cases out of four; a No must leave the item in place.
        const bool yes = number(0, 3) > 0;
        prompts.answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
        if (yes && place.group < static_cast<int>(model.groups.size()) && place.position >= 0) {
            auto& items = model.group(place.group).items;
            items.erase(items.begin() + place.position);
        }
        formItem(line, REQ_DELETE);
    }

    void markAndPaste() {
        maintenance.PendingMode = chance() ? MODE_MOVE : MODE_COPY;
        const int marked = anyLine();
        formItem(marked, REQ_MARK);
        // Past this point the marked line must be an item: a header's position of -1 would make
        // at() throw below.
        if (catalogue.CurType < 0)
            return; // the mark was refused
        const int target = anyLine();
        if (target == marked && maintenance.PendingMode == MODE_MOVE)
            return; // the window refuses to paste a cut entry onto itself
        const Place from = model.locate(marked);
        const Place to = model.locate(target);
        // A cut entry pasted right after the entry before it stays as it was.
        const bool backInPlace = maintenance.PendingMode == MODE_MOVE && to.group == from.group &&
                                 to.position + 1 == from.position;
        // A move needs no room; a copy needs one more entry.
        const bool room =
            maintenance.PendingMode == MODE_MOVE || catalogue.LastItem < catalogue.MaxItems;
        if (to.group < static_cast<int>(model.groups.size()) && room && !backInPlace) {
            // A copy rather than a reference, because the insertion may move the group's items in
            // memory.
            const ItemRec original =
                model.group(from.group).items.at(static_cast<std::size_t>(from.position));
            Group& into = model.group(to.group);
            const int at = to.position + 1;
            into.items.insert(into.items.begin() + at, filed(original, into));
            if (maintenance.PendingMode == MODE_MOVE) {
                // The new item goes in before the old one is erased, so the old one may have
                // shifted. Moving position 3 after position 0 inserts at 1 and erases 4; moving 1
                // after 3 inserts at 4 and erases 1.
                const int was = to.group == from.group && at <= from.position ? from.position + 1
                                                                              : from.position;
                auto& items = model.group(from.group).items;
                items.erase(items.begin() + was);
            }
        }
        formItem(target, REQ_PASTE);
    }

    // Counts one more type and the given number of entries. If MaxItems is 50 and LastItem is 49,
    // one entry fits and two do not.
    bool typeRoom(int entries = 1) const {
        return catalogue.LastType + 1 <= catalogue.MaxTypes &&
               catalogue.LastItem + entries <= catalogue.MaxItems;
    }

    void addTypes() {
        const int selected = number(-1, catalogue.LastType);
        // No selection adds at the top, and a later type adds after itself. The first type asks:
        // Yes gives 1, No then Yes gives 0, and two Noes give -1, meaning nothing is added.
        int at = selected < 0 ? 0 : selected + 1;
        if (selected == 0) {
            const bool after = chance();
            const bool top = chance();
            prompts.answers = {after ? MsgAnswer::Yes : MsgAnswer::No,
                               top ? MsgAnswer::Yes : MsgAnswer::No};
            at = after ? 1 : top ? 0 : -1;
        }
        if (at >= 0 && typeRoom()) {
            std::vector<TypeInput> inputs;
            for (int n = number(1, 2); n > 0; --n)
                inputs.push_back(anyType());
            addingTypes(inputs, [this, at](const TypeInput& input) mutable {
                TypeRec type;
                type.description = input.description;
                type.abbreviation = input.abbreviation;
                type.aislea = input.aislea;
                type.aisleb = input.aisleb;
                model.groups.insert(model.groups.begin() + at++, Group{type, {}});
            });
        }
        formType(selected, REQ_ADD);
    }

    // Returns false when there are no types, since a range from 0 to -1 is not valid for the
    // distribution.
    bool pickType(int& t) {
        if (catalogue.LastType < 0)
            return false;
        t = number(0, catalogue.LastType);
        return true;
    }

    void changeType() {
        int t = 0;
        if (!pickType(t))
            return;
        const TypeInput input = anyType();
        changingType(input.description, input.abbreviation);
        // The items keep the abbreviation they were filed with; a later paste or move of the type
        // to another place gives them the new one.
        model.group(t).type.description = input.description;
        model.group(t).type.abbreviation = input.abbreviation;
        formType(t, REQ_CHANGE);
    }

    void deleteType() {
        int t = 0;
        if (!pickType(t))
            return;
        const bool yes = number(0, 2) > 0;
        prompts.answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
        // Erasing the group drops its items along with the type.
        if (yes)
            model.groups.erase(model.groups.begin() + t);
        formType(t, REQ_DELETE);
    }

    void moveType() {
        int source = 0;
        if (!pickType(source) || catalogue.LastType < 1)
            return;
        int target = source;
        while (target == source)
            target = number(-1, catalogue.LastType);
        // Moved to where it stands, the type is left as it was; moved elsewhere, its items are
        // filed anew and take its abbreviation.
        const int at = target < 0 ? 0 : target < source ? target + 1 : target;
        // A type with items needs two free entries for the move and an empty one needs one,
        // although the totals end up unchanged.
        const bool room = typeRoom(model.group(source).items.empty() ? 1 : 2);
        if (room && at != source) {
            Group moved = model.group(source);
            for (ItemRec& item : moved.items)
                item = filed(item, moved);
            model.groups.erase(model.groups.begin() + source);
            model.groups.insert(model.groups.begin() + at, moved);
        }
        maintenance.MoveTarget = static_cast<std::int16_t>(target);
        formType(source, REQ_MOVE);
    }

    void sortType() {
        int t = 0;
        if (!pickType(t))
            return;
        auto& items = model.group(t).items;
        // The sort must be stable: Bread, apple, APPLE becomes apple, APPLE, Bread, with the two
        // apples in their former order. The items are not filed anew.
        std::stable_sort(items.begin(), items.end(), [](const ItemRec& a, const ItemRec& b) {
            return lowerCased(a.description.raw()) < lowerCased(b.description.raw());
        });
        formType(t, REQ_SORT);
    }

    // The catalogue's own consistency is checked first, because the comparisons after it index the
    // tables by LastItem and LastType.
    std::string problems() const {
        if (std::string problem = catalogueProblem(catalogue); !problem.empty())
            return problem;
        if (std::string problem = model.differenceFrom(catalogue); !problem.empty())
            return "against the model: " + problem;
        if (std::string problem = mirror.differenceFrom(catalogue); !problem.empty())
            return "against the lists: " + problem;
        if (state.header.items != catalogue.LastItem)
            return "the header counts " + std::to_string(state.header.items) + " entries";
        const int selected = catalogue.itemsView.selected;
        if (selected < -1 || selected > catalogue.LastItem)
            return "the selected items line is gone";
        return {};
    }

    std::mt19937 m_random;
};

TEST(MaintenanceRandom, LongSessionsKeepTheCatalogueWholeAndTheFileInStep) {
    for (const unsigned seed : {11u, 23u, 47u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomSession session(seed);
        for (int n = 1; n <= 2500; ++n) {
            const std::string problem = session.step();
            // Stops at the first mismatch, as later steps would build on a model that no longer
            // agrees. The seed and step number identify the command to replay.
            ASSERT_EQ(problem, "") << "after step " << n;
            if (n % 100 == 0) {
                ASSERT_EQ(session.reloadDifference(), "") << "after step " << n;
            }
        }
    }
}

} // namespace
} // namespace grocella::test
