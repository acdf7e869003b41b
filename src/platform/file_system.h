#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace grocella {

// A file opened for appending lines (the daily log).
class AppendFile {
public:
    virtual ~AppendFile() = default;
    // Writes bytes at the end; returns 0 or a file error number.
    virtual int write(std::string_view bytes) = 0;
};

// Every file the program reads or writes goes through here. Results are 0 or a file error
// number (see file_errors.h).
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Reads the whole file in one pass.
    virtual int readAll(const std::string& path, std::string& bytes) = 0;
    // Replaces the whole file: a temporary file in the same folder, every write checked,
    // flushed to disk and renamed over the old one. On failure the old file is left as it was.
    virtual int saveAll(const std::string& path, std::string_view bytes) = 0;
    virtual bool exists(const std::string& path) = 0;
    // Opens for appending, creating the file when missing; null with error set on failure.
    virtual std::unique_ptr<AppendFile> openAppend(const std::string& path, int& error) = 0;
};

// The real files of this machine.
class PosixFileSystem : public FileSystem {
public:
    int readAll(const std::string& path, std::string& bytes) override;
    int saveAll(const std::string& path, std::string_view bytes) override;
    bool exists(const std::string& path) override;
    std::unique_ptr<AppendFile> openAppend(const std::string& path, int& error) override;

protected:
    // Called before each low-level step of a save (create, write, sync, rename); a non-zero
    // result fails that step with the number. Tests override it to fail or stop mid-save.
    virtual int beforeSaveStep() { return 0; }
    // Whether a failed save removes its temporary file; a test that simulates the program
    // being killed leaves it behind.
    virtual bool cleansUpAfterFailure() const { return true; }
};

// Real files, with a save that fails at a chosen low-level step: for the tests of write
// failures.
class FaultyFileSystem final : public PosixFileSystem {
public:
    // Fails the nth save step from now (1 = the next) with errorNumber; killed leaves the
    // temporary file behind as if the program had been stopped there.
    void failAtSaveStep(int nth, int errorNumber, bool killed = false) {
        m_stepsLeft = nth;
        m_error = errorNumber;
        m_killed = killed;
    }
    int saveSteps() const { return m_stepCount; }

protected:
    int beforeSaveStep() override;
    bool cleansUpAfterFailure() const override { return !m_killed; }

private:
    int m_stepsLeft = 0;
    int m_error = 0;
    bool m_killed = false;
    int m_stepCount = 0;
};

} // namespace grocella
