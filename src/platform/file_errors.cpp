/*
 * Translates errno values into the program's error numbers, and those numbers into message texts.
 * Both lookups end in the path/file access error for values they do not list, so a new number
 * needs a case in each to be told apart.
 */
#include "platform/file_errors.h"

#include <cerrno>

namespace grocella {

// Only errno 0 gives 0, so callers can test the result for nonzero. Several causes share a number:
// an exceeded quota and a file too large both count as a full disk.
int fileErrorFromErrno(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return FileErr::None;
    case ENOENT:
        return FileErr::NotFound;
    case ENOTDIR:
        return FileErr::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErr::DiskFull;
    case EIO:
        return FileErr::DeviceIo;
    case EMFILE:
    case ENFILE:
        return FileErr::TooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileErr::PermissionDenied;
    case EBADF:
        return FileErr::BadFileNumber;
    default:
        return FileErr::PathFileAccess;
    }
}

std::string fileErrorText(int number) {
    switch (number) {
    case FileErr::None:
        return {};
    case FileErr::BadFileNumber:
        return "Bad file name or number";
    case FileErr::NotFound:
        return "File not found";
    case FileErr::DeviceIo:
        return "Device I/O error";
    case FileErr::DiskFull:
        return "Disk full";
    case FileErr::TooManyFiles:
        return "Too many files";
    case FileErr::PermissionDenied:
        return "Permission denied";
    case FileErr::PathNotFound:
        return "Path not found";
    default:
        return "Path/File access error";
    }
}

} // namespace grocella
