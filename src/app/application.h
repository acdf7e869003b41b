#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/exit_prompts.h"
#include "app/save_places.h"
#include "app/version.h"
#include "catalogue/catalogue.h"
#include "catalogue/database.h"
#include "catalogue/database_commands.h"
#include "catalogue/exp_imp.h"
#include "catalogue/maintenance.h"
#include "platform/message_library.h"
#include "platform/regional.h"
#include "printing/print_engine.h"
#include "printing/print_list.h"
#include "printing/printer_setup.h"
#include "report/daily_log.h"
#include "report/input_get.h"
#include "report/program_flags.h"
#include "report/reporter.h"
#include "report/sound_events.h"
#include "report/undo_stack.h"
#include "settings/ini_ctl.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/startup_limits.h"
#include "shopping/amounts_list.h"
#include "shopping/items_window_commands.h"
#include "shopping/list_editor.h"
#include "shopping/list_files.h"
#include "shopping/list_window_commands.h"
#include "shopping/picking.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"
#include "shopping/types_window_commands.h"

namespace grocella {

class BusyPointer;
class Clipboard;
class Clock;
class FileDialogs;
class FileLock;
class FileSystem;
class Help;
class Prompts;
class Sound;
class TextMeasure;
struct ExitSaveFailure;

// The desktop services the program's logic reaches through; main wires the Qt ones, tests
// their fakes.
struct Services {
    Prompts& prompts;
    Sound& sound;
    FileSystem& files;
    const Clock& clock;
    const TextMeasure& measure;
    BusyPointer& pointer;
    FileDialogs& dialogs;
};

// Owns every part of the program's state and runs the start-up and exit of the core.
class Application {
public:
    explicit Application(const Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Works out the folders and switches from the command line, reads the message library
    // from appPath, the limits and the settings, sizes the tables, loads the catalogue (the
    // starter catalogue on a first start) and fetches the default shopping list. appPath and
    // the folders end with a path separator. Failures of the steps are counted; false when
    // they reached the limit and the program must end.
    bool start(const std::string& appPath, const std::string& commandLine,
               const std::string& passPhrase);
    // The start-up work that waits until the start-up window has closed: the probe for wave
    // output, which opens the sound libraries, needed by neither the first screen nor an exit
    // before it, and would otherwise hold up both.
    void finishStartup();
    // Writes the pending catalogue changes, saves the list (so the next start finds it) and,
    // unless told not to (a minimized main window), the settings; then closes the files.
    // When a save fails, asks whether to end anyway; false when the user keeps the program
    // open, with what was not saved still pending.
    bool exit(bool writeSettings = true);
    // The same exit when there is no one to ask (the session ends, the display has gone): every
    // box is answered by its safe choice without being shown and failures are only reported,
    // so the program always ends. displayGone: no window, help or sound can be reached any
    // more, so the hint line and the help are let go and the end sound is not played. Nothing
    // happens when the program has already been through its exit.
    void endWithoutQuestions(bool writeSettings, bool displayGone);

    // The data folder used when the command line names none (ends with a separator); the
    // program folder when empty.
    void setDefaultDataPath(const std::string& path) { m_defaultDataPath = path; }
    // The help windows, closed at exit.
    void setHelp(Help* help) { m_help = help; }
    // Runs at start-up right after the settings are read and before the catalogue loads: the
    // windows take the layout's fonts, in which the catalogue's lines are then measured.
    void setSettingsReadHandler(std::function<void()> handler) {
        m_settingsRead = std::move(handler);
    }
    // Makes printing possible once the window system's printer, preview, progress window,
    // print dialog and page definition dialog exist; after start, as the print file lies in
    // DataPath.
    void attachPrinting(const PrintOutputs& outputs, PageDefinition& pageDefinition);
    // The Printing menu's print commands (PRINT_PRINTER, PRINT_AFTER_SETUP, PRINT_TO_FILE);
    // nothing before printing is attached.
    void printList(std::int16_t mode);
    // The Compare Markets dialog's print commands: the list split between the markets.
    void printSplitList(std::int16_t mode);
    // The Edit menu's "&Copy the Shopping List"; nothing before printing and the clipboard are
    // attached.
    void copyList();
    // The desktop's clipboard, which the copied list goes to.
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    // The Printing menu's "&Setup Printer ..."; nothing before printing is attached.
    void printerSetup();
    // The Printing menu's page definition: the page dialog of the attached printing.
    void definePage();

    Services services;
    ExitPrompts prompts; // every message and input box of the program goes through here
    std::string version = kProgramVersion;
    std::string AppPath;
    std::string DataPath;
    std::string HelpPath;
    int startupErrors = 0; // failures of the start-up steps so far

    ProgramFlags flags;
    Regional regional;
    StartupLimits limits;
    MessageLibrary library;
    SoundEvents sounds;
    DailyLog log;
    Reporter reporter;
    Catalogue catalogue;
    Settings settings;
    DbState db;
    Database database;
    IniControl iniControl;
    DatabaseCommands databaseCommands;
    SettingsFile settingsFile;
    Maintenance maintenance;
    CatalogueExchange exchange;
    InputBox input;
    UndoStack undo; // the changes of this run, for Edit Undo and Redo
    ShoppingList shoppingList;
    Totals totals;
    Picking picking;
    ListFiles listFiles;
    ListEditor listEditor;
    ListWindowCommands listWindow;
    AmountsList amounts;
    ItemsWindowCommands itemsWindow;
    TypesWindowCommands typesWindow;
    std::optional<PrintEngine> printEngine; // set by attachPrinting

private:
    // The folder of a -U or -H option when it exists, else the default after a notice.
    std::string checkedFolder(const std::optional<std::string>& folder,
                              const std::string& fallback);
    void reportLoadResult(int result);
    // Shows which file could not be saved at exit, why, and what ending loses; true when the
    // user ends anyway, or when nothing is lost (the failure is then only logged).
    bool endDespiteFailedSave(const ExitSaveFailure& failure);
    bool runStartupStep(const std::function<void()>& step);
    void takeCommandLine(const std::string& commandLine, const std::string& passPhrase);
    void sizeTables();
    // Puts the starter catalogue in place on a first start; true when it did.
    bool placeStarterCatalogue();
    // Takes the data folder's lock for the run and, when no other copy of the program holds
    // it, deletes what saves stopped half-way left there.
    void claimDataFolder();
    // Holding the data folder, deletes what saves stopped half-way left beside the other files
    // the program saves: the noted places and the recent-file list's files.
    void removeLeftoversElsewhere();
    // What printing and copying the list read; only once printing is attached.
    PrintListContext printListContext();
    // Notes a file about to be saved, unless it is one of the data folder's own.
    void noteSavePlace(const std::string& path);

    std::string m_defaultDataPath;
    std::unique_ptr<FileLock> m_dataFolderLock;
    SavePlaces m_savePlaces;
    bool m_displayGone = false;
    bool m_ended = false;
    Help* m_help = nullptr;
    Clipboard* m_clipboard = nullptr;
    std::function<void()> m_settingsRead;
    PageDefinition* m_pageDefinition = nullptr;
    std::optional<PrintOutputs> m_printOutputs;
};

} // namespace grocella
