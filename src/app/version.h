#pragma once

namespace grocella {

// The program's version: shown in the About window, written into list and catalogue headers,
// printed by --version. The package version in CMakeLists.txt follows it.
inline constexpr char kProgramVersion[] = "1.36";

} // namespace grocella
