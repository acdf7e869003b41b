#include "app/application.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/exit_save_failure.h"
#include "app/leftover_files.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/number_format.h"
#include "platform/prompts.h"
#include "printing/copy_list.h"
#include "printing/print_split_list.h"

namespace grocella {

namespace {

// The starter catalogue beside the program.
constexpr const char* kStarterCatalogue = "starter/dbase";
constexpr const char* kStarterPlacedHint =
    "Welcome! A starter catalogue of everyday groceries was put in place.";
// Whoever holds this file's lock is the one copy of the program using the data folder.
constexpr const char* kDataFolderLock = ".grocella.lock";
// The files the program saves in its data folder under names of its own: the catalogue and
// its two backups, the settings, the default list, the print file and the export file.
// The record of the other places it saves into is one of them.
const std::vector<std::string> kSavedFiles = {
    "dbase",        "dbaseM1",      "dbaseM2", "grocella.ini",
    "SHOPPING.SML", "SHOPPING.SMF", "expimp",  SavePlaces::kRecordName};

// "Disk full (61)".
std::string fileErrorWithNumber(int error) {
    return fileErrorText(error) + " (" + std::to_string(error) + ")";
}

// A failure's text with its number, or alone when it has none: it then says what to do.
std::string whyOf(const RunError& error) {
    return error.number == 0 ? error.message
                             : error.message + " (" + std::to_string(error.number) + ")";
}

// "data" becomes "data/" and "data/" stays as it is. An empty folder becomes "/", so a caller for
// whom empty means "not set" has to test for that first, as takeCommandLine does.
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

Application::Application(const Services& services)
    : services(services), prompts(services.prompts, std::cerr), sounds(services.sound),
      log(services.files, services.clock),
      reporter(prompts, sounds, flags, log, services.clock, regional, library),
      database(catalogue, db, reporter, sounds, services.files, services.clock, services.measure,
               services.pointer),
      iniControl(
          limits, flags, [this] { catalogue.clearLists(); }, reporter, services.files,
          services.pointer, DataPath),
      databaseCommands(database, catalogue, db, iniControl, reporter, sounds, flags,
                       services.pointer),
      settingsFile(settings, catalogue.MarketNames, sounds, reporter, services.files, DataPath),
      maintenance(catalogue, database, db, reporter, sounds, services.files, services.pointer,
                  flags, limits, regional),
      exchange(catalogue, database, db, maintenance, iniControl, reporter, sounds, services.files,
               services.pointer, flags, settings, DataPath),
      input(prompts, sounds, reporter), totals(shoppingList, settings, limits, regional, reporter),
      picking(catalogue, shoppingList, totals, settings, flags, reporter, sounds, input,
              services.pointer, services.clock),
      listFiles(ListFilesServices{shoppingList, totals, settingsFile, settings, flags, reporter,
                                  sounds, services.files, services.dialogs, services.clock,
                                  regional, limits},
                version, DataPath),
      listEditor(shoppingList, totals, catalogue, settings, limits, regional, flags, reporter,
                 sounds),
      listWindow(shoppingList, totals, picking, listEditor, catalogue, settings, limits, regional,
                 flags, reporter, sounds),
      amounts(shoppingList, picking, catalogue, settings, limits, regional, flags, reporter, sounds,
              input),
      itemsWindow(catalogue, maintenance, picking, shoppingList, settings, flags, reporter, sounds),
      typesWindow(catalogue, maintenance, shoppingList, flags, reporter, sounds),
      m_savePlaces(services.files) {
    iniControl.setListsCleared([this] { database.notifyReset(); });
    shoppingList.setUndoStack(&undo);
    maintenance.setUndoStack(&undo);
    database.setUndoStack(&undo);
    // A type added, deleted, sorted or moved shifts the items' lines, and with them the entry
    // a pending cut or copy marked: the paste would take the wrong one.
    typesWindow.changingCatalogue = [this] { itemsWindow.cancelMark(); };
    listFiles.savingTo = [this](const std::string& path) { noteSavePlace(path); };
}

// Defined here because the header only forward-declares FileLock, and destroying the unique_ptr
// that holds one needs the complete type.
Application::~Application() = default;

void Application::attachPrinting(const PrintOutputs& outputs, PageDefinition& pageDefinition) {
    printEngine.emplace(outputs, settings, catalogue, reporter);
    printEngine->setDataPath(DataPath);
    printEngine->savingTo = [this](const std::string& path) { noteSavePlace(path); };
    m_pageDefinition = &pageDefinition;
    m_printOutputs.emplace(outputs);
}

void Application::definePage() {
    if (m_pageDefinition)
        m_pageDefinition->definePage();
}

void Application::printerSetup() {
    if (m_printOutputs)
        PrinterSetup(flags, reporter, sounds, m_printOutputs->printer, m_printOutputs->printDialog);
}

PrintListContext Application::printListContext() {
    return {*printEngine, shoppingList, picking,          totals,           catalogue,
            settings,     flags,        regional,         limits,           services.clock,
            reporter,     sounds,       services.pointer, *m_pageDefinition};
}

void Application::printList(std::int16_t mode) {
    if (printEngine)
        PrintList(printListContext(), mode);
}

void Application::copyList() {
    if (printEngine && m_clipboard)
        CopyList(printListContext(), *m_clipboard);
}

void Application::printSplitList(std::int16_t mode) {
    if (printEngine)
        PrintSplitList(printListContext(), mode);
}

// A missing option gives the fallback silently, while an empty or unusable folder is reported
// first. A folder that is accepted already ends with "/", because parseCommandLine added it.
std::string Application::checkedFolder(const std::optional<std::string>& folder,
                                       const std::string& fallback) {
    if (!folder)
        return fallback;
    std::error_code error;
    // The error_code form returns false instead of throwing when the folder can't be examined, so
    // that case also ends in the notice and the fallback.
    if (!folder->empty() && std::filesystem::is_directory(*folder, error))
        return *folder;
    reporter.MyMsgOut("Bad -Path Entered " + *folder, MsgFlags::Exclamation);
    return fallback;
}

bool Application::start(const std::string& appPath, const std::string& commandLine,
                        const std::string& passPhrase) {
    AppPath = withSeparator(appPath);
    const std::string messages = AppPath + "messages.txt";
    const int libraryError = library.load(services.files, messages);
    reporter.AppTitle = reporter.MsgText(409);
    if (reporter.AppTitle.empty())
        reporter.AppTitle = "Grocella";
    if (libraryError != 0)
        reporter.MyMsgOut("The message texts could not be read from " + messages,
                          MsgFlags::Exclamation);

    startupErrors = 0;
    flags.WhatIsMode = false;
    bool starterPlaced = false;
    const std::function<void()> steps[] = {
        [&] { takeCommandLine(commandLine, passPhrase); },
        [&] { sizeTables(); },
        // After the tables, which size the hint history that reports the clean-up.
        [&] { claimDataFolder(); },
        // The quantity list is in the quantity format the limits just gave.
        [&] { amounts.fill(); },
        [&] {
            reporter.HINT(reporter.MsgText(313));
            settingsFile.GetIni(0);
            if (m_settingsRead)
                m_settingsRead();
        },
        // After the settings, which hold the recent-file list.
        [&] { removeLeftoversElsewhere(); },
        [&] { starterPlaced = placeStarterCatalogue(); },
        [&] { reportLoadResult(database.DbCtl(DB_LOAD)); },
        [&] { listFiles.fetchAtStartup(); },
        [&] {
            if (flags.TraceLevel1)
                reporter.HINT("Invoking Path is " + AppPath);
            reporter.HINT(reporter.MsgText(310));
            if (starterPlaced)
                reporter.HINT(kStarterPlacedHint);
        },
    };
    for (const auto& step : steps) {
        if (!runStartupStep(step))
            return false;
    }
    return true;
}

void Application::finishStartup() {
    sounds.SoundEvent(SoundEv::Initialise);
}

// Returns false only when the failure count reaches MaxErrs; otherwise the next step runs,
// although this one may be half done. The message shows the count before this failure is added:
// with MaxErrs at 3, three failures show 0, 1 and 2, and the third ends start-up. A failure in the
// first step is measured against the default MaxErrs, as the limits are read in the second.
bool Application::runStartupStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        const RunError error = runErrorOf(failure);
        reporter.MyMsgOut(reporter.MsgText(301) + error.message + leadingSpace(error.number) +
                              "\r\n" + reporter.MsgText(299) + leadingSpace(startupErrors),
                          MsgFlags::Exclamation);
        ++startupErrors;
        if (startupErrors >= limits.MaxErrs) {
            reporter.MyMsgOut(reporter.MsgText(300), MsgFlags::Stop);
            return false;
        }
        return true;
    }
}

void Application::takeCommandLine(const std::string& commandLine, const std::string& passPhrase) {
    const std::string defaultData =
        m_defaultDataPath.empty() ? AppPath : withSeparator(m_defaultDataPath);
    const CommandLine options = parseCommandLine(commandLine, passPhrase);
    DataPath = checkedFolder(options.dataFolder, defaultData);
    HelpPath = checkedFolder(options.helpFolder, AppPath);
    if (DataPath == defaultData) {
        // The per-user data folder is made on first use.
        services.files.makeFolders(DataPath);
    }

    flags.TraceLevel1 = options.trace;
    flags.TraceLevel2 = false;
    flags.LogEnabled = options.log;
    flags.DebugMode = options.debug;
    flags.DevelopMode = options.develop;
    log.setFolder(DataPath);
    iniControl.setPassPhrase(passPhrase);
}

void Application::sizeTables() {
    // The limits size the tables before anything is loaded into them.
    iniControl.IniCtl(INI_READ_LIMITS);
    reporter.setMaxMsgs(limits.maxmsgs);
    // The casts lose nothing as long as IniCtl keeps the limits it reads within 16 bits.
    catalogue.allocate(static_cast<std::int16_t>(limits.MaxItems),
                       static_cast<std::int16_t>(limits.MaxTypes),
                       static_cast<std::int16_t>(limits.MaxUnits));
    // Load and save start out on the same file, which is also where placeStarterCatalogue writes.
    db.DbFile = DataPath + "dbase";
    db.DbLoadFile = db.DbFile;
    db.version = version;
    db.ItemsWide = limits.ItemsWide;
}

void Application::claimDataFolder() {
    m_savePlaces.open(DataPath);
    // A second copy of the program leaves the folder alone: what looks left over may be a
    // save the first one is making.
    m_dataFolderLock = services.files.tryLock(DataPath + kDataFolderLock);
    if (!m_dataFolderLock)
        return;
    if (const int removed = removeLeftoverTemporaries(services.files, DataPath, kSavedFiles);
        removed > 0)
        reporter.HINT(reporter.MsgText(610) + leadingSpace(removed));
}

void Application::removeLeftoversElsewhere() {
    // Other copies of the program, also those of other data folders, may be saving into the
    // same places; each save holds its temporary file's lock, which the clean-up respects.
    if (!m_dataFolderLock)
        return;
    std::vector<std::string> saved = m_savePlaces.paths();
    for (int i = 1; i <= kRecentFileCount; ++i)
        if (settings.RecentFiles[static_cast<std::size_t>(i)].visible)
            saved.push_back(settings.recentFilePath(i));
    if (const int removed = removeLeftoverTemporariesBeside(services.files, saved); removed > 0)
        reporter.HINT(reporter.MsgText(611) + leadingSpace(removed));
}

void Application::noteSavePlace(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const bool dataFolderOwn =
        slash != std::string::npos && path.compare(0, slash + 1, DataPath) == 0 &&
        std::find(kSavedFiles.begin(), kSavedFiles.end(), path.substr(slash + 1)) !=
            kSavedFiles.end();
    if (!dataFolderOwn)
        m_savePlaces.note(path);
}

bool Application::placeStarterCatalogue() {
    // A first start finds no catalogue: it opens with the starter catalogue instead of an
    // empty one. An existing catalogue is never replaced.
    if (services.files.exists(db.DbFile))
        return false;
    std::string starter;
    // A starter that is missing, unreadable or empty is passed over quietly, and the load that
    // follows reports the absent catalogue.
    if (services.files.readAll(AppPath + kStarterCatalogue, starter) != 0 || starter.empty())
        return false;
    if (const int error = services.files.saveAll(db.DbFile, starter); error != 0) {
        reporter.ErrorRoutine("Startup", RunError{error, fileErrorText(error)});
        return false;
    }
    return true;
}

void Application::reportLoadResult(int result) {
    if (result == 0)
        return;
    // A file that ends inside a record has been reported by the load with what it read.
    if (result != DbResult::Damaged) {
        const std::string text = result == DbResult::Empty ? reporter.MsgText(308)
                                 : result == DbResult::SourceMissing
                                     ? reporter.MsgText(309)
                                     : reporter.MsgText(307) + leadingSpace(result);
        reporter.MyMsgOut(text, MsgFlags::Exclamation);
    }
    // A save cut short by a power loss may leave the file empty or damaged while its backup
    // still holds the catalogue.
    if (result != FileErr::NotFound && result != DbResult::SourceMissing && !prompts.unattended())
        databaseCommands.offerBackupsAfterFailedLoad();
}

bool Application::endDespiteFailedSave(const ExitSaveFailure& failure) {
    // A write that held nothing unsaved loses nothing: the exit goes on and the log says so.
    if (failure.loss == ExitLoss::Nothing) {
        reporter.HINT(exitSaveLogLine(reporter, failure));
        return true;
    }
    if (prompts.unattended()) {
        reporter.MyMsgOut(exitSaveNotice(reporter, failure), MsgFlags::Exclamation);
        return true;
    }
    return reporter.MyMsgBox(exitSaveQuestion(reporter, failure),
                             MsgFlags::YesNo | MsgFlags::Exclamation | MsgFlags::DefaultButton2) ==
           MsgAnswer::Yes;
}

bool Application::exit(bool writeSettings) {
    if (db.tracking.DbChanged) {
        database.Changes("P", 0);
        // A failed write keeps the changes pending.
        if (db.tracking.DbChanged) {
            const int result = db.LastWriteResult;
            ExitSaveFailure failure{db.DbFile, fileErrorWithNumber(result), result,
                                    ExitLoss::CatalogueChanges};
            if (result == DbResult::WriteRefused) {
                failure.why = reporter.MsgText(606);
                failure.error = FileErr::None;
            } else if (result >= DbResult::BadRequest) {
                failure.why = "Database Update Had Error #" + leadingSpace(result);
            }
            if (!endDespiteFailedSave(failure))
                return false;
        }
    }
    // A failed save leaves ListChanged as it was: clear, the list is kept in a file already.
    if (const std::optional<RunError> failed = listFiles.saveAtShutdown();
        failed && !endDespiteFailedSave(
                      {listFiles.DefaultListFile, whyOf(*failed), failed->number,
                       shoppingList.ListChanged ? ExitLoss::ListChanges : ExitLoss::Nothing}))
        return false;
    if (writeSettings) {
        reporter.HINT(reporter.MsgText(403));
        if (const int error = settingsFile.WriteIni(0);
            error != 0 &&
            !endDespiteFailedSave(
                {DataPath + "grocella.ini", fileErrorWithNumber(error), error,
                 settingsFile.lastWriteHeldChanges() ? ExitLoss::Settings : ExitLoss::Nothing}))
            return false;
    } else {
        reporter.HINT(reporter.MsgText(383));
    }
    reporter.HINT(reporter.MsgText(380));
    if (m_help)
        m_help->quit();
    if (!m_displayGone)
        sounds.SoundEvent(SoundEv::End);
    log.close();
    m_ended = true;
    return true;
}

// The prompts must be switched before exit runs, or a failed save would put up a question. With
// the display gone, the links to the windows are cut first too, because exit still gives hints and
// saves the list. The result of exit is ignored, as unattended failures don't stop it.
void Application::endWithoutQuestions(bool writeSettings, bool displayGone) {
    if (m_ended)
        return;
    prompts.answerUnattended();
    if (displayGone) {
        m_displayGone = true;
        reporter.setHintLine(nullptr);
        m_help = nullptr;
        listFiles.layoutWanted = nullptr;
        listFiles.recentFilesChanged = nullptr;
    }
    exit(writeSettings);
}

} // namespace grocella
