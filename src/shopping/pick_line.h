#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace grocella {

// A shopping-list entry is one text of PickLineLength characters with its fields at fixed
// places; it is held, saved and printed as it stands.
inline constexpr std::size_t PickLineLength = 88;

// Where a field of the entry lies: its 0-based offset and its width.
struct PickSpan {
    std::size_t offset;
    std::size_t width;
};

namespace PickField {
inline constexpr PickSpan Quantity{0, 6};
inline constexpr PickSpan Description{7, 30};
inline constexpr PickSpan Comment{38, 30};
inline constexpr PickSpan Unit{68, 2};
inline constexpr PickSpan Aisle1{70, 3};
inline constexpr PickSpan Price1{73, 6};
inline constexpr PickSpan Aisle2{79, 3};
inline constexpr PickSpan Price2{82, 6};

// The aisle or price field of market 0 or 1 (CurMarket).
constexpr PickSpan aisle(int market) {
    return market == 1 ? Aisle2 : Aisle1;
}
constexpr PickSpan price(int market) {
    return market == 1 ? Price2 : Price1;
}
} // namespace PickField

// What an entry is built from. Prices are in stored price units.
struct PickEntry {
    std::string quantity;    // trimmed, then padded or cut to the field
    std::string description; // the item's description field as stored
    std::string comment;     // cut to the field
    int unit = 0;            // Units index; 0 no unit
    int aislea = 0;
    int price = 0;
    int aisleb = 0;
    int price2 = 0;
};

// The 88-character line of entry: texts left-aligned and blank-padded, numbers with leading
// zeros. A number wider than its field keeps only its first digits.
std::string buildPickLine(const PickEntry& entry);

// The characters of a field that line holds (fewer, or none, when the line is short).
std::string pickField(std::string_view line, PickSpan span);
// Writes text padded with blanks and cut into the field, lengthening a short line with blanks.
void setPickField(std::string& line, PickSpan span, std::string_view text);

// The leading number of a numeric field (unit, aisle or price), rounded to an integer (an
// exact half to the even one), as an integer field takes it.
int pickNumber(std::string_view line, PickSpan span);

} // namespace grocella
