/*
 * Builds and reads the fixed-width text of a shopping-list entry. buildPickLine starts from a
 * blank line and writes the fields through setPickField, while pickField and pickNumber take a
 * field back out as text or as an integer. The fields have no separators to search for, so reading
 * relies on writing having left the columns in place.
 */
#include "shopping/pick_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_format.h"
#include "platform/trim.h"

namespace grocella {

namespace {

// The mask pads and substr then drops the excess from the right: with width 3, 7 becomes "007" and
// 1234 becomes "123".
std::string zeroPadded(int value, std::size_t width) {
    return formatMask(value, 0, std::string(width, '0')).substr(0, width);
}

} // namespace

std::string buildPickLine(const PickEntry& entry) {
    // Columns 6 and 37 belong to no field and stay blank.
    std::string line(PickLineLength, ' ');
    setPickField(line, PickField::Quantity, trimBlanks(entry.quantity));
    setPickField(line, PickField::Description, entry.description);
    setPickField(line, PickField::Comment, entry.comment);
    setPickField(line, PickField::Unit, zeroPadded(entry.unit, PickField::Unit.width));
    setPickField(line, PickField::Aisle1, zeroPadded(entry.aislea, PickField::Aisle1.width));
    setPickField(line, PickField::Price1, zeroPadded(entry.price, PickField::Price1.width));
    setPickField(line, PickField::Aisle2, zeroPadded(entry.aisleb, PickField::Aisle2.width));
    setPickField(line, PickField::Price2, zeroPadded(entry.price2, PickField::Price2.width));
    return line;
}

std::string pickField(std::string_view line, PickSpan span) {
    // substr would throw for an offset past the end, so a short line is answered here.
    if (span.offset >= line.size())
        return {};
    return std::string(line.substr(span.offset, span.width));
}

void setPickField(std::string& line, PickSpan span, std::string_view text) {
    if (line.size() < span.offset + span.width)
        line.resize(span.offset + span.width, ' ');
    const std::size_t length = std::min(text.size(), span.width);
    // As many characters go in as come out, so later fields do not shift.
    line.replace(span.offset, length, text.substr(0, length));
    std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(span.offset + length),
                span.width - length, ' ');
}

int pickNumber(std::string_view line, PickSpan span) {
    // An exponent can make even a six-character field overflow.
    const double value = std::clamp(std::nearbyint(leadingNumber(pickField(line, span))),
                                    double(std::numeric_limits<int>::min()),
                                    double(std::numeric_limits<int>::max()));
    return static_cast<int>(value);
}

} // namespace grocella
