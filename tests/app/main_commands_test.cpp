#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/main_commands.h"
#include "catalogue/db_fixture.h"
#include "platform/help.h"
#include "printing/print_fixture.h"
#include "shopping/pick_line.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"

namespace grocella::test {
namespace {

using C = MenuCommand;

// Notes each call as text with its argument, so a test can check which calls came, and in what
// order, by comparing one vector.
class RecordingHelp final : public Help {
public:
    void showContext(int context) override {
        calls.push_back("context " + std::to_string(context));
    }
    void showContents() override { calls.push_back("contents"); }
    void showSearch() override { calls.push_back("search"); }
    void showUsingHelp() override { calls.push_back("using help"); }
    void quit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

// Plays the window: it notes requests in order, holds the layout in windows and answers the
// dialogs from fields set beforehand. Refreshes are only counted, apart from the notices, so that
// a test comparing notices need not list them.
class RecordingView final : public MainView {
public:
    void commandStateChanged() override { ++refreshes; }
    void sendHelpKey() override { notices.push_back("help key"); }
    void showChildWindow(int place) override {
        notices.push_back("window " + std::to_string(place));
    }
    void showAbout(const std::string& caption) override { notices.push_back("about " + caption); }
    void closeByProgram() override { notices.push_back("close"); }
    void showMarketSelection(int market) override {
        notices.push_back("market " + std::to_string(market));
    }
    void showListEditor() override { notices.push_back("list editor"); }
    // The user's part runs inside this call, so the command finds the dialog finished when it
    // returns. Without a user function the dialog closes with nothing done.
    void showMarketDialog() override {
        notices.push_back("market dialog");
        if (marketDialogUser)
            marketDialogUser();
    }
    void showCompareDialog() override { notices.push_back("compare dialog"); }
    // The whole layout is copied out here and copied in by applyLayout, so a layout that was saved
    // and retrieved can be compared with == afterwards.
    void readLayout(WindowLayout& layout) override {
        notices.push_back("read layout");
        layout = windows;
    }
    void applyLayout(const WindowLayout& layout) override {
        notices.push_back("apply layout");
        windows = layout;
    }
    // Each call uses up one answer. Running out counts as Cancel, which ends a command that keeps
    // asking after an empty choice instead of looping for ever.
    bool chooseAreas(AreaChoice& choice) override {
        notices.push_back("chooser");
        if (chooserAnswers.empty())
            return false;
        // This has to be a copy: erasing the front element would leave a reference to it dangling.
        const std::optional<AreaChoice> answer = chooserAnswers.front();
        chooserAnswers.erase(chooserAnswers.begin());
        // On Cancel the caller's choice stays as it was passed in.
        if (answer)
            choice = *answer;
        return answer.has_value();
    }
    // The checked at() throws for an area out of range; a negative number turns into a huge index
    // and throws as well.
    AreaStyle areaStyle(int area) const override {
        return windows.areas.at(static_cast<std::size_t>(area));
    }
    // The colour passed in is noted before it can be overwritten, which lets a test see what
    // colour the dialog opened on. Only a Chosen outcome writes a colour back.
    StyleDialogResult pickColour(std::int32_t& colour) override {
        notices.push_back("colour dialog on " + std::to_string(colour));
        if (dialogAnswer.outcome == StyleDialogResult::Outcome::Chosen)
            colour = dialogColour;
        return dialogAnswer;
    }
    // Works as pickColour does, but hands back a whole AreaStyle, including a background colour
    // that applyFont must not use.
    StyleDialogResult pickFont(AreaStyle& font) override {
        notices.push_back("font dialog on " + font.fontName);
        if (dialogAnswer.outcome == StyleDialogResult::Outcome::Chosen)
            font = dialogFont;
        return dialogAnswer;
    }
    void applyColour(int area, std::int32_t colour) override {
        windows.areas.at(static_cast<std::size_t>(area)).backColor = colour;
    }
    void applyFont(int area, const AreaStyle& font) override {
        AreaStyle& shown = windows.areas.at(static_cast<std::size_t>(area));
        // The assignment below replaces the whole style, so the area's own background is set aside
        // first and put back afterwards.
        const std::int32_t background = shown.backColor;
        shown = font;
        shown.backColor = background;
    }
    int refreshes = 0;
    // The chooser's answers in turn: a choice for Ok, nullopt for Cancel; none left is Cancel.
    std::vector<std::optional<AreaChoice>> chooserAnswers;
    // How the colour and font dialogs end, and what they choose.
    StyleDialogResult dialogAnswer = StyleDialogResult::chosen();
    // Differs from the 65535 that the tests expect of an untouched area, so an applied colour can
    // be told from the default.
    std::int32_t dialogColour = 255;
    AreaStyle dialogFont;
    // The layout the windows show.
    WindowLayout windows;
    // What the user does in the market dialog while it is shown.
    std::function<void()> marketDialogUser;
    std::vector<std::string> notices;
};

// Returns at once instead of waiting for a user, who is not there in a test.
class CountingPopup final : public SoundTestPopup {
public:
    void popUpAndWait() override { ++shown; }
    int shown = 0;
};

// The program's core started over a data folder holding the sample catalogue, with the main
// window's commands on top.
class MainCommandsTest : public ::testing::Test {
protected:
    // The messages and the catalogue must lie in their folders before start is called, since the
    // core works from them. Printing is attached to the started core, and the commands are told of
    // it before they load. Clearing comes last, so that nothing said or played during start-up is
    // counted as a test's own.
    MainCommandsTest() {
        std::filesystem::copy_file(std::string(GROCELLA_DATA_DIR) + "messages.txt",
                                   programFolder.path() + "messages.txt");
        CoreFixture::writeFile(dataFolder.path() + "dbase", sampleDatabase());
        // The data folder is named in brackets after -U; settings and layout files written by the
        // commands are then looked for there.
        app.start(programFolder.path(), "-U[" + dataFolder.path() + "]", "");
        app.attachPrinting({printer, preview, progress, printDialog, dialogs, edges.files},
                           pageDefinition);
        commands.printingAttached();
        commands.load();
        // Several tests compare the exact list of waves played, so sound is switched fully on for
        // them.
        app.sounds.SoundSupport = SoundLevel::Full;
        clearRecords();
    }

    // The hint history and unused scripted answers are not cleared, so lastHint can still return a
    // hint from before this call.
    void clearRecords() {
        edges.sound.played.clear();
        edges.prompts.boxes.clear();
        edges.prompts.inputBoxes.clear();
        help.calls.clear();
        view.notices.clear();
        view.refreshes = 0;
    }
    std::string text(int message) const { return app.reporter.MsgText(message); }
    // The history runs newest first: the front is the latest hint, and index 1 the one before it.
    std::string lastHint() const { return app.reporter.MsgHistory().front(); }
    std::vector<std::string> played() const { return edges.sound.played; }

    // An entry for the sample item at items index i, one of it.
    std::string entryOf(int i) const {
        // The entry carries aisle and price for both markets, so one appended entry can test
        // either total. Index 1 is Milk at 2.49 and 2.39, index 2 is Butter. An index outside the
        // sample throws.
        const ItemRec& item = app.catalogue.Items.at(static_cast<std::size_t>(i));
        return buildPickLine({"1", std::string(item.description.raw()), "", item.unit, item.aislea,
                              item.price, item.aisleb, item.price2});
    }

    // Everything a command could change, as one text that shows what differs.
    std::string state() const {
        // Two equal texts mean that none of the listed values changed. Window layout, hints,
        // sounds and undo captions are not part of it, so tests that care about those check them
        // separately.
        std::ostringstream out;
        const ProgramFlags& f = app.flags;
        out << "flags " << f.WhatIsMode << f.TraceLevel1 << f.TraceLevel2 << f.LogEnabled
            << f.DebugMode << f.DevelopMode << "\nmarket " << app.settings.CurMarket << " "
            << commands.MktName << "\npricing " << app.settings.PricingOn << "\nbar "
            << app.settings.layout.ButtonBarShown << "\nsound " << app.sounds.SoundSupport
            << "\nlist " << app.shoppingList.ListChanged << app.shoppingList.ListSorted << " "
            << app.listFiles.ListFile << "\ntotals " << app.shoppingList.TotalMkt1 << " "
            << app.shoppingList.TotalMkt2 << "\ncatalogue " << app.catalogue.LastItem << " "
            << app.catalogue.SingleListMode << " " << app.db.tracking.ChangeCount << "\n";
        for (const std::string& line : app.shoppingList.lines())
            out << line << "\n";
        // The contents of the files are included, so a command that only wrote to disk is noticed
        // too.
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path()))
            out << file.path().filename().string() << ": "
                << CoreFixture::readFile(file.path().string()) << "\n";
        return out.str();
    }

    TempFolder programFolder;
    TempFolder dataFolder;
    CoreFixture edges;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    ScriptedFileDialogs dialogs;
    Application app{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
    FakePrintDevice printer;
    FakePreview preview;
    FakeProgress progress;
    FakePrintDialog printDialog;
    FakePageDefinition pageDefinition;
    RecordingHelp help;
    RecordingView view;
    CountingPopup popup;
    MainCommands commands{app, help, view, popup};
};

TEST(MenuTableTest, EveryCommandHasOneLineAndEveryShortcutOneCommand) {
    std::map<C, int> lines;
    std::set<std::string> shortcuts;
    for (const MenuEntry& entry : menuTable()) {
        // Entries with None belong to no command and may occur any number of times.
        if (entry.command != C::None)
            ++lines[entry.command];
        // An empty string means no shortcut. The insertion reports false when the text is already
        // in the set, which is how a shortcut given twice is caught.
        if (*entry.shortcut != '\0') {
            EXPECT_TRUE(shortcuts.insert(entry.shortcut).second) << entry.shortcut;
        }
    }
    // Counting by number relies on the commands from FileMenu to SoundTestMenu having consecutive
    // values. A command missing from the table is read as 0 by the map and fails; one declared
    // after SoundTestMenu would not be checked.
    for (int c = static_cast<int>(C::FileMenu); c <= static_cast<int>(C::SoundTestMenu); ++c)
        EXPECT_EQ(lines[static_cast<C>(c)], 1) << c;
    // The set must match in full, so a shortcut added to the menu table has to be added here as
    // well.
    EXPECT_EQ(shortcuts,
              (std::set<std::string>{"F2", "F3", "F4", "F6", "Ctrl+F", "Ctrl+N", "Ctrl+S", "Ctrl+O",
                                     "Shift+F1", "Shift+F2", "Ctrl+Z", "Ctrl+Shift+Z"}));
}

TEST_F(MainCommandsTest, InWhatIsModeEveryCommandOnlyShowsItsDescription) {
    // Gives a recent-file command a file to act on, which the mode must still keep it from doing.
    app.settings.RecentFiles[1] = {"&1 " + dataFolder.path() + "OTHER.SML", true};
    app.flags.WhatIsMode = true;
    // Taken after the flag is set, because WhatIsMode is itself part of the state text.
    const std::string before = state();
    std::set<C> withoutDescription;
    for (const MenuEntry& entry : menuTable()) {
        if (entry.kind == MenuKind::Separator)
            continue;
        const std::string description = commands.description(entry.command);
        if (description.empty()) {
            withoutDescription.insert(entry.command);
            // A menu without a description opens without a word on the hint line.
            if (entry.kind != MenuKind::Item) {
                const std::vector<std::string> history = app.reporter.MsgHistory();
                commands.menuOpened(entry.command);
                EXPECT_EQ(app.reporter.MsgHistory(), history) << entry.name;
            }
            continue;
        }
        // A marker for the checks below: with the description at the front and "before" right
        // behind it, the command added exactly one hint, and that hint cannot stem from the
        // previous command.
        app.reporter.HINT("before");
        if (entry.kind == MenuKind::Item)
            commands.run(entry.command);
        else
            commands.menuOpened(entry.command);
        EXPECT_EQ(lastHint(), description) << entry.name;
        EXPECT_EQ(app.reporter.MsgHistory()[1], "before") << entry.name;
    }
    // The position in this array is the button's number, since the loop reads it by index. It
    // needs an entry for each button below BarButton::Count, in button order.
    const C buttonCommands[] = {C::FileNewList,    C::FileFetchList,   C::FileSaveList,
                                C::ViewFontChange, C::ViewColorChange, C::PrintList,
                                C::HelpContents};
    for (int button = 0; button < BarButton::Count; ++button) {
        commands.buttonClicked(button);
        EXPECT_EQ(lastHint(), commands.description(buttonCommands[button])) << button;
    }
    commands.costLabelClicked();
    EXPECT_EQ(lastHint(), text(415));
    commands.marketSelectorEntered();
    // Choosing the second market is only described, and the selector is set back to the market in
    // use, hence the single notice "market 0".
    commands.marketChosen(1);
    EXPECT_EQ(lastHint(), text(418));
    EXPECT_EQ(view.notices, std::vector<std::string>{"market 0"});

    // Covers the whole run at once: after all the commands, buttons and selector events above,
    // nothing in the core or the data folder may differ.
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(edges.prompts.boxes.empty());
    EXPECT_TRUE(edges.prompts.inputBoxes.empty());
    EXPECT_TRUE(help.calls.empty());
    // A command without a description must be listed here. HelpEndWhatIs is among them because it
    // has to work while the mode is on; the loop above does not run it, so the mode lasts to the
    // end.
    EXPECT_EQ(withoutDescription,
              (std::set<C>{C::ViewSoundSupport, C::DevMenu, C::DevOpenDatabase, C::DevClearItems,
                           C::DevMakeIniFile, C::DevCreateNewDatabase, C::DevNewVersion,
                           C::DebugMenu, C::DebugTrace1, C::DebugTrace2, C::DebugLogging,
                           C::DebugAdHoc, C::HelpEndWhatIs, C::SoundTestMenu}));
}

TEST_F(MainCommandsTest, WhatIsIsEnteredSilentlyAndEndWhatIsLeavesIt) {
    EXPECT_FALSE(commands.enabled(C::HelpEndWhatIs));
    commands.run(C::HelpWhatIs);
    EXPECT_TRUE(app.flags.WhatIsMode);
    EXPECT_TRUE(commands.enabled(C::HelpEndWhatIs));
    // The refresh is needed because the flag decides whether the End command is enabled.
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_TRUE(played().empty());

    commands.run(C::HelpEndWhatIs);
    EXPECT_FALSE(app.flags.WhatIsMode);
    EXPECT_FALSE(commands.enabled(C::HelpEndWhatIs));
    // Leaving gives a hint, while entering is only checked to make no sound.
    EXPECT_EQ(lastHint(), text(414));
    EXPECT_TRUE(played().empty());
}

TEST_F(MainCommandsTest, ArrowKeysInTheMarketSelectorChangeNothingEnterAndClicksApply) {
    // Starts as sorted so that a change of market can be seen: it clears this flag, and an ignored
    // key leaves it set.
    app.shoppingList.ListSorted = true;
    commands.marketSelectorEntered();
    // The false says that the key was not Enter. The choice reported right after it is only the
    // selector moving, so it must not be applied.
    commands.marketSelectorKey(false, 1); // an arrow key moves to the second market
    commands.marketChosen(1);
    EXPECT_EQ(app.settings.CurMarket, 0);
    EXPECT_TRUE(app.shoppingList.ListSorted);

    // Enter applies the market the arrow key had reached.
    commands.marketSelectorKey(true, 1);
    EXPECT_EQ(app.settings.CurMarket, 1);
    EXPECT_EQ(commands.MktName, "Corner Market");
    EXPECT_FALSE(app.shoppingList.ListSorted);
    EXPECT_EQ(lastHint(), text(357) + "Corner Market");

    // The market is already in use, so the hint starts with message 358 instead of the 357 of a
    // real change.
    commands.marketChosen(1);
    EXPECT_EQ(lastHint(), text(358) + "Corner Market");
    commands.marketSelectorEntered();
    commands.marketChosen(0);
    EXPECT_EQ(app.settings.CurMarket, 0);
    EXPECT_EQ(lastHint(), text(357) + "Fresh Foods");
}

TEST_F(MainCommandsTest, AChangeOfMarketRecomputesTheTotalsOnlyWhilePricesAreUsed) {
    app.shoppingList.append(entryOf(1)); // Milk: 2.49 and 2.39
    commands.marketSelectorEntered();
    commands.marketChosen(1);
    // Prices are off, so the change of market leaves the total at 0 although the list holds a
    // priced entry.
    EXPECT_EQ(app.shoppingList.TotalMkt1, 0);

    app.settings.PricingOn = true;
    // The flag was set directly, which computes nothing; this change back to the first market
    // does. Amounts are held in ten-thousandths, so 2.49 becomes 24900. Both totals are filled,
    // and the text shows the one of the current market.
    commands.marketChosen(0);
    EXPECT_EQ(app.shoppingList.TotalMkt1, 24900);
    EXPECT_EQ(app.shoppingList.TotalMkt2, 23900);
    EXPECT_EQ(app.shoppingList.totalText(), "$2.49");
}

TEST_F(MainCommandsTest, SelectMarketShowsTheDialogAndItsOkShowsTheMarketInTheSelector) {
    app.catalogue.MarketNames[0] = "Edited before"; // the dialog opens on the names as held
    // Plays the user while the dialog is shown: selects the second market, gives it a new name and
    // confirms. After ok both the market and its new name are in use.
    view.marketDialogUser = [this] {
        MarketDialog& dialog = commands.marketDialog();
        EXPECT_EQ(dialog.MktList[0], "Edited before");
        dialog.listSelected(1);
        dialog.select();
        dialog.TextBox = "Big Market";
        dialog.changeName();
        dialog.ok();
    };
    commands.run(C::PrintSelectMarket);
    EXPECT_EQ(view.notices, (std::vector<std::string>{"market dialog", "market 1"}));
    EXPECT_EQ(view.refreshes, 2); // the menus follow the names taken and the new undo step
    EXPECT_EQ(app.settings.CurMarket, 1);
    EXPECT_EQ(commands.MktName, "Big Market");
    EXPECT_EQ(lastHint(), text(267) + "Big Market");

    // Cancelled, the selector is not touched.
    view.notices.clear();
    // With no "market" notice after the dialog's own, the selector kept what it showed.
    view.marketDialogUser = [this] { commands.marketDialog().cancel(); };
    commands.run(C::PrintSelectMarket);
    EXPECT_EQ(view.notices, std::vector<std::string>{"market dialog"});
}

TEST_F(MainCommandsTest, EditTheShoppingListLoadsTheSelectedEntryAndShowsTheEditor) {
    app.shoppingList.ListChanged = false;
    app.shoppingList.clear();
    // An empty list has nothing to edit, so there is a hint and no editor.
    commands.run(C::EditPicks);
    EXPECT_EQ(lastHint(), text(115));
    EXPECT_TRUE(view.notices.empty());

    app.shoppingList.append(entryOf(1));
    app.shoppingList.append(entryOf(2));
    // The list counts from 0 and the status box from 1, so index 1, Butter, is shown as " 2 of 2".
    app.shoppingList.select(1);
    commands.run(C::EditPicks);
    EXPECT_EQ(view.notices, std::vector<std::string>{"list editor"});
    EXPECT_EQ(app.listEditor.DescBox, "Butter");
    EXPECT_EQ(app.listEditor.StatusBox, " 2 of 2");
}

TEST_F(MainCommandsTest, TheQuantityListIsFilledAtStartUp) {
    // Nothing here fills the list; the start in the fixture's constructor has done it.
    EXPECT_EQ(app.amounts.entries().size(), 14u);
    EXPECT_EQ(app.shoppingList.CurAmount, "1.00");
}

TEST_F(MainCommandsTest, HelpInContextAsksForANumberAtTraceLevelTwo) {
    struct Case {
        std::optional<std::string> answer;
        std::vector<std::string> help;
    };
    // Only a number other than 0 opens a topic. Zero, an empty answer and Cancel (nullopt) all end
    // without a call to help.
    const Case cases[] = {{"1005", {"context 1005"}}, {"0", {}}, {"", {}}, {std::nullopt, {}}};
    app.flags.TraceLevel2 = true;
    for (const Case& c : cases) {
        clearRecords();
        edges.prompts.inputs = {c.answer};
        commands.run(C::HelpInContext);
        ASSERT_EQ(edges.prompts.inputBoxes.size(), 1u);
        EXPECT_EQ(edges.prompts.inputBoxes[0].request.prompt, "Enter Context Number");
        EXPECT_EQ(edges.prompts.inputBoxes[0].offered, "1005");
        EXPECT_EQ(help.calls, c.help) << c.answer.value_or("cancel");
        // The question sound comes with the input box in every case; the Ok sound follows only
        // when help was opened.
        std::vector<std::string> sounds{"wave:GrocellaQuestion"}; // the input box
        if (!c.help.empty())
            sounds.push_back("wave:GrocellaOk");
        EXPECT_EQ(played(), sounds);
    }

    // Without the trace flag there is no question: the command asks the window to send the help
    // key and plays nothing itself.
    app.flags.TraceLevel2 = false;
    clearRecords();
    commands.run(C::HelpInContext);
    EXPECT_TRUE(edges.prompts.inputBoxes.empty());
    EXPECT_EQ(view.notices, std::vector<std::string>{"help key"});
    EXPECT_TRUE(played().empty());
}

TEST_F(MainCommandsTest, HelpMenuOpensItsTopicsAndAboutThenPlaysOk) {
    const std::pair<C, std::string> cases[] = {{C::HelpContents, "contents"},
                                               {C::HelpGettingStarted, "context 1025"},
                                               {C::HelpCommands, "context 1030"},
                                               {C::HelpSearch, "search"},
                                               {C::HelpUsingHelp, "using help"}};
    // The records are cleared for each command, so each must make its one call and its one sound
    // by itself.
    for (const auto& [command, call] : cases) {
        clearRecords();
        commands.run(command);
        EXPECT_EQ(help.calls, std::vector<std::string>{call});
        EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
    }
    clearRecords();
    // The button opens the same topic as the Contents command.
    commands.buttonClicked(BarButton::Help);
    EXPECT_EQ(help.calls, std::vector<std::string>{"contents"});
    commands.run(C::HelpAbout);
    EXPECT_EQ(view.notices, std::vector<std::string>{"about " + text(325)});
}

TEST_F(MainCommandsTest, TheDeveloperMenusCommandsRunOnlyWithTheirSwitch) {
    // Asked, each command would go ahead: every question is answered Yes.
    edges.prompts.answers.assign(20, MsgAnswer::Yes);
    const std::string before = state();
    std::vector<C> gated;
    C menu = C::None;
    // An entry at level 0 opens a new menu, and those after it belong to that menu until the next
    // level 0. The two menu headings are therefore collected along with their commands.
    for (const MenuEntry& entry : menuTable()) {
        if (entry.level == 0)
            menu = entry.command;
        if ((menu == C::DevMenu || menu == C::DebugMenu) && entry.kind != MenuKind::Separator)
            gated.push_back(entry.command);
    }
    // Six entries of the developer menu and five of the debug menu, headings included. Stopping on
    // another number keeps the loop below from passing with too few commands.
    ASSERT_EQ(gated.size(), 11u);
    for (const C command : gated) {
        EXPECT_FALSE(commands.enabled(command)) << int(command);
        // Run although disabled: the command itself must refuse, whatever the menu lets a user
        // click.
        commands.run(command);
    }
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(edges.prompts.boxes.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(view.refreshes, 0);

    // The switch of each menu opens its own commands.
    app.flags.DevelopMode = true;
    // DevelopMode opens its own menu's commands and leaves those of the debug menu shut.
    EXPECT_TRUE(commands.enabled(C::DevClearItems));
    EXPECT_FALSE(commands.enabled(C::DebugLogging));
    commands.run(C::DevClearItems);
    EXPECT_EQ(app.catalogue.LastItem, 0);
    app.flags.DebugMode = true;
    EXPECT_TRUE(commands.visible(C::DebugMenu));
    EXPECT_TRUE(commands.enabled(C::DebugLogging));
}

TEST_F(MainCommandsTest, DebugItemsToggleTheirFlagsAndCheckMarks) {
    app.flags.DebugMode = true;
    // Pointers to members let one loop read the flag that belongs to each command.
    const std::pair<C, bool ProgramFlags::*> cases[] = {
        {C::DebugTrace1, &ProgramFlags::TraceLevel1},
        {C::DebugTrace2, &ProgramFlags::TraceLevel2},
        {C::DebugLogging, &ProgramFlags::LogEnabled}};
    for (const auto& [command, flag] : cases) {
        ASSERT_TRUE(MainCommands::checkable(command));
        const bool before = app.flags.*flag;
        commands.run(command);
        EXPECT_NE(app.flags.*flag, before);
        EXPECT_EQ(commands.checked(command), !before);
        // A second run must bring back the starting value, which also leaves the flags as found
        // for the next command.
        commands.run(command);
        EXPECT_EQ(app.flags.*flag, before);
        EXPECT_EQ(commands.checked(command), before);
    }
    // Three commands run twice each, with one refresh for each run to redraw the check marks.
    EXPECT_EQ(view.refreshes, 6);
    const std::string before = state();
    commands.run(C::DebugAdHoc);
    EXPECT_EQ(state(), before);
}

TEST_F(MainCommandsTest, UnassignedButtonsReportOnlyAtTraceLevelOne) {
    // The buttons with commands have the numbers 0 to 6, so 7 has none and stays silent until the
    // trace flag is set.
    commands.buttonClicked(7);
    EXPECT_NE(lastHint(), "Clicked button  7");
    app.flags.TraceLevel1 = true;
    commands.buttonClicked(7);
    EXPECT_EQ(lastHint(), "Clicked button  7");
}

TEST_F(MainCommandsTest, ShowButtonBarTogglesTheBarWithItsMessageAndOk) {
    // The bar is shown at the start, so the first run hides it and the second brings it back, each
    // with its own message.
    ASSERT_TRUE(commands.buttonBarShown());
    commands.run(C::ViewButtonBar);
    EXPECT_FALSE(commands.buttonBarShown());
    EXPECT_FALSE(commands.checked(C::ViewButtonBar));
    EXPECT_EQ(lastHint(), text(339));
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
    EXPECT_EQ(view.refreshes, 1);

    commands.run(C::ViewButtonBar);
    EXPECT_TRUE(commands.buttonBarShown());
    EXPECT_TRUE(commands.checked(C::ViewButtonBar));
    EXPECT_EQ(lastHint(), text(622));
}

TEST_F(MainCommandsTest, EachButtonDescriptionNamesItsOwnButton) {
    for (int button = 0; button < BarButton::Count; ++button) {
        const std::string tip = MainCommands::buttonTip(button);
        // Drops the first and last character of the tip, leaving the bare name that the
        // description must start with.
        const std::string name = tip.substr(1, tip.size() - 2);
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the text begins with the name.
        EXPECT_EQ(commands.buttonDescription(button).rfind(name + " button: ", 0), 0u)
            << commands.buttonDescription(button);
    }
}

TEST_F(MainCommandsTest, UsePricesTogglesTheCostAndRecomputesWhenSwitchedOn) {
    app.shoppingList.append(entryOf(2)); // Butter: 3.99
    // Appending an entry does not compute totals while prices are off; switching them on does,
    // which gives $3.99.
    commands.run(C::PrintUsePrices);
    EXPECT_TRUE(commands.costShown());
    EXPECT_TRUE(commands.checked(C::PrintUsePrices));
    EXPECT_EQ(app.shoppingList.totalText(), "$3.99");
    // The hint is put together from message 389 and an ending: 365 for on, 366 for off.
    EXPECT_EQ(lastHint(), text(389) + text(365));
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});

    commands.run(C::PrintUsePrices);
    EXPECT_FALSE(commands.costShown());
    EXPECT_EQ(lastHint(), text(389) + text(366));
}

TEST_F(MainCommandsTest, UsePricesIsUndoneWithItsFlagTotalsAndCostDisplay) {
    app.shoppingList.append(entryOf(2)); // Butter: 3.99
    const std::string before = state();
    const std::string total = app.shoppingList.totalText();

    commands.run(C::PrintUsePrices);
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo " + text(697));
    // Only the growth from here on matters, since the command has already caused refreshes of its
    // own.
    const int refreshes = view.refreshes;

    commands.run(C::EditUndo);
    // The state text holds the pricing flag and both totals, so this one comparison covers all
    // that the command changed in the core.
    EXPECT_EQ(state(), before);
    EXPECT_EQ(app.shoppingList.totalText(), total);
    EXPECT_FALSE(commands.costShown());
    EXPECT_FALSE(commands.checked(C::PrintUsePrices));
    EXPECT_GT(view.refreshes, refreshes);

    commands.run(C::EditRedo);
    EXPECT_TRUE(commands.costShown());
    EXPECT_EQ(app.shoppingList.totalText(), "$3.99");
    // After a redo the step can be undone again, under the same name.
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo " + text(697));
}

TEST_F(MainCommandsTest, CompareMarketsWithPricesOffOffersToTurnThemOnBeforeItsDialog) {
    app.shoppingList.append(entryOf(2)); // Butter: 3.99
    // A refusal leaves prices off, and the compare dialog is not shown at all.
    edges.prompts.answers = {MsgAnswer::No};
    commands.run(C::PrintCompareMarkets);
    ASSERT_EQ(edges.prompts.boxes.size(), 1U);
    EXPECT_EQ(edges.prompts.boxes[0].text, text(673));
    EXPECT_FALSE(app.settings.PricingOn);
    EXPECT_TRUE(view.notices.empty());

    edges.prompts.answers = {MsgAnswer::Yes};
    commands.run(C::PrintCompareMarkets);
    // A Yes has the effect of the Use Prices command, check mark and total included, before the
    // dialog opens with its one entry.
    EXPECT_TRUE(app.settings.PricingOn);
    EXPECT_TRUE(commands.checked(C::PrintUsePrices));
    EXPECT_EQ(app.shoppingList.totalText(), "$3.99");
    EXPECT_EQ(view.notices, std::vector<std::string>{"compare dialog"});
    EXPECT_EQ(commands.compareDialog().EntryLines.size(), 1U);

    // Both counts run over the whole test: two boxes from the runs above and none from this one,
    // but a second dialog.
    commands.run(C::PrintCompareMarkets);
    EXPECT_EQ(edges.prompts.boxes.size(), 2U) << "with prices on it does not ask";
    EXPECT_EQ(view.notices.size(), 2U);
}

TEST_F(MainCommandsTest, MakeIniFileWritesTheDefaultsOnlyOnYes) {
    app.flags.DevelopMode = true;
    const std::string settings = dataFolder.path() + "grocella.ini";
    // No answer is scripted, so the box gives its default, which must not write the file.
    commands.run(C::DevMakeIniFile);
    ASSERT_EQ(edges.prompts.boxes.size(), 1u);
    EXPECT_EQ(edges.prompts.boxes[0].text, "Write inital INI File?");
    EXPECT_EQ(edges.prompts.boxes[0].flags, MsgFlags::YesNo);
    EXPECT_FALSE(std::filesystem::exists(settings));

    edges.prompts.answers = {MsgAnswer::Yes};
    commands.run(C::DevMakeIniFile);
    const std::string written = CoreFixture::readFile(settings);
    // Two samples are enough to show that the defaults were written: an item limit and the section
    // heading.
    EXPECT_NE(written.find("maxitems=300"), std::string::npos);
    EXPECT_NE(written.find("[control]"), std::string::npos);
}

TEST_F(MainCommandsTest, ClearItemsWritesTheSettingsAndEmptiesTheCatalogue) {
    app.flags.DevelopMode = true;
    commands.run(C::DevClearItems);
    EXPECT_EQ(app.catalogue.LastItem, 0);
    EXPECT_EQ(lastHint(), "Cleared Items");
    // The settings file did not exist before, so its presence shows that the command wrote it.
    EXPECT_TRUE(std::filesystem::exists(dataFolder.path() + "grocella.ini"));
}

TEST_F(MainCommandsTest, MenusAndRecentFilesShowWhatTheSwitchesAndSettingsSay) {
    EXPECT_FALSE(commands.visible(C::DevMenu));
    EXPECT_FALSE(commands.visible(C::DebugMenu));
    EXPECT_FALSE(commands.visible(C::FileRecent1));
    EXPECT_TRUE(commands.visible(C::FileExit));
    EXPECT_FALSE(commands.visible(C::SoundTestMenu));

    app.flags.DevelopMode = app.flags.DebugMode = true;
    // Setting the flags alone does not tell the window; this call makes it ask again which menus
    // are visible.
    app.picking.developerMenusOpened();
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_TRUE(commands.visible(C::DevMenu));
    EXPECT_TRUE(commands.visible(C::DebugMenu));

    // Slot 0 stands for the separator line and the files follow from slot 1, so slot 2 supplies
    // the caption of recent file 2. Other items, such as Exit, take their caption from the menu.
    app.settings.RecentFiles[0].visible = true;
    app.settings.RecentFiles[2] = {"&2 /lists/WEEKEND.SML", true};
    EXPECT_TRUE(commands.visible(C::FileRecentSeparator));
    EXPECT_TRUE(commands.visible(C::FileRecent2));
    EXPECT_EQ(commands.itemCaption(C::FileRecent2), "&2 /lists/WEEKEND.SML");
    EXPECT_EQ(commands.itemCaption(C::FileExit), "E&xit");
}

TEST_F(MainCommandsTest, ExitAndTheWindowMenuAskTheWindow) {
    // The commands only ask the view to act: the window is named by its place, here 3, and closing
    // is left to the window.
    commands.run(C::WindowTypeCmds);
    commands.run(C::FileExit);
    EXPECT_EQ(view.notices, (std::vector<std::string>{"window 3", "close"}));
}

TEST_F(MainCommandsTest, CaptionAndClockFollowTheTitleDateAndTimeFormat) {
    EXPECT_EQ(commands.windowCaption(), "Grocella Tuesday, 12/22/26");
    EXPECT_EQ(commands.clockText(), "2:05 PM");
    // A tick returns whether a new layout of the frame was waiting and clears the flag, so a
    // request is answered with true once only.
    EXPECT_FALSE(commands.clockTicked());
    commands.RelayoutPending = true;
    EXPECT_TRUE(commands.clockTicked());
    EXPECT_FALSE(commands.clockTicked());
}

TEST_F(MainCommandsTest, SaveLayoutWritesTheWindowsPlacesToItsFileWithItsHintAndOk) {
    // The values differ from a default layout, so they can reach the file only by being read from
    // the window.
    view.windows.MainLeft = 300;
    view.windows.types = {15, 30, 1500, 1200};
    commands.run(C::ViewSaveLayout2);
    EXPECT_EQ(view.notices, std::vector<std::string>{"read layout"});
    const std::string file = CoreFixture::readFile(dataFolder.path() + "grocell2.ini");
    EXPECT_NE(file.find("formleft= 300"), std::string::npos) << file;
    EXPECT_NE(file.find("typestop= 30"), std::string::npos) << file;
    // The number in the command picks the file: saving layout 2 must not create the file of layout
    // 1.
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() + "grocell1.ini"));
    EXPECT_EQ(lastHint(), text(402) + " 2");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
    EXPECT_EQ(app.settings.LayoutSaved, 2);
}

TEST_F(MainCommandsTest, RetrieveLayoutBeforeAnySaveGivesTheWindowsTheDefaultLayout) {
    // Both the window and the settings start with changed values, so a default layout at the end
    // cannot simply be what was there before.
    view.windows.MainLeft = 300;
    view.windows.TypesMin = true;
    app.settings.layout = view.windows;
    commands.run(C::ViewRetrieveLayout2);
    EXPECT_EQ(view.notices, std::vector<std::string>{"apply layout"});
    EXPECT_EQ(view.windows, WindowLayout{});
    EXPECT_EQ(lastHint(), text(400) + " 2");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
    // The layout counts as retrieved although no file for it existed.
    EXPECT_EQ(app.settings.LayoutRead, 2);
}

TEST_F(MainCommandsTest, RetrieveGivesBackWhatSaveWroteAndTheStatusNamesBoth) {
    commands.run(C::ViewLayoutStatus);
    // The first number is the layout last retrieved and the second the one last saved; 0 means
    // neither has happened.
    EXPECT_EQ(lastHint(), text(320) + " 0" + text(321) + " 0");

    view.windows.picks = {60, 75, 2000, 3000};
    view.windows.PicksMin = false;
    commands.run(C::ViewSaveLayout1);
    const WindowLayout saved = view.windows;
    // Spoils the places after saving, so that the comparison holds only if the retrieval really
    // restores them.
    view.windows.picks = {0, 0, 10, 10};
    commands.run(C::ViewRetrieveLayout1);
    EXPECT_EQ(view.windows, saved);

    commands.run(C::ViewSaveLayout2);
    clearRecords();
    commands.run(C::ViewLayoutStatus);
    // Layout 1 was retrieved and layout 2 saved last, so the two numbers differ and cannot be
    // mixed up unnoticed.
    EXPECT_EQ(lastHint(), text(320) + " 1" + text(321) + " 2");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
}

TEST_F(MainCommandsTest, ANewRecentFileWritesTheWindowsPresentLayout) {
    // Set only in the window and not in the held settings, so finding 450 in the file shows that
    // the layout was read from the window before writing.
    view.windows.MainLeft = 450;
    app.shoppingList.append(entryOf(2));
    commands.run(C::FileSaveList);
    ASSERT_TRUE(app.settings.RecentFiles[1].visible);
    const std::string file = CoreFixture::readFile(dataFolder.path() + "grocella.ini");
    EXPECT_NE(file.find("formleft= 450"), std::string::npos) << file;
}

AreaChoice areas(std::initializer_list<int> chosen) {
    // Starts with all areas unchecked; a 1 marks an area as chosen.
    AreaChoice choice{};
    for (const int area : chosen)
        choice.at(static_cast<std::size_t>(area)) = 1;
    return choice;
}

TEST_F(MainCommandsTest, ColourChangeAsksForAreasOnlyUntilSomeAreChosen) {
    // An unusual colour shows where the dialog starts: on the colour of Items, although Types is
    // chosen too.
    view.windows.areas[Area::Items].backColor = 4210752;
    view.chooserAnswers = {areas({Area::Items, Area::Types})};
    commands.run(C::ViewColorChange);
    EXPECT_EQ(view.notices, (std::vector<std::string>{"chooser", "colour dialog on 4210752"}));
    EXPECT_EQ(view.windows.areas[Area::Items].backColor, 255);
    EXPECT_EQ(view.windows.areas[Area::Types].backColor, 255);
    EXPECT_EQ(view.windows.areas[Area::Picks].backColor, 65535);
    // Each area gets its own hint before the closing one; the one for Items stands right behind
    // the closing hint.
    EXPECT_EQ(app.reporter.MsgHistory()[1], text(91) + "Items");
    EXPECT_EQ(lastHint(), text(355));
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});

    // The button runs the plain command: the same areas, without asking, from the items colour.
    clearRecords();
    view.dialogColour = 32768;
    commands.buttonClicked(BarButton::Colors);
    EXPECT_EQ(view.notices, std::vector<std::string>{"colour dialog on 255"});
    EXPECT_EQ(view.windows.areas[Area::Types].backColor, 32768);

    // The "after choosing" form always asks, starting on the areas chosen last.
    clearRecords();
    view.chooserAnswers = {areas({Area::Amnts})};
    commands.run(C::ViewColorChangeAfterChoosing);
    // The dialog opens on 65535, the untouched colour of Amnts, not on the 32768 given to Items a
    // moment ago.
    EXPECT_EQ(view.notices, (std::vector<std::string>{"chooser", "colour dialog on 65535"}));
    // The new choice replaces the old one. Items and Types are no longer chosen and keep their
    // colour.
    EXPECT_EQ(view.windows.areas[Area::Amnts].backColor, 32768);
    EXPECT_EQ(view.windows.areas[Area::Items].backColor, 32768);
}

TEST_F(MainCommandsTest, AnOkWithNothingCheckedAsksAgainUntilCancel) {
    // Two Oks with nothing checked and then a Cancel, which makes three showings of the chooser
    // before the command gives up.
    view.chooserAnswers = {AreaChoice{}, AreaChoice{}, std::nullopt};
    const WindowLayout before = view.windows;
    commands.run(C::ViewFontChange);
    EXPECT_EQ(view.notices, (std::vector<std::string>{"chooser", "chooser", "chooser"}));
    EXPECT_EQ(view.windows, before);
    EXPECT_EQ(lastHint(), text(374));
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaCancel"});
    // Only a font that was really applied may ask for a new layout of the frame.
    EXPECT_FALSE(commands.RelayoutPending);

    // A cancelled "after choosing" chooser keeps the choice it started on, here none.
    clearRecords();
    view.chooserAnswers = {std::nullopt};
    commands.run(C::ViewColorChangeAfterChoosing);
    // With no area chosen there is nothing to colour, so the colour dialog is not opened.
    EXPECT_EQ(view.notices, std::vector<std::string>{"chooser"});
    EXPECT_EQ(lastHint(), text(353));
}

TEST_F(MainCommandsTest, ACancelledOrFailedDialogChangesNothingAndPlaysCancel) {
    view.chooserAnswers = {areas({Area::PickCmds})};
    // A result made without arguments stands for a cancelled dialog.
    view.dialogAnswer = {};
    commands.run(C::ViewColorChange);
    EXPECT_EQ(view.windows, WindowLayout{});
    EXPECT_EQ(lastHint(), text(353));
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaCancel"});

    clearRecords();
    view.dialogAnswer = {StyleDialogResult::Outcome::Failed, "No fonts installed", 24574};
    // No chooser answer is left, and a cancelled chooser would give message 374. The dialog's own
    // failure hint therefore shows that the areas chosen for the colour are kept and serve the
    // font as well.
    commands.run(C::ViewFontChange);
    EXPECT_EQ(view.windows, WindowLayout{});
    // A failure puts its text and its number, parted by a space, behind message 373.
    EXPECT_EQ(lastHint(), text(373) + "No fonts installed 24574");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaCancel"});
}

TEST_F(MainCommandsTest, AChosenFontGoesToEveryChosenAreaAndLaysTheFrameOutAgain) {
    // The chosen font comes in a style with a background of its own, so this colour must differ
    // from the default to show that it survives.
    view.windows.areas[Area::Amnts].backColor = 16776960;
    view.chooserAnswers = {areas({Area::ItemCmds, Area::Amnts})};
    view.dialogFont.fontName = "DejaVu Serif";
    view.dialogFont.fontSize = 12.5;
    view.dialogFont.foreColor = 128;
    view.dialogFont.underline = true;
    commands.run(C::ViewFontChangeAfterChoosing);
    EXPECT_EQ(view.notices, (std::vector<std::string>{"chooser", "font dialog on MS Sans Serif"}));
    for (const int area : {Area::ItemCmds, Area::Amnts}) {
        const AreaStyle& shown = view.windows.areas.at(static_cast<std::size_t>(area));
        EXPECT_EQ(shown.fontName, "DejaVu Serif");
        EXPECT_EQ(shown.fontSize, 12.5);
        EXPECT_EQ(shown.foreColor, 128);
        EXPECT_TRUE(shown.underline);
    }
    // The font leaves the backgrounds alone.
    EXPECT_EQ(view.windows.areas[Area::Amnts].backColor, 16776960);
    // An area that was not chosen stays at its defaults in every part.
    EXPECT_EQ(view.windows.areas[Area::Items], AreaStyle{});
    EXPECT_EQ(lastHint(), "Font is DejaVu Serif" + text(317) + "12.5");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});
    // The frame is not laid out at once: the command sets the flag, and the next clock tick
    // reports and clears it.
    EXPECT_TRUE(commands.RelayoutPending);
    EXPECT_TRUE(commands.clockTicked());
    EXPECT_FALSE(commands.RelayoutPending);
}

TEST_F(MainCommandsTest, UndoAndRedoSayWhatTheyTakeBackAndMakeAgain) {
    // With nothing to take back the caption is the bare word, and running either command gives
    // only a hint and the exclamation sound.
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo");
    commands.run(C::EditUndo);
    EXPECT_EQ(lastHint(), text(650));
    commands.run(C::EditRedo);
    EXPECT_EQ(lastHint(), text(651));
    EXPECT_EQ(played(), (std::vector<std::string>{"wave:GrocellaExclaim", "wave:GrocellaExclaim"}));

    app.catalogue.itemsView.selected = 1; // Milk
    app.picking.PickItem(PICK_PLAIN);
    // Kept to check that redo restores the result of the pick exactly.
    const std::string picked = state();
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo Pick Item 'Milk'");
    EXPECT_GT(view.refreshes, 0); // the menu shows the new caption
    clearRecords();

    commands.run(C::EditUndo);
    EXPECT_EQ(app.shoppingList.size(), 0);
    // Undo restores the list's changed mark along with its entries, so the list counts as
    // unchanged again.
    EXPECT_FALSE(app.shoppingList.ListChanged);
    EXPECT_EQ(lastHint(), text(652) + "Pick Item 'Milk'");
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo");
    // The step has moved from undo to redo and keeps its name there.
    EXPECT_EQ(commands.itemCaption(C::EditRedo), "&Redo Pick Item 'Milk'");
    EXPECT_EQ(played(), std::vector<std::string>{"wave:GrocellaOk"});

    commands.run(C::EditRedo);
    EXPECT_EQ(state(), picked);
    EXPECT_EQ(lastHint(), text(653) + "Pick Item 'Milk'");
}

TEST_F(MainCommandsTest, AChangeOfMarketIsUndoneWithItsNameTotalsAndSelector) {
    app.settings.PricingOn = true;
    app.shoppingList.append(entryOf(1)); // Milk: 2.49 and 2.39
    app.shoppingList.ListSorted = true;
    // Appending does not fill the totals, so they are computed before the snapshot; undo then has
    // real values to return to, 24900 and 23900 for Milk.
    app.totals.recompute();
    const std::string before = state();
    const std::string total = app.shoppingList.totalText();

    commands.marketSelectorEntered();
    commands.marketChosen(1);
    EXPECT_EQ(app.shoppingList.totalText(), "$2.39");
    EXPECT_EQ(commands.itemCaption(C::EditUndo), "&Undo Change Market");
    // Drops what the change itself noted, so that the notice checked below can only come from the
    // undo.
    view.notices.clear();

    commands.run(C::EditUndo);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(app.shoppingList.totalText(), total);
    // The selector is part of the window, so undo has to tell the view to show the first market
    // again.
    EXPECT_EQ(view.notices, std::vector<std::string>{"market 0"});

    commands.run(C::EditRedo);
    EXPECT_EQ(app.settings.CurMarket, 1);
    EXPECT_EQ(commands.MktName, app.catalogue.MarketNames[1]);
    // Redo clears the sorted mark just as the first change of market did.
    EXPECT_FALSE(app.shoppingList.ListSorted);
    EXPECT_EQ(app.shoppingList.totalText(), "$2.39");
}

} // namespace
} // namespace grocella::test
