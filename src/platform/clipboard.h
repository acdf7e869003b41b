#pragma once

#include <string>

namespace grocella {

// The desktop's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts one piece on the clipboard in two forms, for programs that take plain text and for
    // those that take rich text. Both are Windows-1252 texts; the plain one has carriage
    // return and line feed line ends.
    virtual void putText(const std::string& plain, const std::string& html) = 0;
};

} // namespace grocella
