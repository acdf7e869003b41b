/*
 * Holds the main window's menus as one flat constant table and answers lookups on it. The helper
 * functions fill in the fields that are the same for a kind of row, and the table lists the rows
 * in display order, with nesting given only by each row's level and position. menuTable hands out
 * the whole table for walking, menuEntry finds one row by its command, and barMenuOf finds the
 * top-level menu above a command. Nothing here changes at run time, so whether a row is checked,
 * enabled or shown later has to be kept elsewhere.
 */
#include "app/menu_table.h"

#include <array>

namespace grocella {

namespace {

using K = MenuKind;
using C = MenuCommand;

// Builds a level 0 row, which ends the menu before it and starts a new one. The shortcut stays
// empty. In the table only the pop-up of sound tests passes hidden as true.
constexpr MenuEntry menu(C command, const char* name, const char* key, const char* caption,
                         int help, int whatIs, bool hidden = false) {
    // The values are matched to MenuEntry's fields by position. help and whatIs are both int, so
    // swapping them would still compile: for the File menu, 100 must land in helpContext and 468
    // in whatIs.
    return {K::Menu, 0, command, name, key, caption, "", help, whatIs, hidden};
}

// Builds a row directly inside a bar menu. After the rows of a submenu, the next level 1 row also
// closes that submenu, as the separator ViewSndM(1) does after the four sound levels.
constexpr MenuEntry item(C command, const char* name, const char* key, const char* caption,
                         const char* shortcut, int help, int whatIs, bool hidden = false) {
    return {K::Item, 1, command, name, key, caption, shortcut, help, whatIs, hidden};
}

// Builds a row inside the submenu above it, so it has to follow a Submenu row or another level 2
// row. The help topic is fixed at 0, which leaves F1 to the enclosing menu: the sound levels rely
// on the 360 of Sound Support.
constexpr MenuEntry subItem(C command, const char* name, const char* key, const char* caption,
                            int whatIs) {
    return {K::Item, 2, command, name, key, caption, "", 0, whatIs, false};
}

// Most separators keep the command None and so cannot be looked up. The one above the recent files
// gets a command of its own because it starts hidden and must be found again when it is to be
// shown. The key is empty too, so separators can't be told apart by it.
constexpr MenuEntry separator(const char* name, C command = C::None, bool hidden = false) {
    return {K::Separator, 1, command, name, "", "", "", 0, 0, hidden};
}

// Row order carries meaning: moving a row past a level 0 row puts it in another menu. Each command
// other than None should stand in one row only, since the lookups stop at the first match.
// std::to_array takes the length from the rows, so adding one needs no count to be updated. Sound
// Support is written out as a plain initializer because no helper builds a Submenu row.
constexpr auto kMenuTable = std::to_array<MenuEntry>({
    menu(C::FileMenu, "FileMenu", "File", "&File", 100, 468),
    item(C::FileNewList, "FileShopList(0)", "FileNewList", "&New Shopping List", "", 110, 430),
    item(C::FileFetchList, "FileShopList(1)", "FileFetchList", "&Fetch Shopping List ...", "", 120,
         439),
    item(C::FileMergeList, "FileShopList(2)", "FileMergeList", "&Merge Shopping List ...", "F2",
         128, 442),
    item(C::FileSaveList, "FileShopList(3)", "FileSaveList", "&Save Shopping List", "", 130, 458),
    item(C::FileSaveListAs, "FileShopList(4)", "FileSaveListAs", "Save &As Shopping List ...", "",
         140, 459),
    separator("FileShopList(5)"),
    item(C::FileExport, "FileExport", "FileExport", "&Export Database", "", 150, 167),
    item(C::FileImport, "FileImport", "FileImport", "&Import Database", "", 160, 168),
    item(C::FileUpdateDatabase, "FileProc(0)", "FileUpdateDatabase", "&Update Database", "", 170,
         441),
    item(C::FileRecoverDatabase, "FileProc(1)", "FileRecoverDatabase",
         "&Recover to Prior Database ...", "", 174, 453),
    separator("FileProc(2)"),
    item(C::FileSingleTypeProcessing, "FileProc(3)", "FileSingleTypeProcessing",
         "Single Type &Processing", "", 180, 455),
    item(C::FileNormalTypeItems, "FileProc(4)", "FileNormalTypeItems", "N&ormal Type/Items", "",
         184, 454),
    separator("mnuRecentFile(0)", C::FileRecentSeparator, true),
    item(C::FileRecent1, "mnuRecentFile(1)", "FileRecent1", "&1 RecentFile1", "", 0, 491, true),
    item(C::FileRecent2, "mnuRecentFile(2)", "FileRecent2", "&2 RecentFile2", "", 0, 491, true),
    item(C::FileRecent3, "mnuRecentFile(3)", "FileRecent3", "&3 RecentFile3", "", 0, 491, true),
    item(C::FileRecent4, "mnuRecentFile(4)", "FileRecent4", "&4 RecentFile4", "", 0, 491, true),
    separator("mnuRecentFile(5)"),
    item(C::FileExit, "mnuRecentFile(6)", "FileExit", "E&xit", "F3", 190, 440),

    menu(C::EditMenu, "EditMenu", "Edit", "&Edit", 200, 464),
    item(C::EditPicks, "EditPicks", "EditPicks", "&Edit the Shopping List ...", "F4", 210, 94),
    item(C::EditSortPicks, "EditSortPicks", "EditSortPicks", "&Sort the Shopping List", "", 220,
         98),
    item(C::EditFindItem, "EditFindItem(0)", "EditFindItem", "&Find Item ...", "Ctrl+F", 230, 231),
    item(C::EditFindNextItem, "EditFindItem(1)", "EditFindNextItem", "Find &Next Item", "Ctrl+N",
         240, 93),
    separator("EditUndo(0)"),
    item(C::EditUndo, "EditUndo(1)", "EditUndo", "&Undo", "Ctrl+Z", 250, 654),
    item(C::EditRedo, "EditUndo(2)", "EditRedo", "&Redo", "Ctrl+Shift+Z", 260, 655),
    separator("EditCopy(0)"),
    item(C::EditCopyList, "EditCopy(1)", "EditCopyList", "&Copy the Shopping List", "", 284, 680),

    menu(C::ViewMenu, "ViewMenu", "View", "&View", 300, 465),
    item(C::ViewButtonBar, "ViewBtns(0)", "ViewButtonBar", "Show &Button Bar", "", 310, 461),
    separator("ViewBtns(1)"),
    item(C::ViewFontChange, "ViewChgFont(0)", "ViewFontChange", "&Font Change ...", "", 340, 432),
    item(C::ViewFontChangeAfterChoosing, "ViewChgFont(1)", "ViewFontChangeAfterChoosing",
         "Font Chg After Choosi&ng ...", "", 348, 431),
    item(C::ViewColorChange, "ViewChgColor(0)", "ViewColorChange", "&Color Change ...", "", 350,
         434),
    item(C::ViewColorChangeAfterChoosing, "ViewChgColor(1)", "ViewColorChangeAfterChoosing",
         "Color Chg After Choosin&g ...", "", 358, 433),
    separator("ViewChgColor(2)"),
    {K::Submenu, 1, C::ViewSoundSupport, "ViewSndM(0)", "ViewSoundSupport", "&Sound Support", "",
     360, 0, false},
    subItem(C::ViewSoundFull, "ViewSound(0)", "ViewSoundFull", "&Full", 333),
    subItem(C::ViewSoundSystem, "ViewSound(1)", "ViewSoundSystem", "&System Sounds", 333),
    subItem(C::ViewSoundClick, "ViewSound(2)", "ViewSoundClick", "&Click", 333),
    subItem(C::ViewSoundBeep, "ViewSound(3)", "ViewSoundBeep", "&Beep", 333),
    separator("ViewSndM(1)"),
    item(C::ViewSaveLayout1, "ViewLayout(0)", "ViewSaveLayout1", "S&ave Layout 1", "", 362, 457),
    item(C::ViewSaveLayout2, "ViewLayout(1)", "ViewSaveLayout2", "Sa&ve Layout 2", "", 370, 457),
    item(C::ViewRetrieveLayout1, "ViewLayout(2)", "ViewRetrieveLayout1", "&Retrieve Layout 1", "",
         380, 456),
    item(C::ViewRetrieveLayout2, "ViewLayout(3)", "ViewRetrieveLayout2", "R&etrieve Layout 2", "",
         390, 456),
    item(C::ViewLayoutStatus, "ViewLayout(4)", "ViewLayoutStatus", "Show Layout Stat&us", "", 392,
         437),
    separator("ViewLayout(5)"),
    item(C::ViewSubsequentMessage, "ViewLayout(6)", "ViewSubsequentMessage",
         "View &Subsequent Message", "Ctrl+S", 398, 416),
    item(C::ViewOlderMessage, "ViewLayout(7)", "ViewOlderMessage", "View &Older Message", "Ctrl+O",
         0, 417),

    menu(C::PrintMenu, "PrintMenu", "Print", "&Printing", 400, 462),
    item(C::PrintList, "PrintSL(0)", "PrintList", "&Print Shopping List", "", 410, 451),
    item(C::PrintAfterSetup, "PrintSL(1)", "PrintAfterSetup", "Print &After Setup ...", "F6", 412,
         450),
    item(C::PrintToFile, "PrintSL(2)", "PrintToFile", "Print to &File SHOPPING.SMF", "", 418, 452),
    item(C::PrintDefinePage, "PrintDefPage", "PrintDefinePage", "&Define Page ...", "", 420, 436),
    item(C::PrintSetup, "PrintSetup(0)", "PrintSetup", "&Setup Printer ...", "", 430, 435),
    separator("PrintSetup(1)"),
    item(C::PrintSelectMarket, "PrintMkt", "PrintSelectMarket", "Select &Market ...", "", 440, 460),
    item(C::PrintUsePrices, "PrintPricing", "PrintUsePrices", "&Use Prices", "", 450, 438),
    separator("PrintCompare(0)"),
    item(C::PrintCompareMarkets, "PrintCompare(1)", "PrintCompareMarkets", "&Compare Markets ...",
         "", 455, 674),

    menu(C::WindowMenu, "WinMenu", "Window", "&Window", 460, 467),
    item(C::WindowItems, "WinCmds(0)", "WindowItems", "&1 Items", "", 0, 445),
    item(C::WindowItemCmds, "WinCmds(1)", "WindowItemCmds", "&2 Item Cmds", "", 0, 444),
    item(C::WindowTypes, "WinCmds(2)", "WindowTypes", "&3 Types", "", 0, 449),
    item(C::WindowTypeCmds, "WinCmds(3)", "WindowTypeCmds", "&4 Type Cmds", "", 0, 448),
    item(C::WindowPicks, "WinCmds(4)", "WindowPicks", "&5 Shopping List Entries", "", 0, 447),
    item(C::WindowPickCmds, "WinCmds(5)", "WindowPickCmds", "&6 Shopping List Cmds", "", 0, 446),
    item(C::WindowAmounts, "WinCmds(6)", "WindowAmounts", "&7 Amounts", "", 0, 443),

    menu(C::DevMenu, "DevMenu", "Development", "Developmen&t", 0, 0),
    item(C::DevOpenDatabase, "DevProc(0)", "DevOpenDatabase", "&Open Database", "", 0, 0),
    item(C::DevClearItems, "DevProc(1)", "DevClearItems", "&Clear Items,etc.", "", 0, 0),
    item(C::DevMakeIniFile, "DevProc(2)", "DevMakeIniFile", "&Make INI File", "", 0, 0),
    item(C::DevCreateNewDatabase, "DevProc(3)", "DevCreateNewDatabase", "Create &New Database", "",
         0, 0),
    item(C::DevNewVersion, "DevProc(4)", "DevNewVersion", "&New Version of Database", "", 0, 0),

    menu(C::DebugMenu, "DebugMenu", "Debug", "&Debug", 0, 0),
    item(C::DebugTrace1, "DebugTrace(0)", "DebugTrace1", "Trace Level &1 Enabled", "", 0, 0),
    item(C::DebugTrace2, "DebugTrace(1)", "DebugTrace2", "Trace Level &2 Enabled", "", 0, 0),
    item(C::DebugLogging, "DebugTrace(2)", "DebugLogging", "&Logging", "", 0, 0),
    item(C::DebugAdHoc, "DebugTrace(3)", "DebugAdHoc", "Ad &Hoc", "", 0, 0),

    menu(C::HelpMenu, "HelpMenu", "Help", "&Help", 1010, 466),
    item(C::HelpInContext, "HelpCmds(0)", "HelpInContext", "&Help In Context            F1", "", 0,
         379),
    item(C::HelpWhatIs, "HelpCmds(1)", "HelpWhatIs", "&What Is ...", "Shift+F1", 0, 470),
    item(C::HelpContents, "HelpCmds(2)", "HelpContents", "&Contents", "", 0, 426),
    item(C::HelpGettingStarted, "HelpCmds(3)", "HelpGettingStarted", "&Getting Started", "", 0,
         427),
    item(C::HelpCommands, "HelpCmds(4)", "HelpCommands", "&Commands", "", 0, 425),
    item(C::HelpSearch, "HelpCmds(5)", "HelpSearch", "&Search for Help on ...", "", 0, 429),
    item(C::HelpUsingHelp, "HelpCmds(6)", "HelpUsingHelp", "&Using Help", "", 0, 428),
    item(C::HelpAbout, "HelpCmds(7)", "HelpAbout", "&About Grocella", "", 0, 376),
    item(C::HelpEndWhatIs, "HelpCmds(8)", "HelpEndWhatIs", "&End What Is", "Shift+F2", 0, 0),

    menu(C::SoundTestMenu, "SoundTestM", "SoundTest", "Test Sound Events", 0, 0, true),
});

} // namespace

// The span points into a constant with static storage, so it and pointers to its rows stay valid
// for the whole run.
std::span<const MenuEntry> menuTable() {
    return kMenuTable;
}

// Searches from the top and returns a pointer into the table itself, which the caller must not
// free.
const MenuEntry* menuEntry(MenuCommand command) {
    // Many separators share None, so without this test the search would return the first of them,
    // FileShopList(5), instead of nullptr.
    if (command == MenuCommand::None)
        return nullptr;
    for (const MenuEntry& entry : kMenuTable) {
        if (entry.command == command)
            return &entry;
    }
    // Reached when a command has no row, for example an enumerator added to MenuCommand but not to
    // the table.
    return nullptr;
}

// Walks the table once, remembering the last level 0 command passed. For ViewSoundClick that is
// FileMenu, then EditMenu, then ViewMenu; the Sound Support row has level 1 and leaves it alone,
// so the level 2 row returns ViewMenu.
MenuCommand barMenuOf(MenuCommand command) {
    MenuCommand menu = MenuCommand::None;
    for (const MenuEntry& entry : kMenuTable) {
        // This has to come before the comparison below, so that a bar menu is its own answer:
        // asked for EditMenu after it, the function would still hold FileMenu.
        if (entry.level == 0)
            menu = entry.command;
        // None is excluded here because the first plain separator would match it and give
        // FileMenu. FileRecentSeparator has its own command and does return FileMenu.
        if (entry.command == command && command != MenuCommand::None)
            return menu;
    }
    return MenuCommand::None;
}

} // namespace grocella
