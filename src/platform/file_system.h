#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grocella {

// A file opened for appending lines (the daily log).
class AppendFile {
public:
    virtual ~AppendFile() = default;
    // Writes bytes at the end; returns 0 or a file error number.
    virtual int write(std::string_view bytes) = 0;
};

// A lock held on a file for as long as this object lives; other processes that ask for the
// same lock do not get it meanwhile.
class FileLock {
public:
    virtual ~FileLock() = default;
};

// Every file the program reads or writes goes through here. Results are 0 or a file error
// number (see file_errors.h).
// What a save's temporary file adds to the name of the file it replaces, before the six
// characters that make it unique: a mark no one gives a file of their own, so that start-up
// can delete what an interrupted save left without taking a user's "dbase.backup".
inline constexpr std::string_view kTemporaryMark = ".~grocella-";

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Reads the whole file in one pass.
    virtual int readAll(const std::string& path, std::string& bytes) = 0;
    // Replaces the whole file: a temporary file in the same folder, locked while it exists,
    // every write checked, flushed to disk and renamed over the old one. On failure the old
    // file is left as it was.
    virtual int saveAll(const std::string& path, std::string_view bytes) = 0;
    // Whether saveAll could write the file at path now: path is no folder and its folder takes
    // a new file. Makes one of the save's temporary files and removes it again, so that nothing
    // is left; for a file that is put together first and saved at the end.
    virtual int checkSave(const std::string& path) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Makes the folder at path with every missing folder above it; on disk when it returns,
    // each new folder synced into the one that holds it, so that the files later saved there
    // are not lost with it. An existing folder is left as it is.
    virtual int makeFolders(const std::string& path) = 0;
    // The size of a file in bytes.
    virtual int fileSize(const std::string& path, std::uint64_t& size) = 0;
    // Renames a file, replacing any file of the new name; on disk when it returns.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Gives the file at path a second name that keeps its bytes, replacing any file of that
    // name: a hard link, so nothing is copied, or a copy where the folder holds no links. The
    // two names share the bytes, so this serves only files that are never written in place;
    // saveAll replaces a file with a new one and leaves the other name the old bytes. On disk
    // when it returns; the second name is its old file or the new one, never missing.
    virtual int linkOrCopy(const std::string& path, const std::string& newPath) = 0;
    // Opens for appending, creating the file when missing; null with error set on failure.
    virtual std::unique_ptr<AppendFile> openAppend(const std::string& path, int& error) = 0;
    // The names of the regular files in folder (no path, in no particular order).
    virtual int listFiles(const std::string& folder, std::vector<std::string>& names) = 0;
    // Deletes a file.
    virtual int remove(const std::string& path) = 0;
    // Deletes a file unless a running program holds its lock (see tryLock): a save holds the
    // lock of its temporary file from its creation until it is renamed or gone.
    virtual int removeUnlessLocked(const std::string& path) = 0;
    // The lock of the file at path (created when missing), or null when another process holds
    // it or the file cannot be made.
    virtual std::unique_ptr<FileLock> tryLock(const std::string& path) = 0;
};

// The real files of this machine.
class PosixFileSystem : public FileSystem {
public:
    int readAll(const std::string& path, std::string& bytes) override;
    int saveAll(const std::string& path, std::string_view bytes) override;
    int checkSave(const std::string& path) override;
    bool exists(const std::string& path) override;
    int makeFolders(const std::string& path) override;
    int fileSize(const std::string& path, std::uint64_t& size) override;
    int rename(const std::string& from, const std::string& to) override;
    int linkOrCopy(const std::string& path, const std::string& newPath) override;
    std::unique_ptr<AppendFile> openAppend(const std::string& path, int& error) override;
    int listFiles(const std::string& folder, std::vector<std::string>& names) override;
    int remove(const std::string& path) override;
    int removeUnlessLocked(const std::string& path) override;
    std::unique_ptr<FileLock> tryLock(const std::string& path) override;

protected:
    // Called before each low-level step that changes files: of a save (create, write, sync,
    // rename), of a save's check, of a rename, and of a link (link, rename); a non-zero result
    // fails that step with the number. Tests override it to fail or stop midway.
    virtual int beforeSaveStep() { return 0; }
    // Whether a failed save or link removes its temporary file; a test that simulates the
    // program being killed leaves it behind.
    virtual bool cleansUpAfterFailure() const { return true; }
};

// Real files, with saves, renames and links that fail at a chosen low-level step: for the
// tests of write failures.
class FaultyFileSystem final : public PosixFileSystem {
public:
    // Fails the nth step from now (1 = the next) with errorNumber; killed stops the files
    // there as if the program had been: the temporary file stays behind and every later step
    // fails too.
    void failAtSaveStep(int nth, int errorNumber, bool killed = false) {
        m_stepsLeft = nth;
        m_error = errorNumber;
        m_killed = killed;
        m_stopped = false;
    }
    int saveSteps() const { return m_stepCount; }

protected:
    int beforeSaveStep() override;
    bool cleansUpAfterFailure() const override { return !m_killed; }

private:
    int m_stepsLeft = 0;
    int m_error = 0;
    bool m_killed = false;
    bool m_stopped = false;
    int m_stepCount = 0;
};

} // namespace grocella
