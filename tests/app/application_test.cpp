/*
 * Runs the whole application core against scripted edges and temporary folders. A typical test
 * writes files into a data folder, names that folder with -U[ on the command line of start, works
 * on the application's members, ends it with exit or endWithoutQuestions, and then compares the
 * files, the boxes shown and the message history. The applications of one test share the same
 * edges, so boxes, scripted answers and an armed save failure carry over from one to the next;
 * that is why tests clear boxes and disarm failures between runs.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "printing/print_fixture.h"
#include "shopping/list_file_format.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"

namespace grocella::test {
namespace {

// The core started as the program starts it, over a data folder of its own.
class ApplicationTest : public ::testing::Test {
protected:
    // The members, app among them, are already built when this body runs. The message file
    // therefore reaches the program folder after the application's construction but before a test
    // calls start, and the expected texts can be taken from MsgText.
    ApplicationTest() {
        std::filesystem::copy_file(std::string(GROCELLA_DATA_DIR) + "messages.txt",
                                   programFolder.path() + "messages.txt");
    }
    std::string dataFolder() const { return dataPath.path(); }

    // Kept apart from the data folder so that a test can tell what the program brings along, such
    // as messages.txt or a starter catalogue, from what belongs to the user.
    TempFolder programFolder;
    TempFolder dataPath;
    // Holds the scripted prompts, sound, files and clock. Its fixed clock is what lets a test
    // expect an exact time such as 2:05:09 PM in the log.
    CoreFixture edges;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    ScriptedFileDialogs dialogs;
    // Declared last because it is built from the members above: they exist before it and are
    // destroyed after it. A new edge that the application uses has to be declared above this line.
    Application app{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
};

// Nothing in the catalogue changes between start and exit, so the exit must leave the file byte
// for byte as it was, while the log switch makes the same run write its log.
TEST_F(ApplicationTest, StartWithLogWritesTheLoadToTheDailyLogAndExitLeavesTheCatalogue) {
    const std::string database = sampleDatabase();
    CoreFixture::writeFile(dataFolder() + "dbase", database);
    app.start(programFolder.path(), "-U[" + dataFolder() + "] log", "");

    EXPECT_EQ(app.DataPath, dataFolder());
    EXPECT_TRUE(app.flags.LogEnabled);
    EXPECT_EQ(app.catalogue.LastItem, 10);
    EXPECT_EQ(app.reporter.AppTitle, "Grocella");
    EXPECT_TRUE(edges.prompts.boxes.empty());

    app.exit();
    EXPECT_EQ(CoreFixture::readFile(dataFolder() + "dbase"), database);
    // The 22 in the name agrees with the day in the expected stamps, 12/22/26, so a different
    // clock in the fixture would need a different name here.
    const std::string log = CoreFixture::readFile(dataFolder() + "grocell22.log");
    const std::string versionLine = "12/22/26 2:05:09 PM 1.30 " + app.reporter.MsgText(108) +
                                    "Dec0126" + app.reporter.MsgText(80) + "1015\r\n";
    const std::string startLine = "12/22/26 2:05:09 PM " + app.reporter.MsgText(313) + "\r\n";
    // Comparing from the first byte pins the order: the start line comes first and the version
    // line directly after it, each closed by a carriage return and line feed. The two searches
    // below accept their lines anywhere.
    EXPECT_EQ(log.substr(0, startLine.size() + versionLine.size()), startLine + versionLine);
    // The 290 equals the default limit of 300 items less the 10 that were loaded, so a change to
    // the sample database or to the default limit changes this line.
    EXPECT_NE(log.find(" PM " + app.reporter.MsgText(88) + " 98/ 290/ 47\r\n"), std::string::npos);
    EXPECT_NE(log.find(" PM " + app.reporter.MsgText(310) + "\r\n"), std::string::npos);
}

// Each case puts a different unusable catalogue in a folder of its own and expects exactly one
// box. No backup lies beside the file, so no second box with an offer may follow.
TEST_F(ApplicationTest, LoadFailuresAreReportedWithTheirMessages) {
    struct Case {
        std::optional<std::string> bytes; // nullopt: no file
        int message;
    };
    // An absent file gives 309. An empty file and a header whose counts are all 0 both give 308. A
    // header with counts of 1 followed by a record that does not fit gives 307.
    const Case cases[] = {{std::nullopt, 309},
                          {std::string(), 308},
                          {join({header("A", "B", 0, 0, 0)}), 308},
                          {join({header("A", "B", 1, 1, 1), Rec().text(0, "Q")}), 307}};
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.bytes)
            CoreFixture::writeFile(folder.path() + "dbase", *c.bytes);
        // A new application for each case keeps the catalogue and messages of one failed load out
        // of the next. The prompts are shared, so the boxes are cleared before the start.
        Application fresh{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                   pointer, dialogs}};
        edges.prompts.boxes.clear();
        // The lower-case u and the absent closing bracket are deliberate: the folder must be found
        // either way, while other tests write -U[folder].
        fresh.start(programFolder.path(), "-u[" + folder.path(), "");
        ASSERT_EQ(edges.prompts.boxes.size(), 1u) << c.message;
        std::string expected = fresh.reporter.MsgText(c.message);
        // Message 307 is followed by a number that tells where or why the load stopped; the other
        // messages stand alone.
        if (c.message == 307)
            expected += " 901";
        EXPECT_EQ(edges.prompts.boxes[0].text, expected);
        EXPECT_EQ(edges.prompts.boxes[0].flags, 48);
    }
}

// The third argument of start is the phrase to match, and the command line has to contain it
// before debug and develop take effect. Trace needs no phrase. Switches and phrase match in any
// case: DEBUG as well as debug, open sesame1 for Open Sesame1.
TEST_F(ApplicationTest, BadFolderKeepsTheDefaultAndSwitchesNeedThePassPhrase) {
    // Nothing has made this folder yet. After the start it must exist, and DataPath must name it
    // with a closing slash: user becomes user/.
    app.setDefaultDataPath(dataFolder() + "user");
    app.start(programFolder.path(), "-U[/no/such/Folder] TRACE DEBUG develop", "Open Sesame1");
    ASSERT_FALSE(edges.prompts.boxes.empty());
    // The path is reported with the slash already added, so /no/such/Folder from the command line
    // appears as /no/such/Folder/.
    EXPECT_EQ(edges.prompts.boxes[0].text, "Bad -Path Entered /no/such/Folder/");
    EXPECT_EQ(app.DataPath, dataFolder() + "user/");
    EXPECT_TRUE(std::filesystem::is_directory(app.DataPath));
    EXPECT_TRUE(app.flags.TraceLevel1);
    EXPECT_FALSE(app.flags.DebugMode);
    EXPECT_FALSE(app.flags.DevelopMode);

    Application developer{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
    // Same phrase argument as before, but now the command line repeats it, so both guarded
    // switches are accepted.
    developer.start(programFolder.path(), "-U[" + dataFolder() + "] debug DEVELOP open sesame1",
                    "Open Sesame1");
    EXPECT_TRUE(developer.flags.DebugMode);
    EXPECT_TRUE(developer.flags.DevelopMode);
}

// The data folder is empty, so each value below comes from the program itself and not from a file.
// Other tests depend on these numbers: they allocate a second catalogue with 300, 100 and 50 to
// match the limits used by the run.
TEST_F(ApplicationTest, WithoutSettingsFileEveryDefaultHolds) {
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    EXPECT_EQ(app.catalogue.MaxItems, 300);
    EXPECT_EQ(app.catalogue.MaxTypes, 100);
    EXPECT_EQ(app.catalogue.MaxUnits, 50);
    EXPECT_EQ(app.reporter.maxmsgs(), 20);
    EXPECT_EQ(app.limits.MaxErrs, 15);
    EXPECT_EQ(app.db.ItemsWide, 3000);
    EXPECT_EQ(app.limits.AmtFormat, "###.00");
    EXPECT_EQ(app.limits.CurrDigits, 2);
    EXPECT_EQ(app.limits.TimeFormat, "h:mm AMPM");
    EXPECT_EQ(app.catalogue.MarketNames[0], "Acme Mkt");
    EXPECT_EQ(app.catalogue.MarketNames[1], "Zed's Market");
    EXPECT_EQ(app.settings.CurMarket, 0);
    EXPECT_FALSE(app.settings.PricingOn);
    EXPECT_EQ(app.sounds.SoundSupport, 0);
    EXPECT_EQ(app.settings.PrtFontName, "Courier");
    EXPECT_EQ(app.settings.PrtFontSize, 12);
    EXPECT_EQ(app.settings.PrtLeft, 5);
    EXPECT_EQ(app.settings.PrtCols, 1);
    // The entries of the recent-file list exist from the start but stay hidden until they have a
    // file to show.
    for (const auto& entry : app.settings.RecentFiles)
        EXPECT_FALSE(entry.visible);
}

// Start must neither play a sound nor claim wave output. The probe is left to finishStartup, which
// plays one system sound and sets waveOutput when that succeeds.
TEST_F(ApplicationTest, TheWaveProbeWaitsUntilTheStartUpIsDone) {
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    EXPECT_TRUE(edges.sound.played.empty());
    EXPECT_FALSE(app.sounds.waveOutput());

    app.finishStartup();

    EXPECT_EQ(edges.sound.played, std::vector<std::string>{"wave:SystemAsterisk"});
    EXPECT_TRUE(app.sounds.waveOutput());
}

// Follows a hand-written settings file through a start and an exit: values are read whatever the
// case of their names, and the user's comment, blank line, own section and line order must survive
// the rewrite.
TEST_F(ApplicationTest, StartAndExitKeepTheUsersLinesAndSizeTheTables) {
    const std::string settingsFile = dataFolder() + "grocella.ini";
    // The odd layout is the test: an indented key, spaces around a value, a foreign section, and
    // lower-case section and key names. The switches entry does here what the same words do on the
    // command line.
    CoreFixture::writeFile(settingsFile, "; my groceries\r\n"
                                         "[Control]\r\n"
                                         "  MktName1 = Corner Shop \r\n"
                                         "Pricing=-1\r\n"
                                         "slwords=A,B\r\n"
                                         "\r\n"
                                         "[mine]\r\n"
                                         "colour=green\r\n"
                                         "[init]\r\n"
                                         "maxitems=40\r\n"
                                         "switches=log,trace\r\n");
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    EXPECT_EQ(app.catalogue.MaxItems, 40);
    // One slot more than the limit, so that index 40 is valid when items are counted from 1.
    EXPECT_EQ(app.catalogue.Items.size(), 41u);
    EXPECT_TRUE(app.flags.LogEnabled);
    EXPECT_TRUE(app.flags.TraceLevel1);
    EXPECT_EQ(app.catalogue.MarketNames[0], "Corner Shop");
    EXPECT_TRUE(app.settings.PricingOn);
    // Changed in memory so that the exit has a new value to write. It comes back as "fontsize=
    // 9.75", with a space where a sign would stand.
    app.settings.PrtFontSize = 9.75;
    app.exit();

    const std::string after = CoreFixture::readFile(settingsFile);
    // Searching backwards from position 0 can match at the very beginning alone, so this is a
    // prefix test. On the rewritten line the text left of the equals sign keeps its spaces, while
    // the value is written trimmed: "  MktName1 = Corner Shop " becomes "  MktName1 =Corner Shop".
    EXPECT_EQ(after.rfind("; my groceries\r\n[Control]\r\n  MktName1 =Corner Shop\r\n", 0), 0u)
        << after;
    EXPECT_NE(after.find("Pricing=-1\r\n"), std::string::npos);
    EXPECT_NE(after.find("slwords=A,B\r\n"), std::string::npos);
    EXPECT_NE(after.find("[mine]\r\ncolour=green\r\n"), std::string::npos);
    EXPECT_NE(after.find("fontsize= 9.75\r\n"), std::string::npos);
    EXPECT_NE(after.find("maxitems=40\r\n"), std::string::npos);

    Application minimized{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
    minimized.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    // A changed value that must not reach the file: with writeSettings false the settings stay
    // exactly as the earlier exit left them.
    minimized.settings.PrtFontSize = 20;
    minimized.exit(/*writeSettings=*/false);
    EXPECT_EQ(CoreFixture::readFile(settingsFile), after);
}

// The default list SHOPPING.SML is read by start without being asked for and written again by
// exit, although ListChanged is still false.
TEST_F(ApplicationTest, TheDefaultListIsFetchedAtStartAndSavedAtExit) {
    // An entry is a fixed-width line: 10 characters of number and name, 27 and 1 and 30 spaces,
    // then 20 digits, 88 in all. The assertion below guards against a miscounted space, which
    // would shift every later column.
    const std::string entry = std::string("2     Milk") + std::string(27, ' ') + " " +
                              std::string(30, ' ') + "01001000249012000239";
    ASSERT_EQ(entry.size(), 88u);
    // Too short to be an entry. It counts as a line of the list all the same, and it must come
    // back unchanged.
    const std::string foreign = "1     a line from elsewhere";
    CoreFixture::writeFile(dataFolder() + "SHOPPING.SML",
                           "SLHDRMar012409151.20Mar022410001.21   $0.00   $0.00\n" + entry + "\n" +
                               foreign + "\n");
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    ASSERT_EQ(app.shoppingList.size(), 2);
    EXPECT_FALSE(app.shoppingList.ListChanged);
    app.exit();

    const std::string saved = CoreFixture::readFile(dataFolder() + "SHOPPING.SML");
    // The header is 51 characters long. Characters 0 to 19 hold the first date, time and version,
    // which a save keeps. The four from 31 hold the version of the last save, so 1.21 turns into
    // 1.36. The date and time before it are not compared.
    EXPECT_EQ(saved.substr(0, 20), "SLHDRMar012409151.20");
    EXPECT_EQ(saved.substr(31, 4), "1.36");
    // From position 51 the body starts. The file was written with bare line feeds and comes back
    // with a carriage return before each, with both lines otherwise untouched.
    EXPECT_EQ(saved.substr(51), "\r\n" + entry + "\r\n" + foreign + "\r\n");
}

// A save cut short by a power loss may leave the catalogue's file empty or damaged and its
// backup whole: the start offers the backup, and a Yes brings the catalogue back for the exit's
// update to write.
TEST_F(ApplicationTest, AStartOnAnEmptyOrDamagedCatalogueOffersTheBackupThatHoldsOne) {
    // The expected box depends on which backup holds a catalogue: M1 is looked at first, and M2 is
    // offered when M1 is empty.
    struct Case {
        const char* what;
        std::string dbase;
        bool emptyM1; // M1 holds nothing: M2 is offered
    };
    const Case cases[] = {
        {"marked empty", join({header("A", "B", 0, 0, 0)}), false},
        {"damaged", join({header("A", "B", 1, 1, 1), Rec().text(0, "Q")}), false},
        {"damaged, first backup empty", join({header("A", "B", 1, 1, 1), Rec().text(0, "Q")}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        CoreFixture::writeFile(folder.path() + "dbase", c.dbase);
        CoreFixture::writeFile(folder.path() + (c.emptyM1 ? "dbaseM2" : "dbaseM1"),
                               sampleDatabase());
        // An existing but empty M1 is a different case from an absent one: it has to be passed
        // over rather than offered.
        if (c.emptyM1)
            CoreFixture::writeFile(folder.path() + "dbaseM1", "");
        Application fresh{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                   pointer, dialogs}};
        edges.prompts.boxes.clear();
        // Two boxes are answered in order: Ok to the notice that the load failed, then Yes to the
        // offer of the backup.
        edges.prompts.answers = {MsgAnswer::Ok, MsgAnswer::Yes};
        fresh.start(programFolder.path(), "-U[" + folder.path() + "]", "");
        ASSERT_EQ(edges.prompts.boxes.size(), 2u);
        // The offer names the backup in capitals, DBASEM1 or DBASEM2, although the file on disk is
        // dbaseM1 or dbaseM2.
        EXPECT_EQ(edges.prompts.boxes[1].text, fresh.reporter.MsgText(363) +
                                                   (c.emptyM1 ? "DBASEM2 ?" : "DBASEM1 ?"));
        EXPECT_EQ(fresh.catalogue.LastItem, 10);

        // The restored catalogue is in memory at this point; the exit has to write it to dbase.
        // Reading that file with a separate catalogue and database proves that it reached the
        // disk.
        EXPECT_TRUE(fresh.exit());
        Catalogue reloaded;
        // The tables must be sized before a load. The sizes repeat the program's defaults.
        reloaded.allocate(300, 100, 50);
        DbState state;
        state.DbFile = state.DbLoadFile = folder.path() + "dbase";
        Database reader{reloaded, state, fresh.reporter, fresh.sounds, edges.files, edges.clock,
                        measure, pointer};
        EXPECT_EQ(reader.DbCtl(DB_LOAD), 0);
        EXPECT_EQ(reloaded.LastItem, 10);
    }
}

// Without a backup that holds a catalogue, and when nobody can be asked, nothing is offered.
TEST_F(ApplicationTest, NoBackupIsOfferedWhenNoneHoldsACatalogue) {
    // Three kinds of nothing: the catalogue and M1 are marked empty by a header with zero counts,
    // and M2 has no bytes. A single box with message 308 shows that neither backup was offered.
    CoreFixture::writeFile(dataFolder() + "dbase", join({header("A", "B", 0, 0, 0)}));
    CoreFixture::writeFile(dataFolder() + "dbaseM1", join({header("A", "B", 0, 0, 0)}));
    CoreFixture::writeFile(dataFolder() + "dbaseM2", "");
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    ASSERT_EQ(edges.prompts.boxes.size(), 1u);
    EXPECT_EQ(edges.prompts.boxes[0].text, app.reporter.MsgText(308));
}

// A recovery that finds nothing to load must leave both the catalogue in memory and the files
// alone; otherwise the exit would write an empty catalogue over a good one.
TEST_F(ApplicationTest, ARecoverFromAnEmptyOrMissingBackupThenExitLeavesTheCatalogueFile) {
    const std::string database = sampleDatabase();
    CoreFixture::writeFile(dataFolder() + "dbase", database);
    CoreFixture::writeFile(dataFolder() + "dbaseM1", "");
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    edges.prompts.answers = {MsgAnswer::Yes};
    app.databaseCommands.recoverToPriorDatabase();
    // The No turns down the first backup and the Yes accepts the second, dbaseM2, which does not
    // exist. The last check makes sure that trying it did not create it.
    edges.prompts.answers = {MsgAnswer::No, MsgAnswer::Yes};
    app.databaseCommands.recoverToPriorDatabase();
    EXPECT_EQ(app.catalogue.LastItem, 10);

    EXPECT_TRUE(app.exit());
    EXPECT_EQ(CoreFixture::readFile(dataFolder() + "dbase"), database);
    EXPECT_EQ(CoreFixture::readFile(dataFolder() + "dbaseM1"), "");
    EXPECT_FALSE(std::filesystem::exists(dataFolder() + "dbaseM2"));
}

TEST_F(ApplicationTest, ATypesCommandEndsAPendingCutSoThePasteCannotTakeTheWrongItem) {
    CoreFixture::writeFile(dataFolder() + "dbase", sampleDatabase());
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    // Rows count from 0, so row 9 is the tenth and last item.
    app.itemsWindow.listSelected(9); // Bagels, the last item of the last type
    // Cut marks the item and waits for the place to paste. The item stays in the catalogue
    // meanwhile, which is why LastItem is still 10 at the end.
    app.itemsWindow.runCommand(ItemsWindowCommands::Cut);
    ASSERT_TRUE(app.itemsWindow.markPending());

    // Sorting the first type's items moves lines; the cut's mark would now be stale.
    app.typesWindow.listSelected(0);
    app.typesWindow.runCommand(TypesWindowCommands::Sort);
    EXPECT_FALSE(app.itemsWindow.markPending());
    // The user is told that the cut was dropped: message 245 must be somewhere in the history,
    // whatever other messages came after it.
    EXPECT_NE(std::find(app.reporter.MsgHistory().begin(), app.reporter.MsgHistory().end(),
                        app.reporter.MsgText(245)),
              app.reporter.MsgHistory().end());

    // Selecting a row and releasing the mouse would complete a pending move. With the mark gone,
    // the same gesture must leave the catalogue alone.
    app.itemsWindow.listSelected(1);
    app.itemsWindow.listReleased();
    EXPECT_EQ(app.catalogue.LastItem, 10) << "nothing was pasted";
}

// For each file the exit may write, a failure has to produce a question that names the file, the
// error, the loss and the remedy. No keeps the program open with its changes; Yes ends it without
// them.
TEST_F(ApplicationTest, AFailedSaveAtExitNamesWhatEndingLosesAndNoKeepsEverythingPending) {
    const std::string database = sampleDatabase();
    enum class Fails { Catalogue, List, Settings };
    struct Case {
        Fails fails;
        int error;
        std::string why;
        int loss;   // the message that names what is lost
        int advice; // the message that says how to keep it
    };
    // Each file with its own loss, each kind of error with its own advice.
    const Case cases[] = {{Fails::Catalogue, 61, "Disk full (61)", 630, 633},
                          {Fails::List, 70, "Permission denied (70)", 631, 634},
                          {Fails::Settings, 57, "Device I/O error (57)", 632, 635}};
    for (const Case& c : cases) {
        TempFolder folder;
        CoreFixture::writeFile(folder.path() + "dbase", database);
        Application fresh{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                   pointer, dialogs}};
        fresh.start(programFolder.path(), "-U[" + folder.path() + "]", "");
        // The settings file is the default here because that case needs no preparation: with no
        // changed catalogue and no list, it is the first file the exit writes.
        std::string file = folder.path() + "grocella.ini";
        if (c.fails == Fails::Catalogue) {
            // The first change, 111, is used up by the update that makes the backups. The second,
            // 222, is the one still unsaved when the exit runs, so step 1 of the saving falls on
            // dbase itself.
            fresh.catalogue.Items[1].price = 111;
            fresh.database.Changes("I", 1);
            // The backups are made by an earlier update, so the next save step is the write.
            fresh.database.Changes("P", 0);
            fresh.catalogue.Items[1].price = 222;
            fresh.database.Changes("I", 1);
            file = folder.path() + "dbase";
        } else if (c.fails == Fails::List) {
            fresh.shoppingList.append("1     Milk");
            fresh.shoppingList.ListChanged = true;
            file = folder.path() + "SHOPPING.SML";
        }
        const std::string before = CoreFixture::readFile(file);
        const Reporter& reporter = fresh.reporter;

        // No comes first because it must leave the application running: the second round calls
        // exit on the same object again and answers Yes.
        for (const int answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            edges.prompts.boxes.clear();
            // A failed catalogue write is first reported in a notice of its own.
            edges.prompts.answers = {answer};
            // The notice precedes the question, so its Ok has to go in front of the answer under
            // test.
            if (c.fails == Fails::Catalogue)
                edges.prompts.answers.push_front(MsgAnswer::Ok);
            // Armed anew for each round, since the failure of the round before has been used up.
            edges.files.failAtSaveStep(1, c.error);
            EXPECT_EQ(fresh.exit(), answer == MsgAnswer::Yes);
            ASSERT_FALSE(edges.prompts.boxes.empty());
            // The question is the last box. For the catalogue it comes after the notice, so the
            // first box would be the wrong one.
            const auto& asked = edges.prompts.boxes.back();
            EXPECT_EQ(asked.text, reporter.MsgText(600) + "\r\n" + file + "\r\n" + c.why +
                                      "\r\n\r\n" + reporter.MsgText(c.loss) + " " +
                                      reporter.MsgText(c.advice) + "\r\n\r\n" +
                                      reporter.MsgText(601));
            // The second button is No, so a hasty Enter keeps the program open instead of giving
            // up the changes.
            EXPECT_EQ(asked.flags,
                      MsgFlags::YesNo | MsgFlags::Exclamation | MsgFlags::DefaultButton2);
            // A failed save must leave the previous contents complete, whichever answer follows.
            EXPECT_EQ(CoreFixture::readFile(file), before);
            // After a No the change marks must still be set, or the next exit would take the data
            // as saved and skip it.
            if (answer == MsgAnswer::No) {
                EXPECT_TRUE(c.fails != Fails::Catalogue || fresh.db.tracking.DbChanged);
                EXPECT_TRUE(c.fails != Fails::List || fresh.shoppingList.ListChanged);
                EXPECT_EQ(fresh.listFiles.ListFile, folder.path() + "SHOPPING.SML");
            }
        }
        // The file layer is shared with the next case, whose start must not meet a failure left
        // from this one.
        edges.files.failAtSaveStep(0, 0);
    }
}

// A list that was fetched but not changed is written again at exit. If that write fails nothing of
// the user's is lost, so the exit succeeds and leaves a line in the history instead of asking.
TEST_F(ApplicationTest, AFailedWriteAtExitThatHoldsNoUnsavedChangeEndsWithoutAQuestion) {
    const std::string list = joinLines({"SLHDRMar012409151.20Mar022410001.21   $0.00   $0.00",
                                        "1     Milk" + std::string(78, ' ')});
    // With a list of entries the list is the first file the exit writes; without one the exit
    // has nothing to write, as the settings file holds every value already.
    for (const bool withList : {true, false}) {
        TempFolder folder;
        CoreFixture::writeFile(folder.path() + "dbase", sampleDatabase());
        if (withList)
            CoreFixture::writeFile(folder.path() + "SHOPPING.SML", list);
        std::string notSaved; // message 636
        // One complete run from start to exit. The history is returned as a copy, so it stays
        // valid after the application is destroyed at the end of the call.
        const auto run = [&](bool failing) {
            Application fresh{Services{edges.prompts, edges.sound, edges.files, edges.clock,
                                       measure, pointer, dialogs}};
            fresh.start(programFolder.path(), "-U[" + folder.path() + "]", "");
            edges.prompts.boxes.clear();
            if (failing)
                edges.files.failAtSaveStep(1, 61);
            EXPECT_TRUE(fresh.exit());
            // Disarmed here because a run without a list performs no save step, and the failure
            // would otherwise wait for the next run's files.
            edges.files.failAtSaveStep(0, 0);
            notSaved = fresh.reporter.MsgText(636);
            return fresh.reporter.MsgHistory();
        };
        // The first run of a folder writes its settings file. Without this run the failure would
        // strike that file instead of showing what the list does.
        run(false); // leaves the settings as the next run writes them again
        const int stepsBefore = edges.files.saveSteps();
        const std::vector<std::string> history = run(true);

        EXPECT_TRUE(edges.prompts.boxes.empty()) << withList;
        const std::string logged = notSaved + " " + folder.path() + "SHOPPING.SML, Disk full (61)";
        // The comparison with withList checks both directions: the line must be logged with a list
        // and must be absent without one.
        EXPECT_EQ(std::find(history.begin(), history.end(), logged) != history.end(), withList)
            << logged;
        // The step counter shows that the quiet case is quiet because nothing was written, not
        // because a failure went unnoticed.
        EXPECT_EQ(edges.files.saveSteps() > stepsBefore, withList);
    }
}

// An exit that is refused must not leave anything half closed: catalogue and list are both still
// pending, and a second exit has to write both.
TEST_F(ApplicationTest, AnExitThatStaysOpenSavesEverythingAtTheNextTry) {
    CoreFixture::writeFile(dataFolder() + "dbase", sampleDatabase());
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    app.database.Changes("I", 1);
    app.database.Changes("P", 0); // makes the backups
    app.catalogue.Items[1].price = 111;
    app.database.Changes("I", 1);
    app.shoppingList.append("1     Milk");
    app.shoppingList.ListChanged = true;
    edges.prompts.answers = {MsgAnswer::No};
    // The failure strikes a single save step. It is not armed again, so the second exit meets a
    // working disk.
    edges.files.failAtSaveStep(1, 61);
    EXPECT_FALSE(app.exit());

    EXPECT_TRUE(app.exit());
    EXPECT_EQ(app.catalogue.Items[1].price, 111);
    // Reads the file back into a catalogue of its own, because the price in the application's
    // memory would be 111 even if nothing had been written.
    Catalogue reread;
    reread.allocate(300, 100, 50);
    DbState state;
    state.DbFile = state.DbLoadFile = dataFolder() + "dbase";
    Database reader{reread,      state,       app.reporter, app.sounds,
                    edges.files, edges.clock, measure,      pointer};
    ASSERT_EQ(reader.DbCtl(DB_LOAD), 0);
    EXPECT_EQ(reread.Items[1].price, 111);
    EXPECT_NE(CoreFixture::readFile(dataFolder() + "SHOPPING.SML").find("1     Milk"),
              std::string::npos);
    EXPECT_FALSE(app.db.tracking.DbChanged);
}

// A leftover temporary may belong to a save that another running copy is in the middle of. The
// lock file in the data folder decides: the copy that cannot get the lock starts normally but
// deletes nothing.
TEST_F(ApplicationTest, AStartDeletesLeftoverTemporariesUnlessAnotherCopyHoldsTheFolder) {
    CoreFixture::writeFile(dataFolder() + "dbase", sampleDatabase());
    // A temporary is named after its target, then the mark and six characters, here dbase and
    // k3J9qZ.
    const std::string leftover = dataFolder() + "dbase.~grocella-k3J9qZ";
    CoreFixture::writeFile(leftover, "half a catalogue");
    {
        PosixFileSystem otherCopy;
        // The lock lasts as long as this pointer, so the end of the block frees the folder before
        // app starts below.
        const std::unique_ptr<FileLock> held = otherCopy.tryLock(dataFolder() + ".grocella.lock");
        ASSERT_TRUE(held);
        Application second{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                    pointer, dialogs}};
        ASSERT_TRUE(second.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
        EXPECT_TRUE(std::filesystem::exists(leftover));
    }

    ASSERT_TRUE(app.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
    EXPECT_FALSE(std::filesystem::exists(leftover));
    const std::vector<std::string>& hints = app.reporter.MsgHistory();
    // The message ends with the number of files deleted, 1 for the single leftover.
    EXPECT_NE(std::find(hints.begin(), hints.end(), app.reporter.MsgText(610) + " 1"), hints.end());
    // The application keeps the lock after its start, so a second attempt gets nothing.
    EXPECT_FALSE(edges.files.tryLock(dataFolder() + ".grocella.lock")) << "held for the run";
}

// The names in folder that a save's temporary file has.
std::set<std::string> temporariesIn(const std::string& folder) {
    // A set, because a directory is listed in no particular order and the tests compare whole
    // results.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(kTemporaryMark) != std::string::npos)
            names.insert(entry.path().filename().string());
    return names;
}

// Saves outside the data folder are noted before they begin, so the next start knows where to
// look. Leftovers are also sought beside the recent files. A file that merely resembles a
// temporary must stay.
TEST_F(ApplicationTest, AStartDeletesWhatSavesCutShortLeftInOtherFolders) {
    TempFolder lists;
    TempFolder prints;
    TempFolder older;
    CoreFixture::writeFile(dataFolder() + "dbase", sampleDatabase());
    CoreFixture::writeFile(dataFolder() + "grocella.ini",
                           "[Recent Files]\r\nRecentFile1=" + older.path() + "OLD.SML\r\n");
    // Files of the user's own that look alike.
    const std::string ownNotes = lists.path() + "notes.txt.~grocella-Ab12Cd";
    const std::string ownBackup = prints.path() + "OTHER.SMF.backup";
    CoreFixture::writeFile(ownNotes, "mine");
    CoreFixture::writeFile(ownBackup, "mine");
    {
        // Lives in a block of its own so that it gives up the folder's lock before app starts; a
        // start without the lock would delete nothing.
        Application first{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                   pointer, dialogs}};
        ASSERT_TRUE(first.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
        FakePrintDevice printer;
        FakePreview preview;
        FakeProgress progress;
        FakePrintDialog printDialog;
        FakePageDefinition pageDefinition;
        first.attachPrinting({printer, preview, progress, printDialog, dialogs, edges.files},
                             pageDefinition);
        // One line is enough to give both the save and the print something to write.
        first.shoppingList.assign({buildPickLine({"2", "Milk", "", 0, 4, 0, 9, 0})});

        // The program is killed as it writes each file into a folder new to it: a save takes
        // four steps (create, write, sync, rename), and the new place is noted with one first.
        constexpr int kSaveSteps = 4;
        dialogs.choose(lists.path() + "WEEK.SML");
        // Four steps note the new folder, the fifth creates the temporary and the sixth is the
        // write that dies. A kill, unlike an ordinary error, leaves the temporary behind.
        edges.files.failAtSaveStep(kSaveSteps + 2, FileErr::DeviceIo, /*killed=*/true);
        first.listFiles.MaintSL(SL_SAVEAS);
        first.printEngine->PrintFilePath = prints.path() + "OTHER.SMF";
        // The print file is checked before its run: one step more.
        edges.files.failAtSaveStep(kSaveSteps + 3, FileErr::DeviceIo, /*killed=*/true);
        first.printList(PRINT_TO_FILE);
        edges.files.failAtSaveStep(0, 0);
    }
    // Two names in the list folder: the user's notes and the leftover of WEEK.SML. The print
    // folder shows one, as OTHER.SMF.backup lacks the mark.
    ASSERT_EQ(temporariesIn(lists.path()).size(), 2u);
    ASSERT_EQ(temporariesIn(prints.path()).size(), 1u);
    // And one from an earlier run, beside a list of the recent-file list.
    CoreFixture::writeFile(older.path() + "OLD.SML.~grocella-Ol0d11", "half a list");

    ASSERT_TRUE(app.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
    EXPECT_EQ(temporariesIn(lists.path()), std::set<std::string>{"notes.txt.~grocella-Ab12Cd"});
    EXPECT_TRUE(temporariesIn(prints.path()).empty());
    EXPECT_TRUE(temporariesIn(older.path()).empty());
    EXPECT_TRUE(std::filesystem::exists(ownBackup));
    const std::vector<std::string>& hints = app.reporter.MsgHistory();
    // Three deletions are reported, one each from the list, print and older folders.
    EXPECT_NE(std::find(hints.begin(), hints.end(), app.reporter.MsgText(611) + " 3"), hints.end());
}

// Used when nobody can answer, so a failed save may neither show a box nor stop the ending. What
// would have been asked is written to the error stream.
TEST_F(ApplicationTest, EndingWithoutQuestionsShowsNoBoxAndEndsDespiteAFailedSave) {
    constexpr int diskFull = 61;
    enum class Fails { Catalogue, List, Settings };
    for (const Fails fails : {Fails::Catalogue, Fails::List, Fails::Settings}) {
        TempFolder folder;
        CoreFixture::writeFile(folder.path() + "dbase", sampleDatabase());
        Application fresh{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                   pointer, dialogs}};
        fresh.start(programFolder.path(), "-U[" + folder.path() + "]", "");
        std::string file = folder.path() + "grocella.ini";
        if (fails == Fails::Catalogue) {
            fresh.catalogue.Items[1].price = 111;
            fresh.database.Changes("I", 1);
            // Spends the step that makes backups, as the failure is armed for the first step of
            // the ending.
            fresh.database.Changes("P", 0); // the backups, so that the next save is the write
            fresh.catalogue.Items[1].price = 222;
            fresh.database.Changes("I", 1);
            file = folder.path() + "dbase";
        } else if (fails == Fails::List) {
            fresh.shoppingList.append("1     Milk");
            fresh.shoppingList.ListChanged = true;
            file = folder.path() + "SHOPPING.SML";
        }
        const std::string before = CoreFixture::readFile(file);
        edges.prompts.boxes.clear();
        edges.files.failAtSaveStep(1, diskFull);

        // The boxes nobody can answer go to the program's error stream, the loss named.
        std::ostringstream report;
        // The buffer is put back right after the call: report lives for one round, and std::cerr
        // must not keep pointing into it.
        std::streambuf* const errors = std::cerr.rdbuf(report.rdbuf());
        fresh.endWithoutQuestions(true, false);
        std::cerr.rdbuf(errors);
        EXPECT_TRUE(edges.prompts.boxes.empty());
        const int loss = fails == Fails::Catalogue ? 630 : fails == Fails::List ? 631 : 632;
        EXPECT_NE(report.str().find(fresh.reporter.MsgText(loss)), std::string::npos)
            << report.str();
        EXPECT_EQ(CoreFixture::readFile(file), before);
        // The newest message stands at index 0, so this shows that the ending ran to its last
        // message despite the failure.
        EXPECT_EQ(fresh.reporter.MsgHistory()[0], fresh.reporter.MsgText(380)) << "exit ran out";
        // Once ended, a second ending does nothing.
        fresh.endWithoutQuestions(true, false);
        // The armed failure is already used up, so a second ending that tried to save would
        // succeed and change the file.
        EXPECT_EQ(CoreFixture::readFile(file), before);
        edges.files.failAtSaveStep(0, 0);
    }
}

// Where a save would normally need a decision from the user, the ending without questions has to
// choose the course that overwrites no file whose contents it cannot vouch for.
TEST_F(ApplicationTest, EndingWithoutQuestionsReplacesNothingOnAGuess) {
    const std::string entry = std::string("2     Milk") + std::string(27, ' ') + " " +
                              std::string(30, ' ') + "01001000249012000239";
    // Boxes raised by the start, such as the notice about a damaged catalogue, are dropped so that
    // they do not count against the ending.
    auto started = [&](const std::string& folder) {
        auto fresh = std::make_unique<Application>(Services{
            edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs});
        fresh->start(programFolder.path(), "-U[" + folder + "]", "");
        edges.prompts.boxes.clear();
        return fresh;
    };

    // A catalogue that loaded only in part keeps its file, changes or not.
    TempFolder damagedFolder;
    // The unfitting record stands between Milk and Eggs. Milk is loaded, so its price can be
    // changed, but a write from memory could drop what follows the bad record.
    const std::string damaged =
        join({header("A", "B", 1, 2, 1), typeRec("Dairy", "DAIR", 1, 1, 2, 2),
              itemRec("Milk", "DAIR", 1, 1, 0, 100, 100), Rec().text(0, "Q"),
              itemRec("Eggs", "DAIR", 1, 1, 0, 200, 200)});
    CoreFixture::writeFile(damagedFolder.path() + "dbase", damaged);
    auto partLoaded = started(damagedFolder.path());
    partLoaded->catalogue.Items[1].price = 150;
    partLoaded->database.Changes("I", 1);
    partLoaded->endWithoutQuestions(true, false);
    EXPECT_EQ(CoreFixture::readFile(damagedFolder.path() + "dbase"), damaged);

    // A changed list from a file of its own is not saved over it (no file dialog either): it
    // goes to the default list, which the next start fetches.
    TempFolder namedFolder;
    CoreFixture::writeFile(namedFolder.path() + "dbase", sampleDatabase());
    CoreFixture::writeFile(namedFolder.path() + "WEEK.SML", "the week's list");
    auto named = started(namedFolder.path());
    // Set by hand after the start, so that the list counts as belonging to WEEK.SML.
    named->listFiles.ListFile = namedFolder.path() + "WEEK.SML";
    named->shoppingList.append(entry);
    named->shoppingList.ListChanged = true;
    named->endWithoutQuestions(true, false);
    EXPECT_EQ(CoreFixture::readFile(namedFolder.path() + "WEEK.SML"), "the week's list");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_NE(CoreFixture::readFile(namedFolder.path() + "SHOPPING.SML").find(entry),
              std::string::npos);

    // A default list file that did not read as a list stays as it was.
    TempFolder foreignFolder;
    CoreFixture::writeFile(foreignFolder.path() + "dbase", sampleDatabase());
    // Has no list header, so it cannot be told what the file is. The changed list must not replace
    // it, even though this is the usual place for it.
    CoreFixture::writeFile(foreignFolder.path() + "SHOPPING.SML", "not a list\n");
    auto foreign = started(foreignFolder.path());
    foreign->shoppingList.append(entry);
    foreign->shoppingList.ListChanged = true;
    foreign->endWithoutQuestions(true, false);
    EXPECT_EQ(CoreFixture::readFile(foreignFolder.path() + "SHOPPING.SML"), "not a list\n");

    EXPECT_TRUE(edges.prompts.boxes.empty());
}

// The starter is copied when the data folder has no catalogue at all. The copy is loaded in the
// same start, without a box, and the welcome is the newest message.
TEST_F(ApplicationTest, AFirstStartPutsTheStarterCatalogueInPlace) {
    std::filesystem::create_directory(programFolder.path() + "starter");
    CoreFixture::writeFile(programFolder.path() + "starter/dbase", sampleDatabase());
    ASSERT_TRUE(app.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
    EXPECT_EQ(CoreFixture::readFile(dataFolder() + "dbase"), sampleDatabase());
    EXPECT_EQ(app.catalogue.LastItem, 10);
    EXPECT_TRUE(edges.prompts.boxes.empty());
    EXPECT_EQ(app.reporter.MsgHistory()[0],
              "Welcome! A starter catalogue of everyday groceries was put in place.");

    // A catalogue of the user's own is never replaced, not even an empty one.
    const std::string own = join({header("A", "B", 0, 0, 0)});
    CoreFixture::writeFile(dataFolder() + "dbase", own);
    Application again{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
    again.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    EXPECT_EQ(CoreFixture::readFile(dataFolder() + "dbase"), own);
}

// A file layer whose every read fails outright, as a broken installation might.
class BrokenFileSystem final : public PosixFileSystem {
public:
    // Throws instead of returning an error code, to reach the handling of unexpected exceptions.
    // The message file is still read properly, as the boxes under test take their texts from it.
    int readAll(const std::string& path, std::string& bytes) override {
        if (path.find("messages.txt") != std::string::npos)
            return PosixFileSystem::readAll(path, bytes);
        throw std::runtime_error("Unexpected failure");
    }
};

// Each unexpected error shows a box and raises startupErrors. When the count reaches MaxErrs, a
// closing box follows and start returns false.
TEST_F(ApplicationTest, StartUpErrorsAreCountedAndEndTheProgramAtTheLimit) {
    BrokenFileSystem broken;
    Application failing{
        Services{edges.prompts, edges.sound, broken, edges.clock, measure, pointer, dialogs}};
    // Lowered from the default of 15 before the start, so two errors are enough: two error boxes
    // and the closing one make three.
    failing.limits.MaxErrs = 2;
    EXPECT_FALSE(failing.start(programFolder.path(), "-U[" + dataFolder() + "]", ""));
    ASSERT_EQ(edges.prompts.boxes.size(), 3u);
    const std::string first = failing.reporter.MsgText(301) + "Unexpected failure 5\r\n" +
                              failing.reporter.MsgText(299) + " 0";
    EXPECT_EQ(edges.prompts.boxes[0].text, first);
    EXPECT_EQ(edges.prompts.boxes[0].flags, 48);
    EXPECT_EQ(edges.prompts.boxes[2].text, failing.reporter.MsgText(300));
    EXPECT_EQ(edges.prompts.boxes[2].flags, 16);
    EXPECT_EQ(failing.startupErrors, 2);
}

// Printing to a file must work without a chosen path: the output goes to SHOPPING.SMF in the data
// folder.
TEST_F(ApplicationTest, PrintingWritesThePrintFileInTheDataFolder) {
    CoreFixture::writeFile(dataFolder() + "dbase", sampleDatabase());
    app.start(programFolder.path(), "-U[" + dataFolder() + "]", "");
    // Calling it this early has to be harmless, since the printing parts are attached separately
    // after the start.
    app.printList(PRINT_TO_FILE); // not attached yet: nothing happens

    FakePrintDevice printer;
    FakePreview preview;
    FakeProgress progress;
    FakePrintDialog printDialog;
    FakePageDefinition pageDefinition;
    app.attachPrinting({printer, preview, progress, printDialog, dialogs, edges.files},
                       pageDefinition);
    app.shoppingList.assign({buildPickLine({"2", "Milk", "", 0, 4, 0, 9, 0})});
    app.printList(PRINT_TO_FILE);
    const std::string file = CoreFixture::readFile(dataFolder() + "SHOPPING.SMF");
    EXPECT_NE(file.find("Milk"), std::string::npos);
    // The newest message confirms the print and gives the file's name without its folder.
    EXPECT_EQ(app.reporter.MsgHistory().front(),
              app.reporter.MsgText(396) + app.reporter.MsgText(420) + "SHOPPING.SMF");
}

} // namespace
} // namespace grocella::test
