// Builds the starter catalogue that a first start puts in the data folder, through the same
// maintenance operations the type and item dialogs use, and writes it as a database file.
//
//   make_starter_catalogue <database file>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/maintenance.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_library.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "platform/text_measure.h"
#include "report/daily_log.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "platform/regional.h"
#include "settings/startup_limits.h"

namespace {

using namespace grocella;

// One row of the table below. The text is held as string_views onto string literals, which live
// for the whole run, so copying rows costs no text copy. Prices are 16-bit, so the highest
// possible is 32767, or 327.67; a larger literal in the braces is a narrowing error and does not
// compile.
struct StarterItem {
    std::string_view description;
    // Must match a name in kUnits exactly, including case and spaces ("half gal"). The match is
    // made at run time by unitIndex, and an unknown name stops the build.
    std::string_view unit;
    std::int16_t price;  // in hundredths, at Acme Mkt
    std::int16_t price2; // at Zed's Market
};

// A store area with its aisle in each market; its items take the same aisles.
struct StarterType {
    std::string_view description;
    // Exactly four characters, such as "PROD"; addType refuses a shorter or longer one.
    std::string_view abbreviation;
    std::int16_t aislea;
    std::int16_t aisleb;
    // The order here becomes the order in the catalogue, because each item is added after the last
    // one.
    std::vector<StarterItem> items;
};

// Taken from the record field itself, so that the check follows the item record if its width
// changes. The same limit is applied to type descriptions in addType.
constexpr std::size_t kDescriptionWidth = decltype(ItemRec::description)::width;

// In the order the item dialog's unit box lists them.
const std::vector<std::string_view> kUnits = {
    "each", "lb",  "oz",  "dozen",  "gallon", "half gal", "quart", "pint", "bunch", "head", "bag",
    "box",  "can", "jar", "bottle", "carton", "pack",     "loaf",  "roll", "tub",   "tube",
};

// clang-format off
const std::vector<StarterType> kTypes = {
    {"Produce", "PROD", 1, 14, {
        {"Bananas", "lb", 59, 55},
        {"Apples, Gala", "lb", 149, 159},
        {"Oranges, Navel", "lb", 129, 119},
        {"Lemons", "each", 69, 75},
        {"Limes", "each", 33, 30},
        {"Grapes, Red Seedless", "lb", 249, 229},
        {"Strawberries, 1 lb", "box", 399, 379},
        {"Blueberries", "pint", 349, 369},
        {"Potatoes, Russet 5 lb", "bag", 399, 379},
        {"Onions, Yellow", "lb", 99, 109},
        {"Carrots, 2 lb", "bag", 179, 169},
        {"Celery", "bunch", 179, 189},
        {"Lettuce, Romaine", "head", 199, 189},
        {"Tomatoes, Roma", "lb", 149, 139},
        {"Cucumbers", "each", 79, 69},
        {"Bell Peppers, Green", "each", 99, 109},
        {"Broccoli Crowns", "lb", 199, 179},
        {"Avocados", "each", 125, 139},
    }},
    {"Bakery", "BAKE", 2, 13, {
        {"Bread, White", "loaf", 249, 229},
        {"Bread, Whole Wheat", "loaf", 329, 349},
        {"Bagels, Plain", "pack", 379, 359},
        {"Hamburger Buns", "pack", 269, 249},
        {"Hot Dog Buns", "pack", 269, 279},
        {"English Muffins", "pack", 299, 319},
        {"Flour Tortillas", "pack", 289, 269},
        {"Croissants", "pack", 499, 479},
        {"Dinner Rolls", "pack", 349, 329},
    }},
    {"Deli", "DELI", 3, 12, {
        {"Ham, Sliced", "lb", 699, 649},
        {"Turkey Breast, Sliced", "lb", 899, 849},
        {"Roast Beef, Sliced", "lb", 1099, 1049},
        {"Salami, Genoa", "lb", 899, 949},
        {"Provolone, Sliced", "lb", 699, 729},
        {"Potato Salad", "lb", 399, 379},
        {"Rotisserie Chicken", "each", 699, 649},
        {"Hummus", "tub", 399, 379},
        {"Olives, Olive Bar", "oz", 62, 59},
    }},
    {"Meat & Poultry", "MEAT", 4, 11, {
        {"Ground Beef 80/20", "lb", 499, 479},
        {"Chicken Breast, Boneless", "lb", 399, 379},
        {"Chicken Thighs", "lb", 249, 229},
        {"Chicken, Whole", "lb", 169, 159},
        {"Pork Chops", "lb", 399, 419},
        {"Bacon", "pack", 699, 649},
        {"Sirloin Steak", "lb", 999, 1049},
        {"Italian Sausage", "pack", 549, 529},
        {"Hot Dogs", "pack", 399, 379},
        {"Ground Turkey", "lb", 549, 529},
    }},
    {"Seafood", "SEAF", 5, 11, {
        {"Salmon Fillet", "lb", 1199, 1099},
        {"Shrimp, Large Raw", "lb", 1099, 1049},
        {"Tilapia Fillets", "lb", 699, 649},
        {"Cod Fillets", "lb", 999, 1049},
        {"Tuna Steaks", "lb", 1299, 1349},
    }},
    {"Dairy", "DAIR", 18, 2, {
        {"Milk, Whole", "gallon", 399, 379},
        {"Milk, 2%", "gallon", 389, 369},
        {"Milk, Skim", "half gal", 249, 239},
        {"Half and Half", "quart", 299, 319},
        {"Heavy Cream", "pint", 349, 329},
        {"Butter, Salted", "box", 449, 479},
        {"Eggs, Large", "dozen", 299, 279},
        {"Yogurt, Greek Plain", "tub", 549, 529},
        {"Yogurt, Strawberry", "each", 109, 99},
        {"Sour Cream", "tub", 229, 249},
        {"Cottage Cheese", "tub", 349, 329},
        {"Cream Cheese", "box", 249, 229},
        {"Orange Juice", "carton", 399, 379},
        {"Almond Milk", "half gal", 349, 329},
    }},
    {"Cheese", "CHEE", 17, 2, {
        {"Cheddar, Sharp", "pack", 399, 379},
        {"Mozzarella, Shredded", "bag", 349, 329},
        {"Swiss, Sliced", "pack", 429, 449},
        {"American Cheese Slices", "pack", 329, 299},
        {"Parmesan, Grated", "jar", 449, 429},
        {"Monterey Jack", "pack", 399, 419},
        {"Feta Crumbles", "tub", 399, 379},
        {"String Cheese", "pack", 549, 529},
    }},
    {"Frozen Foods", "FROZ", 16, 3, {
        {"Frozen Pizza", "each", 599, 549},
        {"Ice Cream, Vanilla", "carton", 499, 459},
        {"Frozen Peas", "bag", 169, 159},
        {"Frozen Corn", "bag", 169, 179},
        {"Frozen Broccoli", "bag", 199, 189},
        {"French Fries", "bag", 349, 329},
        {"Frozen Waffles", "box", 299, 279},
        {"Fish Sticks", "box", 549, 569},
        {"Frozen Lasagna", "box", 899, 849},
        {"Chicken Nuggets", "bag", 799, 749},
    }},
    {"Breakfast & Cereal", "CERE", 6, 4, {
        {"Corn Flakes", "box", 399, 379},
        {"Oat Rings Cereal", "box", 449, 429},
        {"Raisin Bran", "box", 429, 449},
        {"Granola", "bag", 499, 479},
        {"Oats, Old Fashioned", "box", 399, 379},
        {"Instant Oatmeal", "box", 349, 329},
        {"Pancake Mix", "box", 299, 279},
        {"Maple Syrup", "bottle", 899, 849},
        {"Granola Bars", "box", 399, 379},
        {"Toaster Pastries", "box", 349, 369},
    }},
    {"Canned Goods", "CANS", 7, 5, {
        {"Tomatoes, Diced", "can", 129, 119},
        {"Tomato Sauce", "can", 89, 79},
        {"Tomato Paste", "can", 99, 109},
        {"Black Beans", "can", 109, 99},
        {"Kidney Beans", "can", 109, 119},
        {"Chickpeas", "can", 119, 109},
        {"Corn, Whole Kernel", "can", 109, 99},
        {"Green Beans, Cut", "can", 109, 119},
        {"Chicken Noodle Soup", "can", 149, 139},
        {"Tomato Soup", "can", 129, 119},
        {"Tuna, Chunk Light", "can", 129, 119},
        {"Chicken Broth", "carton", 249, 229},
        {"Peaches, Sliced", "can", 199, 189},
    }},
    {"Pasta, Rice & Beans", "PAST", 7, 6, {
        {"Spaghetti", "box", 149, 139},
        {"Penne", "box", 149, 159},
        {"Elbow Macaroni", "box", 139, 129},
        {"Egg Noodles", "bag", 229, 249},
        {"Lasagna Noodles", "box", 229, 219},
        {"Macaroni and Cheese", "box", 119, 109},
        {"Rice, Long Grain White", "bag", 299, 279},
        {"Rice, Brown", "bag", 329, 349},
        {"Lentils, Dried", "bag", 199, 189},
        {"Pinto Beans, Dried", "bag", 189, 179},
        {"Pasta Sauce, Marinara", "jar", 349, 329},
    }},
    {"Baking Supplies", "BAKS", 8, 6, {
        {"Flour, All-Purpose", "bag", 349, 329},
        {"Sugar, Granulated", "bag", 399, 379},
        {"Brown Sugar", "bag", 249, 229},
        {"Powdered Sugar", "bag", 249, 269},
        {"Baking Soda", "box", 119, 109},
        {"Baking Powder", "can", 299, 279},
        {"Vanilla Extract", "bottle", 799, 849},
        {"Chocolate Chips", "bag", 399, 379},
        {"Vegetable Oil", "bottle", 449, 429},
        {"Olive Oil, Extra Virgin", "bottle", 899, 849},
        {"Cooking Spray", "can", 349, 329},
        {"Cake Mix, Yellow", "box", 199, 179},
    }},
    {"Condiments & Sauces", "COND", 9, 7, {
        {"Ketchup", "bottle", 299, 279},
        {"Mustard, Yellow", "bottle", 149, 139},
        {"Mayonnaise", "jar", 449, 429},
        {"Dill Pickles", "jar", 329, 349},
        {"Barbecue Sauce", "bottle", 249, 229},
        {"Hot Sauce", "bottle", 199, 189},
        {"Soy Sauce", "bottle", 279, 299},
        {"Ranch Dressing", "bottle", 349, 329},
        {"Italian Dressing", "bottle", 299, 279},
        {"Salsa, Medium", "jar", 349, 329},
        {"Peanut Butter, Creamy", "jar", 299, 279},
        {"Strawberry Jam", "jar", 349, 369},
        {"Honey", "bottle", 599, 569},
    }},
    {"Spices & Seasonings", "SPIC", 8, 7, {
        {"Salt, Iodized", "box", 119, 109},
        {"Black Pepper, Ground", "jar", 499, 479},
        {"Garlic Powder", "jar", 299, 279},
        {"Onion Powder", "jar", 299, 319},
        {"Chili Powder", "jar", 249, 229},
        {"Cinnamon, Ground", "jar", 349, 329},
        {"Paprika", "jar", 299, 279},
        {"Italian Seasoning", "jar", 279, 299},
        {"Taco Seasoning", "pack", 129, 119},
    }},
    {"Snacks & Chips", "SNAK", 10, 8, {
        {"Potato Chips", "bag", 449, 429},
        {"Tortilla Chips", "bag", 399, 379},
        {"Pretzels", "bag", 349, 329},
        {"Microwave Popcorn", "box", 399, 419},
        {"Saltine Crackers", "box", 299, 279},
        {"Cheese Crackers", "box", 379, 359},
        {"Graham Crackers", "box", 399, 379},
        {"Sandwich Cookies", "pack", 429, 399},
        {"Chocolate Chip Cookies", "pack", 399, 379},
        {"Mixed Nuts", "can", 699, 649},
        {"Trail Mix", "bag", 499, 479},
        {"Walnuts, Bulk", "oz", 69, 72},
    }},
    {"Beverages", "BEVS", 11, 9, {
        {"Bottled Water, 24 Pack", "pack", 499, 449},
        {"Cola, 12 Pack", "pack", 699, 649},
        {"Lemon-Lime Soda, 2 Liter", "bottle", 229, 199},
        {"Ginger Ale, 2 Liter", "bottle", 229, 249},
        {"Sparkling Water, 8 Pack", "pack", 499, 479},
        {"Apple Juice", "bottle", 349, 329},
        {"Cranberry Juice", "bottle", 349, 369},
        {"Lemonade", "carton", 299, 279},
        {"Sports Drink", "bottle", 179, 169},
        {"Iced Tea, Sweetened", "gallon", 329, 299},
    }},
    {"Coffee & Tea", "COFF", 6, 9, {
        {"Ground Coffee, Medium Roast", "bag", 899, 849},
        {"Whole Bean Coffee", "bag", 1099, 1149},
        {"Instant Coffee", "jar", 699, 649},
        {"Coffee Filters", "pack", 249, 229},
        {"Tea Bags, Black", "box", 349, 329},
        {"Tea Bags, Green", "box", 399, 379},
        {"Tea Bags, Herbal", "box", 379, 399},
        {"Hot Cocoa Mix", "box", 349, 329},
        {"Coffee Creamer, Powdered", "jar", 349, 329},
    }},
    {"International Foods", "INTL", 9, 5, {
        {"Taco Shells", "box", 249, 229},
        {"Refried Beans", "can", 149, 139},
        {"Enchilada Sauce", "can", 229, 249},
        {"Salsa Verde", "jar", 349, 329},
        {"Coconut Milk", "can", 249, 229},
        {"Ramen Noodles", "pack", 299, 279},
        {"Teriyaki Sauce", "bottle", 349, 369},
        {"Rice Noodles", "box", 299, 279},
        {"Green Chiles, Diced", "can", 149, 139},
    }},
    {"Paper Goods", "PAPR", 12, 10, {
        {"Paper Towels, 6 Rolls", "pack", 1199, 1149},
        {"Toilet Paper, 12 Rolls", "pack", 1299, 1249},
        {"Facial Tissues", "box", 229, 199},
        {"Paper Plates", "pack", 449, 429},
        {"Paper Napkins", "pack", 349, 329},
        {"Aluminum Foil", "roll", 499, 479},
        {"Plastic Wrap", "roll", 399, 379},
        {"Sandwich Bags", "box", 349, 329},
        {"Freezer Bags, Gallon", "box", 499, 479},
        {"Trash Bags, 13 Gallon", "box", 1099, 1049},
    }},
    {"Cleaning Supplies", "CLEA", 13, 10, {
        {"Dish Soap", "bottle", 299, 279},
        {"Dishwasher Detergent", "box", 899, 849},
        {"Laundry Detergent", "bottle", 1199, 1149},
        {"Fabric Softener", "bottle", 699, 729},
        {"Bleach", "bottle", 449, 429},
        {"All-Purpose Cleaner", "bottle", 399, 379},
        {"Glass Cleaner", "bottle", 379, 399},
        {"Sponges", "pack", 349, 329},
        {"Disinfecting Wipes", "pack", 499, 479},
    }},
    {"Health & Beauty", "HLTH", 14, 15, {
        {"Toothpaste", "tube", 349, 329},
        {"Toothbrushes", "pack", 399, 379},
        {"Shampoo", "bottle", 599, 569},
        {"Conditioner", "bottle", 599, 629},
        {"Bar Soap", "pack", 499, 479},
        {"Body Wash", "bottle", 699, 649},
        {"Deodorant", "each", 499, 479},
        {"Ibuprofen Tablets", "bottle", 899, 849},
        {"Adhesive Bandages", "box", 449, 429},
        {"Cotton Swabs", "box", 299, 279},
        {"Hand Lotion", "bottle", 699, 729},
    }},
    {"Baby Care", "BABY", 15, 15, {
        {"Diapers, Size 3", "pack", 2499, 2399},
        {"Baby Wipes", "pack", 349, 329},
        {"Baby Food, Carrots", "jar", 129, 119},
        {"Baby Food, Applesauce", "jar", 129, 139},
        {"Infant Formula", "can", 2999, 2899},
        {"Baby Oatmeal Cereal", "box", 399, 379},
    }},
    {"Pet Supplies", "PETS", 13, 16, {
        {"Dry Dog Food", "bag", 1599, 1499},
        {"Canned Dog Food", "can", 149, 139},
        {"Dry Cat Food", "bag", 1299, 1249},
        {"Canned Cat Food", "can", 99, 89},
        {"Cat Litter, Clumping", "bag", 1199, 1149},
        {"Dog Treats", "bag", 599, 569},
    }},
};
// clang-format on

// A run without windows: notices and questions go to the error output.
class ConsolePrompts final : public Prompts {
public:
    // Prints only the text and drops the other two arguments. It returns at once, so the run never
    // waits for a person, and a caller that asks a question gets Ok whatever the choices were.
    int messageBox(const std::string& text, int, const std::string&) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        return MsgAnswer::Ok;
    }
    // Returns false without touching the caller's string or reading any input, so no value can be
    // entered during a run.
    bool inputBox(const InputRequest&, std::string&) override { return false; }
};

// The catalogue with its database and maintenance, wired as the program wires them.
struct Builder {
    // The body runs after all the members below have been constructed, so the limits already hold
    // their defaults and the catalogue exists when it is sized. Nothing is read or written on disk
    // here; that is left to build().
    explicit Builder(const std::string& path) {
        // Sizes the tables from the start-up limits before anything is added. addUnit, addType and
        // addItem later compare against the resulting MaxItems, MaxTypes and MaxUnits. The casts
        // need limits that fit in 16 bits.
        catalogue.allocate(static_cast<std::int16_t>(limits.MaxItems),
                           static_cast<std::int16_t>(limits.MaxTypes),
                           static_cast<std::int16_t>(limits.MaxUnits));
        // The order has to agree with the price fields: the first name goes with price and the
        // second with price2. Swapping the names alone would give each market the other's prices.
        catalogue.MarketNames = {"Acme Mkt", "Zed's Market"};
        // Both names get the same path, so the state refers to one file throughout. build()
        // removes and recreates the file named by DbFile.
        state.DbFile = path;
        state.DbLoadFile = path;
    }

    // Always returns false, so that a check can report and leave in one statement with "return
    // fail(...)". The false passes up through build() to main, which turns it into the exit
    // status.
    bool fail(const std::string& text) {
        std::fprintf(stderr, "make_starter_catalogue: %s\n", text.c_str());
        return false;
    }

    // A unit as the item dialog adds one.
    bool addUnit(std::string_view name) {
        // LastUnit is the index of the last unit in use and slots are counted from 1, so LastUnit
        // equal to MaxUnits means that the table is full. Both checks come before the increment,
        // so a refused unit leaves the catalogue as it was. A name that exactly fills the field is
        // accepted.
        if (catalogue.LastUnit >= catalogue.MaxUnits || name.size() > UnitName::width)
            return fail("unit '" + std::string(name) + "' does not fit");
        ++catalogue.LastUnit;
        catalogue.Units[static_cast<std::size_t>(catalogue.LastUnit)] = name;
        // The number passed is the new unit's own index, so the increment and the assignment have
        // to come first.
        database.Changes("U", catalogue.LastUnit);
        return true;
    }

    // Finds a unit by a linear search from slot 1, which leaves 0 free to mean "not found". If the
    // same name were listed twice, the lower index would win. With units numbered from 1 in kUnits
    // order, "lb" gives 2 and "dozen" gives 4.
    std::int16_t unitIndex(std::string_view name) const {
        // The stored names are fixed-width fields, so each is trimmed before the comparison;
        // padding would otherwise keep a short name such as "oz" from matching.
        for (int k = 1; k <= catalogue.LastUnit; ++k)
            if (catalogue.Units[static_cast<std::size_t>(k)].trimmed() == name)
                return static_cast<std::int16_t>(k);
        return 0;
    }

    // A type after the last one, as the type dialog adds it.
    bool addType(const StarterType& entry) {
        // A type needs room in both tables, because it also takes up a slot in the item numbering:
        // the totals printed at the end of build() subtract the types from LastItem. Testing only
        // MaxTypes could let a type in when the item table is already full.
        if (catalogue.LastType >= catalogue.MaxTypes || catalogue.LastItem >= catalogue.MaxItems)
            return fail("no room for type '" + std::string(entry.description) + "'");
        if (entry.description.size() > kDescriptionWidth || entry.abbreviation.size() != 4)
            return fail("type '" + std::string(entry.description) + "' does not fit its fields");
        // Points one past the last type, which is the new type's place. addItem later reads
        // Types[CurType] to find the type it is filling, so CurType must stay on this type until
        // all its items are in.
        catalogue.CurType = static_cast<std::int16_t>(catalogue.LastType + 1);
        // Places the new type behind everything already in the item table, so the catalogue keeps
        // the order of kTypes.
        catalogue.CurItem = catalogue.LastItem;
        TypeRec& work = maintenance.WorkType;
        // The work record is shared between calls, and addItem leaves a copy of the previous type
        // in it. Clearing it first keeps any field not set below from carrying over into the new
        // type.
        work = TypeRec{};
        work.description = entry.description;
        work.abbreviation = entry.abbreviation;
        work.aislea = entry.aislea;
        work.aisleb = entry.aisleb;
        // The work record and the current positions are this call's input, so they must be
        // complete before it is made.
        maintenance.MaintType(MI_ADD);
        return true;
    }

    // An item after the last one of the type just added, in that type's aisles.
    bool addItem(const StarterItem& entry) {
        const std::string name(entry.description);
        // Checked again for each item, since every item and every type added before it has used up
        // a slot.
        if (catalogue.LastItem >= catalogue.MaxItems)
            return fail("no room for item '" + name + "'");
        if (entry.description.size() > kDescriptionWidth)
            return fail("item '" + name + "' is longer than its field");
        // The record stores the unit's index and not its name, so the units must already be in the
        // catalogue. It also means that reordering kUnits changes the numbers written for the
        // items, though not the names they lead to.
        const std::int16_t unit = unitIndex(entry.unit);
        if (unit == 0)
            return fail("item '" + name + "' has the unknown unit '" + std::string(entry.unit) +
                        "'");
        // Both markets need a price above zero; an item sold in only one of them cannot be
        // expressed in the table. Like the checks before it, this runs before any work record is
        // changed.
        if (entry.price <= 0 || entry.price2 <= 0)
            return fail("item '" + name + "' has no price");
        // The type is read back from the catalogue and not from the table row, so the item takes
        // the aisles as they were stored. This relies on CurType still naming the type that
        // addType has just added.
        const TypeRec& own = catalogue.Types[static_cast<std::size_t>(catalogue.CurType)];
        // Moves the position to the current end before each add. LastItem grows as items go in, so
        // a value kept from the previous item would not be relied on to still be the end.
        catalogue.CurItem = catalogue.LastItem;
        // The item operation is given the owning type next to the item, so both work records
        // describe the same type. The reference "own" points into the catalogue and stays valid
        // for the aisles below.
        maintenance.WorkType = own;
        ItemRec& work = maintenance.WorkItem;
        // Starts from an empty record, so that fields the starter table does not supply keep their
        // defaults and take nothing from the item before.
        work = ItemRec{};
        work.description = entry.description;
        work.aislea = own.aislea;
        work.aisleb = own.aisleb;
        work.unit = unit;
        work.price = entry.price;
        work.price2 = entry.price2;
        maintenance.MaintItem(MI_ADD);
        return true;
    }

    // Runs the whole job in a fixed order: create the file, add the units, add each type followed
    // directly by its items, then write. Units come first because addItem looks them up, and items
    // follow their type because they are filed under CurType. The first failure ends the build
    // with its message already printed, before the final write is reached.
    bool build() {
        // A header-only file to start from: records left over from an older file would stay
        // behind the new catalogue's end.
        std::error_code ignored;
        // A file that is not there is no error for remove, and the error_code overload does not
        // throw if the removal fails for another reason. The result is not looked at; DB_CREATE
        // below decides whether the build goes on.
        std::filesystem::remove(state.DbFile, ignored);
        // DbCtl returns 0 on success, and any other value is shown in the message as the error
        // number.
        if (const int created = database.DbCtl(DB_CREATE); created != 0)
            return fail("cannot create " + state.DbFile + " (error " + std::to_string(created) +
                        ")");
        for (std::string_view unit : kUnits)
            if (!addUnit(unit))
                return false;
        // Each type is finished before the next one starts, since addType moves CurType on and
        // later items would then go to the new type.
        for (const StarterType& type : kTypes) {
            if (!addType(type))
                return false;
            for (const StarterItem& item : type.items)
                if (!addItem(item))
                    return false;
        }
        // Comes after the last item, so that the write covers the finished catalogue. A failure
        // here still makes the run fail, even though every entry was accepted.
        if (const int written = database.DbCtl(DB_WRITE); written != 0)
            return fail("cannot write " + state.DbFile + " (error " + std::to_string(written) +
                        ")");
        // LastType counts from 0, so the number of types is LastType + 1. LastItem counts types
        // and items together, so the types are taken off again: with this table, 23 types and 233
        // items, LastType ends at 22 and LastItem at 256, and 256 - 22 - 1 gives 233.
        std::printf("%s: %d types, %d items, %d units\n", state.DbFile.c_str(),
                    catalogue.LastType + 1, catalogue.LastItem - catalogue.LastType - 1,
                    catalogue.LastUnit);
        return true;
    }

    // Members are constructed in the order they are declared, and many of them are handed earlier
    // ones. Files and clock therefore stand before the log, the log before the reporter, and the
    // database before the maintenance. Moving a member below one that uses it would pass on an
    // object that does not exist yet.
    PosixFileSystem files;
    // A fixed stamp, so that the file changes only when the table does.
    FixedClock clock{DateTime{2026, 12, 1, 9, 0, 0, 2}};
    ConsolePrompts prompts;
    // Sound events still pass through the usual interface, but nothing is played during a run.
    SilentSound sound;
    SoundEvents sounds{sound};
    ProgramFlags flags;
    DailyLog log{files, clock};
    Regional regional;
    MessageLibrary library;
    Reporter reporter{prompts, sounds, flags, log, clock, regional, library};
    // Used twice: the constructor sizes the catalogue from it, and the maintenance receives the
    // same object, so both work with the same limits.
    StartupLimits limits;
    Catalogue catalogue;
    DbState state;
    // Stands in for measuring with a real font, which would need a display. Together with the
    // pointer below, it lets the database be constructed without any window.
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    Database database{catalogue, state, reporter, sounds, files, clock, measure, pointer};
    Maintenance maintenance{catalogue, database, state, reporter, sounds,
                            files,     pointer,  flags, limits,   regional};
};

} // namespace

// The exit status tells a calling script what happened: 0 when the file was written, 1 when the
// build failed, and 2 when the arguments were wrong. In the last case no Builder is made, so no
// file is touched.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_starter_catalogue <database file>\n");
        return 2;
    }
    Builder builder(argv[1]);
    return builder.build() ? 0 : 1;
}
