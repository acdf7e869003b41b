#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "platform/cp1252.h"

namespace grocella {

// The core's Windows-1252 texts at the desktop's boundary.
inline QString fromCp1252(std::string_view text) {
    return QString::fromStdString(cp1252ToUtf8(text));
}

inline std::string toCp1252(const QString& text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace grocella
