/*
 * Reads and writes the shopping list as text files and keeps track of which file the list belongs
 * to. A request runs inside an error handler and leaves its outcome in SLResult. Save and fetch
 * both work on ListFile, which a dialog may set first; success clears the file's mark in
 * m_notLists and adds it to the recent files. A file that did not read as a whole list is marked,
 * and a plain save to it asks first.
 */
#include "shopping/list_files.h"

#include <new>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/file_dialogs.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "report/reporter.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/startup_limits.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace grocella {

namespace {

constexpr int InputPastEndOfFile = 62;

constexpr const char* ReportName = "MaintSL";

// Keeps the closing slash: "lists/a.SML" gives "lists/", and a name without a slash gives an empty
// folder.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "Jan0526" + the message between + "0930" out of an updated stamp.
std::string lastUpdated(const SlHeaderRec& header, const std::string& between) {
    const std::string_view updated = header.updated.raw();
    return std::string(updated.substr(0, 7)) + between + std::string(updated.substr(7));
}

RunError errorOf(const std::exception& error) {
    if (dynamic_cast<const std::out_of_range*>(&error))
        return {9, "Subscript out of range"};
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return {7, "Out of memory"};
    return {5, error.what()};
}

} // namespace

ListFiles::ListFiles(const ListFilesServices& services, const std::string& version,
                     const std::string& dataPath)
    : m_services(services), m_version(version), m_dataPath(dataPath) {}

void ListFiles::MaintSL(int request) {
    guarded(request, [this, request] {
        switch (request) {
        case SL_SAVE:
        case SL_SAVEAS:
            save(request, false);
            break;
        case SL_FETCHLAST:
        case SL_FETCH:
        case SL_MERGE:
            fetch(request);
            break;
        case SL_NEW:
            startNew();
            break;
        default:
            break;
        }
    });
}

// SLResult starts as Done, so a body sets it just when something goes wrong. An exception derived
// from std::exception ends as a file error with a hint; changes the body made before the throw
// stay.
void ListFiles::guarded(int request, const std::function<void()>& body) {
    SLResult = SlResult::Done;
    try {
        body();
    } catch (const std::exception& error) {
        std::string message;
        fileFailed(request, errorOf(error), message);
        m_services.reporter.HINT(message);
    }
}

// Fills message with a text for the hint, which fetch then replaces with its own while save shows
// it as it is.
void ListFiles::fileFailed(int request, const RunError& error, std::string& message) {
    if (request != SL_FETCHLAST)
        m_services.reporter.ErrorRoutine(ReportName, error);
    m_lastError = error;
    message = "Error ending SL Opn, File Name is '" + ListFile + "'";
    SLResult = SlResult::FileError;
}

// Call this when the list's lines are in place: the default file's flag is taken from the list's
// present size, not from the file.
void ListFiles::knownAsList() {
    m_notLists.erase(ListFile);
    if (ListFile == DefaultListFile)
        m_defaultHoldsEntries = m_services.list.size() > 0;
}

std::string ListFiles::totalText(Amount total) const {
    return currencyText(total, m_services.regional, m_services.limits.CurrDigits);
}

// An empty list is normally not written and SLResult stays Done; emptyAsHeader has it written as a
// header line alone.
void ListFiles::save(int request, bool emptyAsHeader) {
    ShoppingList& list = m_services.list;
    std::string message = "Nothing to Save";
    if (list.size() > 0 || emptyAsHeader) {
        if (request == SL_SAVEAS && !chooseFile(request))
            return;
        Reporter& reporter = m_services.reporter;
        // Just a plain save asks here, with No as the preset answer; Save As has already had the
        // dialog's overwrite prompt. An answer other than Yes leaves file and header untouched.
        if (request == SL_SAVE && m_notLists.contains(ListFile) &&
            reporter.MyMsgBox(reporter.MsgText(603) + "\r\n" + ListFile,
                              MsgFlags::YesNo | MsgFlags::Exclamation | MsgFlags::DefaultButton2) !=
                MsgAnswer::Yes) {
            SLResult = SlResult::DialogStopped;
            reporter.HINT("SL Save Command Canceled");
            return;
        }
        message = "Saved As " + ListFile;
        header.tag = SlTag;
        header.updated = formatStamp(m_services.clock.now());
        header.updatedver = m_version;
        header.total1 = totalText(list.TotalMkt1);
        header.total2 = totalText(list.TotalMkt2);
        if (savingTo)
            savingTo(ListFile);
        // The whole file is replaced in one step, so a failed save leaves the old one whole.
        const int error = m_services.files.saveAll(ListFile, joinLines({header.line()}) +
                                                                 joinLines(list.lines()));
        if (error != 0) {
            fileFailed(request, RunError{error, fileErrorText(error)}, message);
        } else {
            list.ListChanged = false;
            // Undo steps compare this count with the one they noted to learn that a save came
            // between.
            ++list.SaveCount;
            knownAsList();
            rememberFile();
        }
    }
    m_services.reporter.HINT(message);
}

void ListFiles::fetch(int request) {
    if (request != SL_FETCHLAST && !chooseFile(request))
        return;
    ShoppingList& list = m_services.list;
    std::string message;
    std::string bytes;
    const int error = m_services.files.readAll(ListFile, bytes);
    std::vector<std::string> lines = splitLines(bytes);
    if (error != 0) {
        // The handler's message gives way to the plainer one below. A file that is not found goes
        // unmarked, since a save there would overwrite nothing.
        fileFailed(request, RunError{error, fileErrorText(error)}, message);
        message = "No current shopping list found";
        if (error != FileErr::NotFound)
            m_notLists.insert(ListFile);
    } else if (lines.empty() || !lines.front().starts_with(SlTag)) {
        // An empty file holds nothing to keep; any other text is not written over unasked.
        if (lines.empty())
            fileFailed(request, RunError{InputPastEndOfFile, "Input past end of file"}, message);
        else
            m_notLists.insert(ListFile);
        // For an empty file this replaces the FileError that the handler has just set.
        message = "Input Is Not a Shopping List File";
        SLResult = SlResult::NotAList;
    } else {
        const bool damaged = isDamagedList(bytes);
        const std::string between = m_services.reporter.MsgText(80);
        if (request == SL_MERGE) {
            // The merged file's header goes into a local record, so the current header keeps its
            // creation stamp and version.
            SlHeaderRec merged;
            merged.read(lines.front());
            message = "Merged SL " + ListFile + " Last Updated " + lastUpdated(merged, between);
            for (std::size_t i = 1; i < lines.size(); ++i)
                list.append(std::move(lines[i]));
        } else {
            header.read(lines.front());
            message = "Fetched SL " + ListFile + " Last Updated " + lastUpdated(header, between);
            // The header line must go before the list takes the lines, or it would become an
            // entry; the merge skips it by starting at 1.
            lines.erase(lines.begin());
            list.assign(std::move(lines));
        }
        // This clears the file's mark, so it has to come before the damage check, which may set
        // the mark again.
        knownAsList();
        if (damaged) {
            // Its lines are taken as they are, but the file is not written over unasked.
            m_notLists.insert(ListFile);
            m_services.reporter.MyMsgOut(m_services.reporter.MsgText(608) + "\r\n" + ListFile,
                                         MsgFlags::Exclamation);
        }
        rememberFile();
        // The header's totals are informational: the entries' own prices count.
        m_services.totals.recompute();
        // The lines read may be in any order. After a fetch the list matches its file; after a
        // merge it may hold more than the file does, so it counts as changed.
        list.ListSorted = false;
        list.ListChanged = request == SL_MERGE;
    }
    // A fetch that read the file has shown the recomputed total already.
    if (SLResult != SlResult::Done)
        m_services.totals.showTotal();
    m_services.reporter.HINT(message);
}

// Writes no file. The header's updated stamp, version and totals keep their old values until the
// next save fills them in.
void ListFiles::startNew() {
    ShoppingList& list = m_services.list;
    list.clear();
    list.ListChanged = false;
    ListTitle = DefaultListTitle;
    ListFile = DefaultListFile;
    header.tag = SlTag;
    header.created = formatStamp(m_services.clock.now());
    header.createdver = m_version;
    list.TotalMkt1 = 0;
    list.TotalMkt2 = 0;
    m_services.totals.showTotal();
}

FileDialogRequest ListFiles::dialogRequest(int request) const {
    FileDialogRequest dialog;
    dialog.initialFolder = folderOf(ListFile);
    dialog.fileName = ListTitle;
    dialog.defaultExt = "SML";
    dialog.maxFileSize = 256;
    dialog.filterIndex = 1;
    dialog.showHelp = true;
    if (request == SL_SAVEAS) {
        dialog.title = "Save Shopping List As";
        dialog.filter = "Shpng List Files (*.SML)|*.SML|All Files (*.*)|*.*";
        dialog.helpContext = 144;
        dialog.pathMustExist = true;
        dialog.overwritePrompt = true;
    } else {
        dialog.title = request == SL_MERGE ? "Merge Shopping List" : "Fetch Shopping List";
        dialog.filter =
            "Shpng List Files (*.SML)|*.SML|ASCII Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
        dialog.helpContext = 124;
        dialog.fileMustExist = true;
    }
    return dialog;
}

// A chosen file becomes ListFile and ListTitle at once, before it is read or written; a cancelled
// or failed dialog leaves both alone. The caller can then stop without a hint of its own, as one
// has been given.
bool ListFiles::chooseFile(int request) {
    const bool saving = request == SL_SAVEAS;
    const FileDialogRequest dialog = dialogRequest(request);
    const FileDialogAnswer answer =
        saving ? m_services.dialogs.showSave(dialog) : m_services.dialogs.showOpen(dialog);
    if (answer.error == 0) {
        ListFile = answer.path;
        ListTitle = answer.title;
        return true;
    }
    SLResult = SlResult::DialogStopped;
    if (answer.error == FileDialogErr::Cancel)
        m_services.reporter.HINT(saving ? "SL Save Command Canceled" : "SL Fetch Command Canceled");
    else
        m_services.reporter.HINT("Error Stopped SL " + answer.message + " " +
                                 leadingSpace(answer.error));
    return false;
}

// Slots count from 1, and a hidden slot does not match even if it holds the path. For a new path
// the order matters: layoutWanted has the layout copied into the settings before WriteIni runs,
// and the menu is told afterwards.
void ListFiles::rememberFile() {
    const Settings& settings = m_services.settings;
    for (int i = 1; i <= kRecentFileCount; ++i)
        if (settings.RecentFiles[static_cast<std::size_t>(i)].visible &&
            settings.recentFilePath(i) == ListFile)
            return;
    if (layoutWanted)
        layoutWanted();
    m_services.settingsFile.WriteIni(-1, ListFile);
    if (recentFilesChanged)
        recentFilesChanged();
}

} // namespace grocella
