/*
 * Builds text in memory and tracks the column of the next character, so that tabs and zones can be
 * padded with blanks.
 */
#include "printing/print_text.h"

#include <algorithm>

#include "platform/number_format.h"

namespace grocella {

namespace {
constexpr int ZoneWidth = 14;
} // namespace

void PrintText::tab(int column) {
    column = std::max(column, 1);
    if (m_column > column)
        endLine();
    m_bytes.append(static_cast<std::size_t>(column - m_column), ' ');
    m_column = column;
}

void PrintText::nextZone() {
    // Column 16 gives (15 / 14 + 1) * 14 + 1 = 29; a zone start such as 15 also moves on, to 29.
    tab(((m_column - 1) / ZoneWidth + 1) * ZoneWidth + 1);
}

void PrintText::write(const std::string& text) {
    m_bytes += text;
    // Each byte counts as one column, so line ends must go through endLine to reset the count.
    m_column += static_cast<int>(text.size());
}

void PrintText::writeNumber(std::int64_t number) {
    write(leadingSpace(number) + " ");
}

void PrintText::endLine() {
    m_bytes += "\r\n";
    m_column = 1;
}

void PrintText::clear() {
    m_bytes.clear();
    m_column = 1;
}

} // namespace grocella
