#pragma once

#include <string>
#include <string_view>

namespace grocella {

// The program's files and the core's texts are in the Windows-1252 character set, one byte a
// character; the desktop and the message library speak UTF-8.
std::string cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 form become "?".
std::string utf8ToCp1252(std::string_view text);

// A control character that no line of a text file holds: below a blank, other than tab,
// carriage return and line feed, or DEL. Binary junk, or the zero bytes a crash can leave.
inline bool isBinaryByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

} // namespace grocella
