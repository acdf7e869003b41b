#pragma once

#include <string>

namespace grocella {

// File error numbers as the program reports them (53 file not found, 61 disk full, ...).
namespace FileErr {
inline constexpr int None = 0;
inline constexpr int BadFileNumber = 52;
inline constexpr int NotFound = 53;
inline constexpr int DeviceIo = 57;
inline constexpr int DiskFull = 61;
inline constexpr int TooManyFiles = 67;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
} // namespace FileErr

// Maps a C library errno value to the program's file error number.
int fileErrorFromErrno(int errnoValue);

// The message text of a file error number.
std::string fileErrorText(int number);

} // namespace grocella
