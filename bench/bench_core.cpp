/*
 * Builds a made-up catalogue in memory, saves it as a database file and turns catalogue entries
 * into text lines for the benchmarks. A BenchCore has to exist first, because its constructor
 * sizes the tables that writeBenchCatalogue fills. That function takes its random values from one
 * generator with a fixed seed, then creates the file, marks the tables as changed and writes them.
 * benchItemsLines only reads the tables, so it works on a generated catalogue or a loaded one.
 */
#include "bench_core.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace grocella::bench {

namespace {

constexpr std::array<std::string_view, 40> kWords = {
    "Milk",    "Bread",  "Apples",  "Organic", "Whole",  "Wheat",  "Yogurt", "Greek",
    "Vanilla", "Frozen", "Peas",    "Chicken", "Breast", "Tomato", "Sauce",  "Pasta",
    "Rice",    "Brown",  "Cheddar", "Cheese",  "Sliced", "Turkey", "Water",  "Sparkling",
    "Tea",     "Coffee", "Beans",   "Black",   "Corn",   "Flakes", "Oats",   "Honey",
    "Butter",  "Salted", "Eggs",    "Large",   "Dozen",  "Lemon",  "Soap",   "Wipes"};

// A small linear congruential generator: the same catalogue on every machine.
class Repeatable {
public:
    std::uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat in short cycles, so they are dropped before
        // callers take remainders.
        return m_state >> 8;
    }

private:
    std::uint32_t m_state = 12345;
};

// Adds words until a random target of 4 to 30 characters is reached, then the serial. The number
// of draws varies, so an extra draw anywhere changes all later entries.
std::string description(Repeatable& random, int serial) {
    const std::size_t target = 4 + random.next() % 27;
    std::string text;
    while (text.size() < target) {
        if (!text.empty())
            text += ' ';
        text += kWords[random.next() % kWords.size()];
    }
    text += ' ' + std::to_string(serial);
    // Long texts lose some or all of the serial here, so descriptions need not be unique. A cut
    // just after the separator leaves a space, which the loop below removes.
    text.resize(std::min<std::size_t>(text.size(), 30));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

BenchCore::BenchCore(const std::string& dbFile, std::int16_t maxItems, std::int16_t maxTypes) {
    catalogue.allocate(maxItems, maxTypes, 50);
    state.DbFile = dbFile;
    state.DbLoadFile = dbFile;
}

// Rounds up to whole groups of 110: 110 entries give 1 type, 111 give 2.
int benchTypeCount(int entries) {
    return std::max(1, (entries + 109) / 110);
}

int writeBenchCatalogue(BenchCore& core, int entries) {
    Catalogue& catalogue = core.catalogue;
    catalogue.clear();
    catalogue.MarketNames = {"Acme Mkt", "Zed's Market"};
    const int types = benchTypeCount(entries);
    Repeatable random;
    int index = 0;
    // With 250 entries there are 3 types, ending before indexes 83, 166 and 250; the last end is
    // always the entry count.
    for (int t = 0; t < types; ++t) {
        // Types share the entries out evenly; each starts with its header entry.
        const int end = static_cast<int>(static_cast<long long>(entries) * (t + 1) / types);
        TypeRec type;
        type.description = "Area " + std::to_string(t + 1);
        type.abbreviation = "AR" + std::to_string(t % 100);
        type.aislea = static_cast<std::int16_t>(t % 30 + 1);
        type.aisleb = static_cast<std::int16_t>((t * 7) % 30 + 1);
        // The header sits at index, so first is the index of the item after it.
        type.first = static_cast<std::int16_t>(index + 1);
        ItemRec header;
        header.kind = ItemKind::TypeHeader;
        header.description = type.description;
        catalogue.Items[static_cast<std::size_t>(index++)] = header;
        while (index < end) {
            ItemRec item;
            item.kind = ItemKind::Item;
            item.description = description(random, index);
            item.abbreviation = type.abbreviation;
            item.aislea = type.aislea;
            item.aisleb = type.aisleb;
            item.unit = static_cast<std::int16_t>(1 + random.next() % 3);
            item.price = static_cast<std::int16_t>(random.next() % 5000 + 10);
            item.price2 = static_cast<std::int16_t>(random.next() % 5000 + 10);
            catalogue.Items[static_cast<std::size_t>(index)] = item;
            type.last = static_cast<std::int16_t>(index++);
        }
        catalogue.Types[static_cast<std::size_t>(t)] = type;
    }
    catalogue.Items[static_cast<std::size_t>(index)] = ItemRec{};
    // LastItem is the index of the closing entry, so the table needs one place more than entries.
    catalogue.LastItem = static_cast<std::int16_t>(index);
    catalogue.LastType = static_cast<std::int16_t>(types - 1);
    catalogue.Units[1] = "each";
    catalogue.Units[2] = "lb";
    catalogue.Units[3] = "dozen";
    catalogue.LastUnit = 3;

    // A fresh file: records left over from an older one would stay behind the new end.
    std::error_code ignored;
    std::filesystem::remove(core.state.DbFile, ignored);
    Database& database = core.database;
    if (const int created = database.DbCtl(DB_CREATE); created != 0)
        return created;
    core.state.header.items = static_cast<std::int16_t>(entries);
    database.Changes("I", 0);
    database.Changes("I", catalogue.LastItem);
    database.Changes("U", catalogue.LastUnit);
    return database.DbCtl(DB_WRITE);
}

std::vector<std::string> benchItemsLines(const Catalogue& catalogue) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(catalogue.LastItem) + 1);
    // The bound is inclusive: 1000 entries give 1001 lines.
    for (int i = 0; i <= catalogue.LastItem; ++i)
        lines.push_back(itemsWindowLine(catalogue, i, "Single List", "***END OF LIST***"));
    return lines;
}

} // namespace grocella::bench
