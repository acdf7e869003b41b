#pragma once

#include "platform/regional.h"

#include <string>

class QLocale;

namespace grocella {

// The user's regional conventions from the desktop's locale.
Regional regionalFromLocale(const QLocale& locale);

// Turns a Qt date/time pattern into the program's own: "AP"/"A" become "AMPM", "ap"/"a" stay
// "ap", and the time-zone and millisecond fields are left out.
std::string programDatePattern(const std::string& qtPattern);

} // namespace grocella
