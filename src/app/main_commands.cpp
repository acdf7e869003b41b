/*
 * Turns menu commands, bar buttons, market choices and clock ticks into calls on the application's
 * parts, and answers what each menu item shows. The bar buttons go through run as the menu items
 * do, and showsDescription holds a command back while What Is mode is on. The state lies mostly in
 * the application's flags and settings, so code that changes it calls commandStateChanged to have
 * the view show it again. The constructor hangs callbacks on application members and the
 * destructor takes them off. load has to follow the reading of catalogue and settings, from which
 * it takes the market name.
 */
#include "app/main_commands.h"

#include <array>
#include <memory>

#include "app/application.h"
#include "app/setting_step.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/help.h"
#include "platform/number_format.h"
#include "platform/prompts.h"

namespace grocella {

namespace {

using C = MenuCommand;

// The help topics of the Help menu.
constexpr int kGettingStartedContext = 1025;
constexpr int kCommandsContext = 1030;
constexpr const char* kProposedContext = "1005";

// The first message of the button descriptions: button n shows message 340 + n.
constexpr int kButtonDescriptions = 340;
// The notices of Show Button Bar. The bar shown has a text of its own, because message 340 is
// the New button's description.
constexpr int kButtonBarHidden = 339;
constexpr int kButtonBarShown = 622;

// The texts of Undo and Redo: the captions, the notices and the note on a step whose change
// is in a saved file too.
constexpr int kUndoCaption = 640;
constexpr int kRedoCaption = 641;
constexpr int kNothingToUndo = 650;
constexpr int kNothingToRedo = 651;
constexpr int kUndone = 652;
constexpr int kRedone = 653;
constexpr int kWrittenNote = 656;
// Use Prices as the undo step names it.
constexpr int kUsePricesStep = 697;

// Indexed by the BarButton numbers, so the order has to match them and the command table in
// buttonClicked.
constexpr std::array<const char*, BarButton::Count> kButtonTags = {"New Shopping List",
                                                                   "Fetch Shopping List",
                                                                   "Save Shopping List",
                                                                   "Change Font",
                                                                   "Change Colors",
                                                                   "Print Shopping List",
                                                                   "Help"};

// The position of command within the run of commands that starts at first.
int indexFrom(C command, C first) {
    // Relies on the commands of a run standing next to each other in the enumeration: FileRecent3
    // counted from FileRecent1 gives 2. Callers that number from 1 add the 1 themselves.
    return static_cast<int>(command) - static_cast<int>(first);
}

bool isBetween(C command, C first, C last) {
    return command >= first && command <= last;
}

} // namespace

// Members are built in the order the class declares them, so MktName already exists, still empty,
// when it is handed to m_marketDialog. load fills it later.
MainCommands::MainCommands(Application& app, Help& help, MainView& view, SoundTestPopup& popup)
    : m_app(app), m_help(help), m_view(view),
      m_soundMenu(app.sounds, app.reporter, app.flags, popup),
      m_marketDialog(app.catalogue, app.settings, app.shoppingList, app.totals, app.database,
                     app.reporter, app.sounds, help, MktName),
      m_compareDialog(app.shoppingList, app.totals, app.catalogue, app.settings, app.regional,
                      app.limits, app.reporter, app.sounds, help),
      m_layouts(app, view), m_styles(app, view) {
    // Each of these callbacks captures this. The ones on the two dialogs go away together with
    // this object; the ones on members of m_app would stay behind, so a callback added there needs
    // its line in the destructor too.
    m_compareDialog.turnPricesOn = [this] { usePrices(); };
    m_compareDialog.printSplit = [this](std::int16_t mode) { m_app.printSplitList(mode); };
    m_app.picking.developerMenusOpened = [this] { m_view.commandStateChanged(); };
    // The market selector shows the names and the market the dialog took over.
    m_marketDialog.marketsTaken = [this] {
        m_view.showMarketSelection(m_app.settings.CurMarket);
        m_view.commandStateChanged();
    };
    m_app.listFiles.recentFilesChanged = [this] { m_view.commandStateChanged(); };
    m_app.undo.changed = [this] { m_view.commandStateChanged(); };
    m_app.listFiles.layoutWanted = [this] { m_view.readLayout(m_app.settings.layout); };
}

// The application's parts can outlive this object. Without the clearing, a later change of the
// undo stack, for one, would call into a destroyed MainCommands. The print engine may be absent,
// hence the test.
MainCommands::~MainCommands() {
    m_app.picking.developerMenusOpened = nullptr;
    m_app.listFiles.recentFilesChanged = nullptr;
    m_app.undo.changed = nullptr;
    m_app.listFiles.layoutWanted = nullptr;
    if (m_app.printEngine)
        m_app.printEngine->printToFileCaptionChanged = nullptr;
}

// Call this only once printEngine is set, as it is used here without a test. The callback ignores
// the caption it is given, because itemCaption reads it from the engine when the menu is shown
// again.
void MainCommands::printingAttached() {
    m_app.printEngine->printToFileCaptionChanged = [this](const std::string&) {
        m_view.commandStateChanged();
    };
}

void MainCommands::load() {
    // CurMarket has to be a valid index of MarketNames at this point; at throws for one that is
    // out of range.
    MktName = m_app.catalogue.MarketNames.at(static_cast<std::size_t>(m_app.settings.CurMarket));
    m_soundMenu.submenuOpened();
}

std::string MainCommands::windowCaption() const {
    // The clock is read once, so weekday and date belong to the same moment even when midnight
    // passes between the two calls.
    const DateTime now = m_app.services.clock.now();
    return m_app.reporter.AppTitle + formatDateTime(now, " dddd, ") +
           formatDateTime(now, m_app.regional.shortDate);
}

std::string MainCommands::clockText() const {
    return formatDateTime(m_app.services.clock.now(), m_app.limits.TimeFormat);
}

// Asking clears the flag: after a font change the next tick returns true and the one after it
// false.
bool MainCommands::clockTicked() {
    const bool relayout = RelayoutPending;
    RelayoutPending = false;
    return relayout;
}

// The guard in front of a command. False means that What Is mode is off and the caller goes on;
// true means the caller must stop, even when there was no text to show.
bool MainCommands::showsDescription(MenuCommand command) {
    if (!m_app.flags.WhatIsMode)
        return false;
    // A menu without a description (Development, Debug) opens without a word.
    if (const std::string text = description(command); !text.empty())
        m_app.reporter.HINT(text);
    return true;
}

std::string MainCommands::description(MenuCommand command) const {
    const Reporter& reporter = m_app.reporter;
    if (isBetween(command, C::ViewSoundFull, C::ViewSoundBeep))
        return reporter.MsgText(333) + m_soundMenu.levelName(indexFrom(command, C::ViewSoundFull));
    if (isBetween(command, C::ViewSaveLayout1, C::ViewRetrieveLayout2)) {
        const bool saving = command <= C::ViewSaveLayout2;
        // Counts from the start of the run that the command belongs to: ViewRetrieveLayout2 lies
        // past ViewSaveLayout2, so saving is false and the number is 1 + 1 = 2, shown with message
        // 456.
        const int layout = saving ? indexFrom(command, C::ViewSaveLayout1) + 1
                                  : indexFrom(command, C::ViewRetrieveLayout1) + 1;
        return reporter.MsgText(saving ? 457 : 456) + leadingSpace(layout);
    }
    const MenuEntry* entry = menuEntry(command);
    return entry && entry->whatIs != 0 ? reporter.MsgText(entry->whatIs) : std::string();
}

// The menu that barMenuOf gives decides, so the items of a locked menu need no lines of their own
// here. run, enabled and visible all ask this one test and therefore agree.
bool MainCommands::unlocked(MenuCommand command) const {
    switch (barMenuOf(command)) {
    case C::DevMenu:
        return m_app.flags.DevelopMode;
    case C::DebugMenu:
        return m_app.flags.DebugMode;
    default:
        return true;
    }
}

// Where a case has no showsDescription test, the method it calls may make it, as showButtonBar,
// usePrices and helpCommand do. A new command needs the test in one of the two places, or it acts
// in What Is mode as well.
void MainCommands::run(MenuCommand command) {
    // A hidden menu's items can still be reached, through the desktop's accessibility
    // interface for one; without their switch they do nothing.
    if (!unlocked(command))
        return;
    Application& app = m_app;
    switch (command) {
    case C::FileNewList:
        app.listFiles.FileShopList(ShopListCmd::New);
        break;
    case C::FileFetchList:
        app.listFiles.FileShopList(ShopListCmd::Fetch);
        break;
    case C::FileMergeList:
        app.listFiles.FileShopList(ShopListCmd::Merge);
        break;
    case C::FileSaveList:
        app.listFiles.FileShopList(ShopListCmd::Save);
        break;
    case C::FileSaveListAs:
        app.listFiles.FileShopList(ShopListCmd::SaveAs);
        break;
    case C::FileExport:
        if (!showsDescription(command))
            app.exchange.ExpImp(EXPIMP_EXPORT);
        break;
    case C::FileImport:
        if (!showsDescription(command))
            app.exchange.ExpImp(EXPIMP_IMPORT);
        break;
    case C::FileUpdateDatabase:
        app.databaseCommands.updateDatabase();
        break;
    case C::FileRecoverDatabase:
        app.databaseCommands.recoverToPriorDatabase();
        break;
    case C::FileSingleTypeProcessing:
        app.databaseCommands.singleTypeProcessing();
        break;
    case C::FileNormalTypeItems:
        app.databaseCommands.normalTypeItems();
        break;
    case C::FileRecent1:
    case C::FileRecent2:
    case C::FileRecent3:
    case C::FileRecent4:
        app.listFiles.RecentFile(indexFrom(command, C::FileRecent1) + 1);
        break;
    case C::FileExit:
        if (!showsDescription(command))
            m_view.closeByProgram();
        break;

    case C::EditPicks:
        // EditList loads the entry that the editor works on, so the editor is shown only after it
        // has returned true.
        if (app.listEditor.EditList())
            m_view.showListEditor();
        break;
    case C::EditSortPicks:
        app.picking.SortPicks();
        break;
    case C::EditFindItem:
        app.picking.FindItem(FIND_FIRST);
        break;
    case C::EditFindNextItem:
        app.picking.FindItem(FIND_NEXT);
        break;
    case C::EditUndo:
    case C::EditRedo:
        if (!showsDescription(command))
            undoOrRedo(command == C::EditUndo);
        break;
    case C::EditCopyList:
        if (!showsDescription(command))
            app.copyList();
        break;

    case C::ViewButtonBar:
        showButtonBar();
        break;
    case C::ViewFontChange:
    case C::ViewFontChangeAfterChoosing:
        // The description test stands first, so in What Is mode fontChange is not called at all.
        // When it returns true, the new layout waits: only the flag is set, and the next
        // clockTicked reports it.
        if (!showsDescription(command) &&
            m_styles.fontChange(indexFrom(command, C::ViewFontChange)))
            RelayoutPending = true;
        break;
    case C::ViewColorChange:
    case C::ViewColorChangeAfterChoosing:
        if (!showsDescription(command))
            m_styles.colourChange(indexFrom(command, C::ViewColorChange));
        break;
    case C::ViewSoundFull:
    case C::ViewSoundSystem:
    case C::ViewSoundClick:
    case C::ViewSoundBeep:
        m_soundMenu.chooseLevel(indexFrom(command, C::ViewSoundFull));
        // The check marks are read from m_soundMenu through checked, so the view is told after the
        // level was chosen, not before.
        m_view.commandStateChanged();
        break;
    case C::ViewSaveLayout1:
    case C::ViewSaveLayout2:
        if (!showsDescription(command))
            m_layouts.save(indexFrom(command, C::ViewSaveLayout1) + 1);
        break;
    case C::ViewRetrieveLayout1:
    case C::ViewRetrieveLayout2:
        if (!showsDescription(command))
            m_layouts.retrieve(indexFrom(command, C::ViewRetrieveLayout1) + 1);
        break;
    case C::ViewLayoutStatus:
        if (!showsDescription(command))
            m_layouts.showStatus();
        break;
    case C::ViewSubsequentMessage:
        app.reporter.viewSubsequentMessage();
        break;
    case C::ViewOlderMessage:
        app.reporter.viewOlderMessage();
        break;

    case C::PrintList:
        app.printList(PRINT_PRINTER);
        break;
    case C::PrintAfterSetup:
        app.printList(PRINT_AFTER_SETUP);
        break;
    case C::PrintToFile:
        app.printList(PRINT_TO_FILE);
        break;
    case C::PrintDefinePage:
        if (!showsDescription(command))
            app.definePage();
        break;
    case C::PrintSetup:
        app.printerSetup();
        break;
    case C::PrintSelectMarket:
        selectMarket();
        break;
    case C::PrintUsePrices:
        usePrices();
        break;
    case C::PrintCompareMarkets:
        compareMarkets();
        break;

    case C::WindowItems:
    case C::WindowItemCmds:
    case C::WindowTypes:
    case C::WindowTypeCmds:
    case C::WindowPicks:
    case C::WindowPickCmds:
    case C::WindowAmounts:
        if (!showsDescription(command))
            m_view.showChildWindow(indexFrom(command, C::WindowItems));
        break;

    // The developer commands work in What Is mode too: they have no description.
    case C::DevOpenDatabase:
        app.databaseCommands.openDatabase();
        break;
    case C::DevClearItems:
        clearItems();
        break;
    case C::DevMakeIniFile:
        makeIniFile();
        break;
    case C::DevCreateNewDatabase:
        app.databaseCommands.createNewDatabase();
        break;
    case C::DevNewVersion:
        app.databaseCommands.newVersionOfDatabase();
        break;
    case C::DebugTrace1:
        toggle(app.flags.TraceLevel1);
        break;
    case C::DebugTrace2:
        toggle(app.flags.TraceLevel2);
        break;
    case C::DebugLogging:
        // Logging is switched by the reporter, which is given the opposite of the present state.
        // toggle would flip the flag without the reporter taking part.
        app.reporter.setLogging(!app.flags.LogEnabled);
        m_view.commandStateChanged();
        break;

    case C::HelpInContext:
    case C::HelpWhatIs:
    case C::HelpContents:
    case C::HelpGettingStarted:
    case C::HelpCommands:
    case C::HelpSearch:
    case C::HelpUsingHelp:
    case C::HelpAbout:
    case C::HelpEndWhatIs:
        helpCommand(command);
        break;
    default: // the menus themselves, separators and Ad Hoc
        break;
    }
}

// The File menu and the sound submenu bring their own state up to date here and show no
// description from this method. For the other menus the answer of showsDescription does not
// matter, since a menu opens in either mode.
void MainCommands::menuOpened(MenuCommand menu) {
    if (menu == C::FileMenu) {
        m_app.databaseCommands.fileMenuOpened();
    } else if (menu == C::ViewSoundSupport) {
        m_soundMenu.submenuOpened();
        m_view.commandStateChanged();
    } else {
        showsDescription(menu);
    }
}

void MainCommands::toggle(bool& flag) {
    flag = !flag;
    m_view.commandStateChanged();
}

void MainCommands::helpCommand(MenuCommand command) {
    // This has to stand before the showsDescription test. Behind it, What Is mode would hold back
    // the very command that ends it.
    if (command == C::HelpEndWhatIs) {
        m_app.flags.WhatIsMode = false;
        m_view.commandStateChanged();
        m_app.reporter.HINT(m_app.reporter.MsgText(414));
        return;
    }
    if (showsDescription(command))
        return;
    // Cases that break get the Ok sound below, those that return do not. helpInContext plays it
    // itself, and only when it has opened a topic by number.
    switch (command) {
    case C::HelpInContext:
        helpInContext();
        return;
    case C::HelpWhatIs:
        m_app.flags.WhatIsMode = true;
        m_view.commandStateChanged();
        return;
    case C::HelpContents:
        m_help.showContents();
        break;
    case C::HelpGettingStarted:
        m_help.showContext(kGettingStartedContext);
        break;
    case C::HelpCommands:
        m_help.showContext(kCommandsContext);
        break;
    case C::HelpSearch:
        m_help.showSearch();
        break;
    case C::HelpUsingHelp:
        m_help.showUsingHelp();
        break;
    case C::HelpAbout:
        m_view.showAbout(m_app.reporter.MsgText(325));
        break;
    default:
        return;
    }
    m_app.sounds.SoundEvent(SoundEv::Ok);
}

void MainCommands::helpInContext() {
    // TraceLevel2 replaces the usual F1 help by a question for a context number. An answer that is
    // read as 0 opens nothing and makes no sound.
    if (!m_app.flags.TraceLevel2) {
        m_view.sendHelpKey();
        return;
    }
    const int context = static_cast<int>(
        leadingNumber(m_app.input.InputGet("Enter Context Number", "", kProposedContext)));
    if (context == 0)
        return;
    m_help.showContext(context);
    m_app.sounds.SoundEvent(SoundEv::Ok);
}

void MainCommands::showButtonBar() {
    if (showsDescription(C::ViewButtonBar))
        return;
    // A reference into the settings, so the flip changes the stored layout itself. It comes before
    // commandStateChanged because buttonBarShown and the check mark read the same field.
    bool& shown = m_app.settings.layout.ButtonBarShown;
    shown = !shown;
    m_view.commandStateChanged();
    m_app.reporter.HINT(m_app.reporter.MsgText(shown ? kButtonBarShown : kButtonBarHidden));
    m_app.sounds.SoundEvent(SoundEv::Ok);
}

void MainCommands::usePrices() {
    if (showsDescription(C::PrintUsePrices))
        return;
    ShoppingList& list = m_app.shoppingList;
    // The change is opened before the flag flips and the totals are recomputed, and finished after
    // both, so whatever recompute does to the list falls inside it.
    ListChange change(list);
    bool& pricing = m_app.settings.PricingOn;
    pricing = !pricing;
    // Switching prices off leaves the totals as they are. They are recomputed at the next
    // switching on, which also picks up a market changed in between.
    if (pricing)
        m_app.totals.recompute();
    change.finish(list);
    // Pushed whether or not the list changed, because the flag itself always has. Switching prices
    // on hands over false as the value before and true as the value after.
    m_app.undo.push(std::make_unique<SettingStep>(kUsePricesStep, list, std::move(change), !pricing,
                                                  pricing,
                                                  [this](int shown) { showPricing(shown != 0); }));
    m_view.commandStateChanged();
    m_app.sounds.SoundEvent(SoundEv::Ok);
    m_app.reporter.HINT(m_app.reporter.MsgText(389) + m_app.reporter.MsgText(pricing ? 365 : 366));
}

// Sets only the flag and the display. It runs inside an undo or redo, so it must not push a step
// of its own as usePrices does.
void MainCommands::showPricing(bool pricing) {
    m_app.settings.PricingOn = pricing;
    m_view.commandStateChanged();
}

void MainCommands::makeIniFile() {
    if (m_app.reporter.MyMsgBox("Write inital INI File?", MsgFlags::YesNo) != MsgAnswer::Yes)
        return;
    // WriteIni follows IniCtl here, while clearItems calls them the other way round; there the
    // file is written before the lists are cleared.
    m_app.iniControl.IniCtl(INI_WRITE_DEFAULTS);
    m_app.settingsFile.WriteIni(0);
}

void MainCommands::clearItems() {
    m_app.settingsFile.WriteIni(0);
    m_app.iniControl.IniCtl(INI_CLEAR_LISTS);
    m_app.reporter.HINT("Cleared Items");
}

void MainCommands::buttonClicked(int button) {
    // One command for each button in the order of BarButton: button 5 runs PrintList. As the click
    // goes through run, a button follows What Is mode just as its menu item does.
    static constexpr std::array<C, BarButton::Count> kCommands = {
        C::FileNewList,     C::FileFetchList, C::FileSaveList, C::ViewFontChange,
        C::ViewColorChange, C::PrintList,     C::HelpContents};
    // The range is tested before the table is indexed. A number outside 0 to 6 runs nothing and is
    // mentioned only at trace level 1.
    if (button >= 0 && button < BarButton::Count)
        run(kCommands[static_cast<std::size_t>(button)]);
    else if (m_app.flags.TraceLevel1)
        m_app.reporter.HINT("Clicked button " + leadingSpace(button));
}

// Takes the number as it comes, without the range test of buttonTip, so pass 0 to 6: button 6
// gives message 340 + 6 = 346.
std::string MainCommands::buttonDescription(int button) const {
    return m_app.reporter.MsgText(kButtonDescriptions + button);
}

std::string MainCommands::buttonTip(int button) {
    if (button < 0 || button >= BarButton::Count)
        return {};
    return std::string(" ") + kButtonTags[static_cast<std::size_t>(button)] + " ";
}

void MainCommands::costLabelClicked() {
    if (m_app.flags.WhatIsMode)
        m_app.reporter.HINT(m_app.reporter.MsgText(415));
}

void MainCommands::marketSelectorEntered() {
    AllowMarketClick = true;
}

// The key has to be reported before the selection it causes. An arrow key closes AllowMarketClick,
// marketChosen then ignores the move, and only Enter or entering the selector afresh opens it
// again.
void MainCommands::marketSelectorKey(bool enter, int market) {
    AllowMarketClick = enter;
    if (enter)
        applyMarket(market);
}

void MainCommands::marketChosen(int market) {
    if (AllowMarketClick)
        applyMarket(market);
}

void MainCommands::selectMarket() {
    if (showsDescription(C::PrintSelectMarket))
        return;
    // open fills the fields that the view then shows, so it goes first. Markets taken over in the
    // dialog come back through marketsTaken.
    m_marketDialog.open();
    m_view.showMarketDialog();
}

void MainCommands::compareMarkets() {
    if (showsDescription(C::PrintCompareMarkets))
        return;
    if (m_compareDialog.open())
        m_view.showCompareDialog();
}

void MainCommands::applyMarket(int market) {
    // Anything but 0 and 1, such as -1, is dropped before it can reach the settings or index
    // MarketNames.
    if (market < 0 || market > 1)
        return;
    Reporter& reporter = m_app.reporter;
    if (m_app.flags.WhatIsMode) {
        reporter.HINT(reporter.MsgText(418));
        // The selector may already stand on the new choice, so it is put back to the market still
        // in force.
        m_view.showMarketSelection(m_app.settings.CurMarket);
        return;
    }
    ShoppingList& list = m_app.shoppingList;
    const int before = m_app.settings.CurMarket;
    ListChange change(list);
    chooseMarket(market);
    // finish stands left of the || so that it runs in every case. A step is pushed when the list
    // or the market number changed; choosing market 1 while 1 is in force, with the list
    // unchanged, pushes none.
    if (change.finish(list) || before != market)
        m_app.undo.push(std::make_unique<SettingStep>(ListStepName::Market, list, std::move(change),
                                                      before, market,
                                                      [this](int shown) { showMarket(shown); }));
}

// Leaves ListSorted and the totals alone and pushes nothing, unlike the way through applyMarket:
// the undo step was given the ListChange for the list's side.
void MainCommands::showMarket(int market) {
    m_app.settings.CurMarket = static_cast<std::int16_t>(market);
    MktName = m_app.catalogue.MarketNames.at(static_cast<std::size_t>(market));
    m_view.showMarketSelection(market);
}

void MainCommands::chooseMarket(int market) {
    Reporter& reporter = m_app.reporter;
    m_app.settings.CurMarket = static_cast<std::int16_t>(market);
    const std::string& name = m_app.catalogue.MarketNames.at(static_cast<std::size_t>(market));
    // Names are compared, not numbers. If both markets bear the same name, going from 0 to 1
    // changes CurMarket and gives applyMarket a step to push, yet the order and the totals of the
    // list stay.
    if (MktName == name) {
        reporter.HINT(reporter.MsgText(358) + name);
        return;
    }
    MktName = name;
    // Aisle numbers differ between the markets, and so do the prices.
    m_app.shoppingList.ListSorted = false;
    // With prices off the totals can wait, since usePrices recomputes them when it switches prices
    // on.
    if (m_app.settings.PricingOn)
        m_app.totals.recompute();
    reporter.HINT(reporter.MsgText(357) + name);
}

void MainCommands::historyScrolled(int position) {
    Reporter& reporter = m_app.reporter;
    if (!m_app.flags.WhatIsMode) {
        reporter.showHistoryAt(position);
        return;
    }
    // The history stays where it is in What Is mode and position only picks the text: with the
    // history at 5, position 4 gives message 416, while 5 and 6 give 417.
    reporter.HINT(reporter.MsgText(position < reporter.historyPosition() ? 416 : 417));
}

// Has to cover the same items as checked; a new item with a check mark needs a place in both.
bool MainCommands::checkable(MenuCommand command) {
    return command == C::ViewButtonBar || isBetween(command, C::ViewSoundFull, C::ViewSoundBeep) ||
           command == C::PrintUsePrices || isBetween(command, C::DebugTrace1, C::DebugLogging);
}

bool MainCommands::checked(MenuCommand command) const {
    const ProgramFlags& flags = m_app.flags;
    switch (command) {
    case C::ViewButtonBar:
        return buttonBarShown();
    case C::PrintUsePrices:
        return m_app.settings.PricingOn;
    case C::DebugTrace1:
        return flags.TraceLevel1;
    case C::DebugTrace2:
        return flags.TraceLevel2;
    case C::DebugLogging:
        return flags.LogEnabled;
    default:
        // The range test comes first, so levelChecked is asked only about real sound levels:
        // ViewSoundClick gives 2.
        return isBetween(command, C::ViewSoundFull, C::ViewSoundBeep) &&
               m_soundMenu.levelChecked(indexFrom(command, C::ViewSoundFull));
    }
}

// A locked menu disables its items before any other rule is asked. What no rule names is enabled,
// Undo and Redo included, because undoOrRedo answers an empty stack with a notice.
bool MainCommands::enabled(MenuCommand command) const {
    if (!unlocked(command))
        return false;
    if (command == C::HelpEndWhatIs)
        return m_app.flags.WhatIsMode;
    if (isBetween(command, C::ViewSoundFull, C::ViewSoundBeep))
        return m_soundMenu.levelEnabled(indexFrom(command, C::ViewSoundFull));
    return true;
}

bool MainCommands::visible(MenuCommand command) const {
    const auto& recent = m_app.settings.RecentFiles;
    switch (command) {
    case C::DevMenu:
    case C::DebugMenu:
        return unlocked(command);
    case C::FileRecentSeparator:
        // Entry 0 of RecentFiles decides about the separator and entries 1 to 4 about the files,
        // so FileRecent2 reads entry 1 + 1 = 2.
        return recent[0].visible;
    case C::FileRecent1:
    case C::FileRecent2:
    case C::FileRecent3:
    case C::FileRecent4:
        return recent.at(static_cast<std::size_t>(indexFrom(command, C::FileRecent1) + 1)).visible;
    default: {
        const MenuEntry* entry = menuEntry(command);
        // A command that the menu table does not know counts as visible.
        return !entry || !entry->hidden;
    }
    }
}

std::string MainCommands::itemCaption(MenuCommand command) const {
    if (isBetween(command, C::FileRecent1, C::FileRecent4))
        return m_app.settings.RecentFiles
            .at(static_cast<std::size_t>(indexFrom(command, C::FileRecent1) + 1))
            .caption;
    // The engine is tested because the menu can be asked before printing is attached. Until it has
    // a caption of its own, the item falls through to the one in the table.
    if (command == C::PrintToFile && m_app.printEngine &&
        !m_app.printEngine->printToFileCaption().empty())
        return m_app.printEngine->printToFileCaption();
    if (command == C::EditUndo || command == C::EditRedo)
        return undoCaption(command == C::EditUndo);
    const MenuEntry* entry = menuEntry(command);
    return entry ? entry->caption : std::string();
}

std::string MainCommands::undoCaption(bool undo) const {
    const Reporter& reporter = m_app.reporter;
    const UndoStep* step = undo ? m_app.undo.nextUndo() : m_app.undo.nextRedo();
    std::string caption = reporter.MsgText(undo ? kUndoCaption : kRedoCaption);
    // A null step means there is nothing to undo or redo, and the caption stays without a step's
    // name.
    if (!step)
        return caption;
    caption += " " + stepText(*step);
    if (step->written())
        caption += reporter.MsgText(kWrittenNote);
    return caption;
}

// Serves both the menu caption and the notice, so they name a step alike. An empty detail leaves
// out the quotes as well.
std::string MainCommands::stepText(const UndoStep& step) const {
    std::string text = m_app.reporter.MsgText(step.name());
    if (!step.detail().empty())
        text += " '" + step.detail() + "'";
    return text;
}

void MainCommands::undoOrRedo(bool undo) {
    Reporter& reporter = m_app.reporter;
    UndoStack& stack = m_app.undo;
    if (undo ? !stack.canUndo() : !stack.canRedo()) {
        m_app.sounds.SoundEvent(SoundEv::Exclaim);
        reporter.HINT(reporter.MsgText(undo ? kNothingToUndo : kNothingToRedo));
        return;
    }
    // Taken before the step runs, because afterwards nextUndo or nextRedo no longer gives this
    // step and may be null. The test above makes sure there is one to read.
    const std::string done = stepText(undo ? *stack.nextUndo() : *stack.nextRedo());
    if (undo)
        stack.undo();
    else
        stack.redo();
    m_app.sounds.SoundEvent(SoundEv::Ok);
    reporter.HINT(reporter.MsgText(undo ? kUndone : kRedone) + done);
}

bool MainCommands::buttonBarShown() const {
    return m_app.settings.layout.ButtonBarShown;
}

// Reads the same flag as the check mark of Use Prices, so one commandStateChanged brings both up
// to date.
bool MainCommands::costShown() const {
    return m_app.settings.PricingOn;
}

} // namespace grocella
