#pragma once

#include <cstdint>
#include <string>

namespace grocella {

// The text of the print file as it is written line by line, with the positioning of a
// sequential text file: columns count from 1, lines end with carriage return and line feed.
class PrintText {
public:
    // Writes spaces up to column (the next text starts there); when the line is already beyond
    // it, the line ends and the next one is filled up to the column.
    void tab(int column);
    // Moves to the start of the next print zone (columns 1, 15, 29 ...).
    void nextZone();
    void write(const std::string& text);
    // A number as a number: its sign (a space when not negative), its digits, one space.
    void writeNumber(std::int64_t number);
    void endLine();

    const std::string& bytes() const { return m_bytes; }
    void clear();

private:
    std::string m_bytes;
    int m_column = 1; // where the next character goes
};

} // namespace grocella
