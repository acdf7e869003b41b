#pragma once

#include <string>

namespace grocella {

class Reporter;

// What ending the program loses when a file cannot be written at exit: the message that
// names it.
namespace ExitLoss {
inline constexpr int Nothing = 0; // the write held no change that is not saved elsewhere
inline constexpr int CatalogueChanges = 630;
inline constexpr int ListChanges = 631;
inline constexpr int Settings = 632;
} // namespace ExitLoss

// A file the exit could not write.
struct ExitSaveFailure {
    std::string file;
    std::string why; // the error as shown ("Disk full (61)"), or a text that says what to do
    int error = 0;   // the file error behind why; 0 when why itself says what to do
    int loss = ExitLoss::Nothing;
};

// The notice of a failure at an exit that ends anyway: the file, why, and what is lost.
std::string exitSaveNotice(const Reporter& reporter, const ExitSaveFailure& failure);
// The question whether to end anyway: the notice, what keeps the changes for the error
// that stopped the write (free space for a full disk, a writable folder for a refused
// one), and the question.
std::string exitSaveQuestion(const Reporter& reporter, const ExitSaveFailure& failure);
// The log line of a failure that loses nothing.
std::string exitSaveLogLine(const Reporter& reporter, const ExitSaveFailure& failure);

} // namespace grocella
