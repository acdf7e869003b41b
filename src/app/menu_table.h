#pragma once

#include <span>

namespace grocella {

// Every command of the main window's menus, the button bar and the pop-up of sound tests.
enum class MenuCommand {
    None, // separators
    FileMenu,
    FileNewList,
    FileFetchList,
    FileMergeList,
    FileSaveList,
    FileSaveListAs,
    FileExport,
    FileImport,
    FileUpdateDatabase,
    FileRecoverDatabase,
    FileSingleTypeProcessing,
    FileNormalTypeItems,
    FileRecentSeparator, // shown with the first recent file
    FileRecent1,
    FileRecent2,
    FileRecent3,
    FileRecent4,
    FileExit,
    EditMenu,
    EditPicks,
    EditSortPicks,
    EditFindItem,
    EditFindNextItem,
    EditUndo,
    EditRedo,
    EditCopyList,
    ViewMenu,
    ViewButtonBar,
    ViewFontChange,
    ViewFontChangeAfterChoosing,
    ViewColorChange,
    ViewColorChangeAfterChoosing,
    ViewSoundSupport,
    ViewSoundFull,
    ViewSoundSystem,
    ViewSoundClick,
    ViewSoundBeep,
    ViewSaveLayout1,
    ViewSaveLayout2,
    ViewRetrieveLayout1,
    ViewRetrieveLayout2,
    ViewLayoutStatus,
    ViewSubsequentMessage,
    ViewOlderMessage,
    PrintMenu,
    PrintList,
    PrintAfterSetup,
    PrintToFile,
    PrintDefinePage,
    PrintSetup,
    PrintSelectMarket,
    PrintUsePrices,
    PrintCompareMarkets,
    WindowMenu,
    WindowItems,
    WindowItemCmds,
    WindowTypes,
    WindowTypeCmds,
    WindowPicks,
    WindowPickCmds,
    WindowAmounts,
    DevMenu,
    DevOpenDatabase,
    DevClearItems,
    DevMakeIniFile,
    DevCreateNewDatabase,
    DevNewVersion,
    DebugMenu,
    DebugTrace1,
    DebugTrace2,
    DebugLogging,
    DebugAdHoc,
    HelpMenu,
    HelpInContext,
    HelpWhatIs,
    HelpContents,
    HelpGettingStarted,
    HelpCommands,
    HelpSearch,
    HelpUsingHelp,
    HelpAbout,
    HelpEndWhatIs,
    SoundTestMenu,
};

enum class MenuKind {
    Menu,    // a menu of the menu bar
    Submenu, // a menu inside a menu
    Item,
    Separator,
};

// One line of the menu tree. Items and separators belong to the menu or submenu above them
// whose level is one less than theirs.
struct MenuEntry {
    MenuKind kind;
    int level; // 0 menu bar, 1 in a menu, 2 in a submenu
    MenuCommand command;
    const char* name;     // the design name and index, such as "FileShopList(2)"
    const char* key;      // the stem of the widget's object name, such as "FileMergeList"
    const char* caption;  // with "&" before the access key
    const char* shortcut; // in the portable key-sequence text ("F2", "Ctrl+F"); "" for none
    int helpContext;      // the help topic F1 opens; 0 for the enclosing menu's
    int whatIs;           // the message shown in What Is mode; 0 for none
    bool hidden;          // starts invisible
};

// The menu tree of the main window in display order. The Development and Debug menus are
// listed visible: the developer switches decide whether they show. The pop-up of sound
// tests is listed last, hidden; its items are the sound menu's.
std::span<const MenuEntry> menuTable();

// The line of command; nullptr for MenuCommand::None and commands not in the table.
const MenuEntry* menuEntry(MenuCommand command);

// The menu of the menu bar that holds command, or command itself when it is one of them;
// MenuCommand::None for commands not in the table.
MenuCommand barMenuOf(MenuCommand command);

} // namespace grocella
