#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_text.h"

namespace grocella {

// The tag a shopping-list file's first line begins with.
inline constexpr std::string_view SlTag = "SLHDR";
inline constexpr std::size_t SlHeaderLength = 51;

// The header of the current list, the first line of its file. created and createdver belong to
// the list: set when it is started new, taken over when it is fetched, and written back
// unchanged by every save. Stamps are "mmmddyyhhmm", versions the program's version text,
// totals the currency text of TotalMkt1 and TotalMkt2.
struct SlHeaderRec {
    FixedText<5> tag;
    FixedText<11> created;
    FixedText<4> createdver;
    FixedText<11> updated;
    FixedText<4> updatedver;
    FixedText<8> total1;
    FixedText<8> total2;

    // The 51 characters of the header line, without its line end.
    std::string line() const;
    // Takes every field but the tag from a header line by position; a short line leaves blanks.
    void read(std::string_view line);
};

// The lines of a text file: each ends at a line feed, with a carriage return before it
// dropped; text after the last line feed is a line of its own.
std::vector<std::string> splitLines(std::string_view bytes);

// Whether a list file's bytes show damage rather than editing by hand: control characters that
// no text line holds (binary junk, the zero bytes a crash can leave), or a file that stops
// part-way through its last line (text after the last line feed that is neither a whole
// header nor a whole entry). Lines of other lengths with their line ends are a hand-made list.
bool isDamagedList(std::string_view bytes);

// Lines as a file holds them, each ended by carriage return and line feed.
std::string joinLines(const std::vector<std::string>& lines);

} // namespace grocella
