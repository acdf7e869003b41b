#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_errors.h"

namespace grocella {

namespace {

// Owns the descriptor and closes it when destroyed; a copy would close it a second time, so
// copying is deleted.
class PosixAppendFile final : public AppendFile {
public:
    explicit PosixAppendFile(int fd) : m_fd(fd) {}
    ~PosixAppendFile() override { ::close(m_fd); }
    PosixAppendFile(const PosixAppendFile&) = delete;
    PosixAppendFile& operator=(const PosixAppendFile&) = delete;

    // A single write may take only part of the bytes, so the rest is offered again, also after an
    // interrupting signal. On an error the bytes already written stay in the file.
    int write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return fileErrorFromErrno(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return 0;
    }

private:
    int m_fd;
};

// An flock on an open file: released when the descriptor closes, also when the process dies.
class PosixFileLock final : public FileLock {
public:
    // Takes over a descriptor that is already locked; the lock lasts as long as this object.
    explicit PosixFileLock(int fd) : m_fd(fd) {}
    ~PosixFileLock() override { ::close(m_fd); }
    PosixFileLock(const PosixFileLock&) = delete;
    PosixFileLock& operator=(const PosixFileLock&) = delete;

private:
    int m_fd;
};

// Gives "." for "a.txt", "/" for "/a.txt" and "/x" for "/x/a.txt".
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename or link is durable only once the folder itself is on disk.
void syncFolder(const std::string& folder) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

// Link errors that say only that this folder cannot hold a second name for a file.
bool linksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EXDEV ||
           error == EMLINK || error == ENOSYS;
}

// Leaves the descriptor open on success and on failure; closing it is up to the caller.
int writeAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Whether the name still belongs to the open file.
bool stillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Makes the temporary file of a save of path and locks it, so that a clean-up of left-over
// temporaries (by this program or another copy of it) leaves it alone. A clean-up that took
// the new file in the moment before the lock is noticed, and another one is made. The name
// goes to temporary; -1 with errno set on failure. Where the file system has no locks the file
// stays unlocked, and a clean-up cannot lock it either.
int makeLockedTemporary(const std::string& path, std::string& temporary) {
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        temporary = path + std::string(kTemporaryMark) + "XXXXXX";
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX) != 0 || stillNamed(fd, temporary) || attempt == kAttempts)
            return fd;
        ::close(fd);
    }
}

// Keeps the lock of a save's temporary file after the save has closed its own descriptor, up
// to the rename: a duplicate descriptor shares the lock.
class HeldLock {
public:
    explicit HeldLock(int fd) : m_fd(::dup(fd)) {}
    ~HeldLock() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int m_fd;
};

} // namespace

// On failure bytes is left empty, never partly filled.
int PosixFileSystem::readAll(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    struct stat info {};
    // Opening a folder for reading succeeds, so folders have to be refused here.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return FileErr::PathFileAccess;
    }
    // Read straight into the text, sized for the file; a file without a size, or one that
    // grew meanwhile, is read on in chunks.
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
    std::size_t size = 0;
    char chunk[4096];
    for (;;) {
        // Once the sized part is full, reading goes through chunk, since a read of zero bytes
        // would look like the end of the file. A 10-byte file takes one read of 10 and one into
        // chunk that returns 0.
        const bool full = size == bytes.size();
        const ssize_t got = full ? ::read(fd, chunk, sizeof chunk)
                                 : ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Converted before close, which may change errno.
            const int error = fileErrorFromErrno(errno);
            ::close(fd);
            bytes.clear();
            return error;
        }
        if (got == 0)
            break;
        if (full)
            bytes.append(chunk, static_cast<std::size_t>(got));
        size += static_cast<std::size_t>(got);
    }
    // Cuts off the unused end when the file turned out shorter than fstat said.
    bytes.resize(size);
    ::close(fd);
    return 0;
}

int PosixFileSystem::saveAll(const std::string& path, std::string_view bytes) {
    const std::string folder = folderOf(path);
    std::string temporary;
    int error = beforeSaveStep();
    int fd = -1;
    if (error == 0) {
        fd = makeLockedTemporary(path, temporary);
        if (fd < 0)
            return fileErrorFromErrno(errno);
        // The new file keeps the permissions of the one it replaces, or gets those of an
        // ordinary new file.
        struct stat old {};
        if (::stat(path.c_str(), &old) == 0) {
            ::fchmod(fd, old.st_mode & 07777);
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            ::fchmod(fd, 0666 & ~mask);
        }
    } else {
        return error;
    }
    const HeldLock lock(fd);

    if ((error = beforeSaveStep()) == 0)
        error = writeAllBytes(fd, bytes);
    if (error == 0 && (error = beforeSaveStep()) == 0 && ::fsync(fd) != 0)
        error = fileErrorFromErrno(errno);
    if (::close(fd) != 0 && error == 0)
        error = fileErrorFromErrno(errno);
    if (error == 0 && (error = beforeSaveStep()) == 0 &&
        ::rename(temporary.c_str(), path.c_str()) != 0)
        error = fileErrorFromErrno(errno);
    if (error != 0) {
        if (cleansUpAfterFailure())
            ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(folder);
    return 0;
}

int PosixFileSystem::checkSave(const std::string& path) {
    if (const int error = beforeSaveStep(); error != 0)
        return error;
    // The save's rename cannot replace a folder.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return fileErrorFromErrno(EISDIR);
    std::string temporary = path + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    return 0;
}

// True for regular files only, also when reached through a symbolic link; a folder or a failed
// stat gives false.
bool PosixFileSystem::exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int PosixFileSystem::makeFolders(const std::string& path) {
    // Made from the top down; the folder holding each new one is synced after it is made.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (!folder.empty() && folder.back() != '/') {
            if (::mkdir(folder.c_str(), 0777) == 0) {
                syncFolder(folderOf(folder));
            } else if (errno != EEXIST) {
                return fileErrorFromErrno(errno);
            } else if (struct stat info{};
                       ::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                return FileErr::PathFileAccess;
            }
        }
        if (end == std::string::npos)
            return 0;
    }
}

// size is written only on success.
int PosixFileSystem::fileSize(const std::string& path, std::uint64_t& size) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return fileErrorFromErrno(errno);
    if (S_ISDIR(info.st_mode))
        return FileErr::PathFileAccess;
    size = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (const int error = beforeSaveStep(); error != 0)
        return error;
    if (::rename(from.c_str(), to.c_str()) != 0)
        return fileErrorFromErrno(errno);
    syncFolder(folderOf(to));
    return 0;
}

// After a successful link both names share one file. A later saveAll of path renames a new file
// into place, so newPath keeps the old contents; bytes appended through either name would show in
// both.
int PosixFileSystem::linkOrCopy(const std::string& path, const std::string& newPath) {
    // The link is made under a temporary name and renamed over newPath, so that newPath is
    // replaced in one step. mkstemp finds the free name; the link needs it to be free again.
    std::string temporary = newPath + std::string(kTemporaryMark) + "XXXXXX";
    int error = beforeSaveStep();
    if (error != 0)
        return error;
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::close(fd);
    ::unlink(temporary.c_str());
    if (::link(path.c_str(), temporary.c_str()) != 0) {
        const int linkErrno = errno;
        // Other errors, such as a missing source, would stop a copy too and are reported directly.
        if (!linksUnsupported(linkErrno))
            return fileErrorFromErrno(linkErrno);
        std::string bytes;
        if ((error = readAll(path, bytes)) != 0)
            return error;
        // saveAll picks its own temporary name and asks beforeSaveStep four more times, so the
        // copy takes five steps where a link takes two.
        return saveAll(newPath, bytes);
    }
    if ((error = beforeSaveStep()) == 0 && ::rename(temporary.c_str(), newPath.c_str()) != 0)
        error = fileErrorFromErrno(errno);
    if (error != 0) {
        if (cleansUpAfterFailure())
            ::unlink(temporary.c_str());
        return error;
    }
    syncFolder(folderOf(newPath));
    return 0;
}

std::unique_ptr<AppendFile> PosixFileSystem::openAppend(const std::string& path, int& error) {
    // With O_APPEND each write lands at the current end of the file, even if another process has
    // added to it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = fileErrorFromErrno(errno);
        return nullptr;
    }
    error = 0;
    return std::make_unique<PosixAppendFile>(fd);
}

// Gives bare names without the folder, in the order the system returns them. Folders are left out,
// and so are symbolic links, because lstat does not follow them.
int PosixFileSystem::listFiles(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return fileErrorFromErrno(errno);
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        // An entry that vanished since readdir fails lstat and is passed over.
        if (::lstat((prefix + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return 0;
}

int PosixFileSystem::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0)
        return fileErrorFromErrno(errno);
    return 0;
}

int PosixFileSystem::removeUnlessLocked(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    int error = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        error = errno == EWOULDBLOCK ? FileErr::PermissionDenied : fileErrorFromErrno(errno);
    else if (!stillNamed(fd, path)) // the name went to another file since it was opened
        error = FileErr::NotFound;
    else if (::unlink(path.c_str()) != 0)
        error = fileErrorFromErrno(errno);
    ::close(fd);
    return error;
}

// Creates the file if needed and never waits: null means that the lock is held elsewhere or that
// the file could not be opened. The caller must keep the returned object for as long as it needs
// the lock.
std::unique_ptr<FileLock> PosixFileSystem::tryLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixFileLock>(fd);
}

// Counts every step and fails the one at which m_stepsLeft reaches 0: with 3, two steps pass and
// the third fails. A count that starts at 0 fails none.
int FaultyFileSystem::beforeSaveStep() {
    ++m_stepCount;
    if (m_stopped)
        return m_error;
    if (m_stepsLeft > 0 && --m_stepsLeft == 0) {
        // With m_killed set, every later step fails too, as if the process had ended; otherwise
        // only this one does, since the count stays at 0.
        m_stopped = m_killed;
        return m_error;
    }
    return 0;
}

} // namespace grocella
