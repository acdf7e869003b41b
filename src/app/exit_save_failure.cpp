/*
 * Words the failure of a save at exit from the reporter's numbered messages, the file name and the
 * error text. The question is the notice with advice and a closing question appended, so both show
 * the same facts. The log line is put together apart from them and does not look at the loss.
 */
#include "app/exit_save_failure.h"

#include "platform/file_errors.h"
#include "report/reporter.h"

namespace grocella {

namespace {

constexpr int kCouldNotSave = 600;
constexpr int kEndAnyway = 601;
constexpr int kFreeSpace = 633;
constexpr int kMakeWritable = 634;
constexpr int kMendTheCause = 635;
constexpr int kNothingLost = 636;

// The message that says how to keep what would be lost; 0 when why says it.
int adviceFor(int error) {
    switch (error) {
    case FileErr::None:
        return 0;
    case FileErr::DiskFull:
        return kFreeSpace;
    case FileErr::PermissionDenied:
        return kMakeWritable;
    default:
        return kMendTheCause;
    }
}

} // namespace

std::string exitSaveNotice(const Reporter& reporter, const ExitSaveFailure& failure) {
    return reporter.MsgText(kCouldNotSave) + "\r\n" + failure.file + "\r\n" + failure.why +
           "\r\n\r\n" + reporter.MsgText(failure.loss);
}

std::string exitSaveQuestion(const Reporter& reporter, const ExitSaveFailure& failure) {
    std::string text = exitSaveNotice(reporter, failure);
    // The advice goes on in the notice's last paragraph, behind the loss: a full disk adds message
    // 633 there. An error of 0 adds nothing, because why has then said what to do.
    if (const int advice = adviceFor(failure.error); advice != 0)
        text += " " + reporter.MsgText(advice);
    return text + "\r\n\r\n" + reporter.MsgText(kEndAnyway);
}

std::string exitSaveLogLine(const Reporter& reporter, const ExitSaveFailure& failure) {
    return reporter.MsgText(kNothingLost) + " " + failure.file + ", " + failure.why;
}

} // namespace grocella
