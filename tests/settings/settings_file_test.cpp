/*
 * Checks how settings, market names and window layouts travel between memory and the ini files.
 * Mode 0 of GetIni and WriteIni works on grocella.ini, modes 1 and 2 on the layout files
 * grocell1.ini and grocell2.ini, and WriteIni(-1, path) records a recently used list in
 * grocella.ini. A test writes bytes or fills the settings, calls one or both methods and compares
 * the other side, often to the exact byte. A later call in a test starts from what the earlier one
 * left in the shared objects. Failures show up as messages or prompts in the fixture.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "platform/file_errors.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/core_fixture.h"

namespace grocella::test {
namespace {

// Lines joined with CR LF, each ending with one.
std::string lines(const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& line : all)
        text += line + "\r\n";
    return text;
}

// Holds one SettingsFile over the fixture's folder. Market names live in the catalogue and the
// other values in settings, so a check of a read may have to look at both. dataPath is joined to
// the file names as it stands and therefore has to end in a separator.
class SettingsFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dataPath + name; }
    std::string read(const std::string& name) const { return CoreFixture::readFile(path(name)); }
    void write(const std::string& name, const std::string& bytes) const {
        CoreFixture::writeFile(path(name), bytes);
    }
    // The newest message comes first in the history, and an empty front means that nothing was
    // reported.
    const std::string& lastHint() const { return edges.reporter.MsgHistory().front(); }

    CoreFixture edges;
    std::string dataPath = edges.folder.path();
    Settings settings;
    Catalogue catalogue;
    // Stands after the members it is given, because members are built in declaration order.
    SettingsFile file{settings,       catalogue.MarketNames, edges.sounds,
                      edges.reporter, edges.files,           dataPath};
};

TEST_F(SettingsFileTest, WithoutASettingsFileEveryValueIsItsDefault) {
    // Values of an earlier read, which the defaults must replace.
    catalogue.MarketNames = {"Old 1", "Old 2"};
    settings.ListWords[3] = "Gang ";
    settings.CurMarket = 1;
    settings.PricingOn = true;
    settings.PrtDevice = "old printer";
    settings.PrtFontName = "Arial";
    settings.PrtFontSize = 20;
    settings.PrtFontBold = settings.PrtFontItalic = true;
    settings.PrtTop = settings.PrtBottom = settings.PrtLeft = settings.PrtRight = 9;
    settings.PrtCols = 4;
    settings.CommentAlone = settings.ShowUnitPrice = true;
    settings.LayoutRead = settings.LayoutSaved = 2;
    settings.layout.MainWidth = 1;
    settings.layout.ItemsMin = settings.layout.PicksMin = settings.layout.TypesMin = true;
    settings.layout.types.top = 1;
    settings.layout.ButtonBarShown = false;
    settings.layout.areas[Area::TypeCmds] = {1, "Arial", 30, 2, true, true, true, true};

    // Mode 0 reads the main file, which is missing here. The values set above differ from the
    // defaults, because in a fresh Settings a value that the read forgot to reset would go
    // unnoticed.
    file.GetIni(0);

    EXPECT_EQ(catalogue.MarketNames[0], "Acme Mkt");
    EXPECT_EQ(catalogue.MarketNames[1], "Zed's Market");
    // The words sit at indexes 1 to 5 and index 0 stays empty. Blanks at either end belong to the
    // words and are compared too.
    EXPECT_EQ(settings.ListWords,
              (std::array<std::string, 6>{"", "SHOPPING LIST ", "Page ", "Aisle ",
                                          "Printing Canceled", " Items"}));
    EXPECT_EQ(settings.CurMarket, 0);
    EXPECT_FALSE(settings.PricingOn);
    EXPECT_EQ(edges.sounds.SoundSupport, 0);
    EXPECT_EQ(settings.PrtDevice, "unknown");
    EXPECT_EQ(settings.PrtFontName, "Courier");
    EXPECT_EQ(settings.PrtFontSize, 12);
    EXPECT_FALSE(settings.PrtFontBold || settings.PrtFontItalic);
    EXPECT_EQ(settings.PrtLeft, 5);
    EXPECT_EQ(settings.PrtTop, 3);
    EXPECT_EQ(settings.PrtBottom, 3);
    EXPECT_EQ(settings.PrtRight, 2);
    EXPECT_EQ(settings.PrtCols, 1);
    EXPECT_FALSE(settings.CommentAlone || settings.ShowUnitPrice);
    for (const RecentFileEntry& entry : settings.RecentFiles)
        EXPECT_FALSE(entry.visible);
    EXPECT_EQ(settings.LayoutRead, 0);
    EXPECT_EQ(settings.LayoutSaved, 0);
    EXPECT_EQ(settings.layout, WindowLayout{});
    EXPECT_EQ(settings.layout.MainWidth, 9210);
    // The order is left, top, width, height: these are the numbers written for typesleft,
    // typestop, typeswidth and typesheight.
    EXPECT_EQ(settings.layout.types, (WindowPlace{105, 1245, 1830, 2235}));
    EXPECT_TRUE(settings.layout.ButtonBarShown);
    EXPECT_EQ(settings.layout.areas[Area::TypeCmds],
              (AreaStyle{65535, "MS Sans Serif", 9.75, 0, false, false, false, false}));
    // A missing file is no error, and reading does not create it.
    EXPECT_TRUE(edges.reporter.MsgHistory().front().empty());
    EXPECT_FALSE(std::filesystem::exists(path("grocella.ini")));
}

// A file kept by hand: comments, a section of the user's own, odd spacing and mixed case.
const std::string kHandMade = lines({"; Grocella settings, edited by hand",
                                     "[Control]",
                                     "MktName1 = Corner Shop",
                                     "mktname2=",
                                     "  Pricing = -1",
                                     "MarketNum=1",
                                     "slwords=LIST ,Pg ,Row ,Stopped, Things",
                                     "; keep this note",
                                     "[printer]",
                                     "FontSize = 12",
                                     "Device=HP LaserJet,HPPCL,LPT1:",
                                     "leftmargin=7",
                                     "",
                                     "[My Own]",
                                     "Colour = blue",
                                     "[Recent Files]",
                                     "RecentFile1=/lists/B.SML",
                                     "RecentFile2=/lists/C.SML",
                                     "RecentFile3=Not Used",
                                     "",
                                     "[layout]",
                                     "Picksvis=-1",
                                     "Pickstop=999",
                                     "[sounds]",
                                     "GrocellaPick=pick.wav"});

// Reads the hand-kept file, changes two printer values, writes everything and then records a list.
// Lines the program does not know, such as the comments and [My Own], have to come through
// unchanged and in their place.
TEST_F(SettingsFileTest, AHandMadeFileKeepsItsLinesThroughAReadAndTwoWrites) {
    write("grocella.ini", kHandMade);
    file.GetIni(0);
    EXPECT_EQ(catalogue.MarketNames[0], "Corner Shop");
    // The key mktname2 is present but empty, which gives the default name just as a missing key
    // does. The write then puts that default into the file.
    EXPECT_EQ(catalogue.MarketNames[1], "Zed's Market");
    EXPECT_TRUE(settings.PricingOn);
    EXPECT_EQ(settings.CurMarket, 1);
    EXPECT_EQ(settings.ListWords[2], "Pg ");
    EXPECT_EQ(settings.ListWords[5], " Things");
    EXPECT_EQ(settings.PrtDevice, "HP LaserJet,HPPCL,LPT1:");
    EXPECT_EQ(settings.PrtLeft, 7);
    EXPECT_TRUE(settings.layout.PicksMin);

    // 9.75 has an exact binary form, so it can be compared for equality after the trip through
    // text.
    settings.PrtFontSize = 9.75;
    settings.PrtFontBold = true;
    file.WriteIni(0);
    // B and C move from slots 1 and 2 to 2 and 3, where C replaces the "Not Used" mark. Slot 4
    // stays hidden and gets no key.
    file.WriteIni(-1, "/lists/A.SML");

    const std::string saved = read("grocella.ini");
    // A rewritten line keeps everything up to its equals sign, so "  Pricing = -1" becomes "
    // Pricing =-1". Numbers that are not negative carry a blank in the place of the sign, as in
    // "MarketNum= 1", and true is written as -1. Missing keys follow the last key of their
    // section, so soundsupt stands before the note. Because Picksvis marks that window as
    // minimized, Pickstop keeps its 999 and the other picks positions are not added.
    const std::string head = lines({"; Grocella settings, edited by hand",
                                    "[Control]",
                                    "MktName1 =Corner Shop",
                                    "mktname2=Zed's Market",
                                    "  Pricing =-1",
                                    "MarketNum= 1",
                                    "slwords=LIST ,Pg ,Row ,Stopped, Things",
                                    "soundsupt= 0",
                                    "; keep this note",
                                    "[printer]",
                                    "FontSize = 9.75",
                                    "Device=HP LaserJet,HPPCL,LPT1:",
                                    "leftmargin= 7",
                                    "fontname=Courier",
                                    "fontbold=-1",
                                    "fontitalic= 0",
                                    "topmargin= 3",
                                    "bottommargin= 3",
                                    "cols= 1",
                                    "rightmargin= 2",
                                    "comment= 0",
                                    "unitprice= 0",
                                    "",
                                    "[My Own]",
                                    "Colour = blue",
                                    "[Recent Files]",
                                    "RecentFile1=/lists/A.SML",
                                    "RecentFile2=/lists/B.SML",
                                    "RecentFile3=/lists/C.SML",
                                    "",
                                    "[layout]",
                                    "Picksvis=-1",
                                    "Pickstop=999",
                                    "formwidth= 9210",
                                    "formheight= 6555",
                                    "formtop= 600",
                                    "formleft= 150",
                                    "itemsvis= 0",
                                    "itemstop= 105",
                                    "itemsleft= 2040",
                                    "itemsheight= 4397",
                                    "itemswidth= 2445",
                                    "amntstop= 1170",
                                    "amntsleft= 4695",
                                    "typesvis= 0",
                                    "typestop= 1245",
                                    "typesleft= 105",
                                    "typesheight= 2235",
                                    "typeswidth= 1830",
                                    "btnbarvis=-1",
                                    "itemscolor= 65535",
                                    "pickscolor= 65535",
                                    "itemcmdscolor= 65535",
                                    "pickcmdscolor= 65535",
                                    "typescolor= 65535",
                                    "typecmdscolor= 65535",
                                    "amntscolor= 65535",
                                    "[sounds]",
                                    "GrocellaPick=pick.wav",
                                    "",
                                    "[fonts]"});
    // A difference has to end the test here, as the font comparison below cuts saved at the length
    // of head.
    ASSERT_EQ(saved.substr(0, head.size()), head);

    // The fonts are those of a layout file written from the defaults.
    Settings defaults;
    // The comparison file gets a folder of its own, so the files under test stay as they are.
    const std::string otherFolder = edges.folder.path() + "other/";
    std::filesystem::create_directory(otherFolder);
    SettingsFile(defaults, catalogue.MarketNames, edges.sounds, edges.reporter, edges.files,
                 otherFolder)
        .WriteIni(2);
    const std::string layoutFile = CoreFixture::readFile(otherFolder + "grocell2.ini");
    // The 9 skips "[fonts]" and its CR LF, 7 + 2 characters, so both sides begin at the first font
    // key.
    EXPECT_EQ(saved.substr(head.size()), layoutFile.substr(layoutFile.find("[fonts]\r\n") + 9));

    // The text of an entry is an ampersand, its slot number and a blank, followed by the path.
    EXPECT_EQ(settings.RecentFiles[1], (RecentFileEntry{"&1 /lists/A.SML", true}));
    EXPECT_EQ(settings.RecentFiles[3], (RecentFileEntry{"&3 /lists/C.SML", true}));
    EXPECT_FALSE(settings.RecentFiles[4].visible);
    EXPECT_TRUE(edges.reporter.MsgHistory().front().empty());

    // What was written reads back as it was held.
    Settings again;
    // The new object starts from default settings, so a changed value can come only from the file.
    SettingsFile(again, catalogue.MarketNames, edges.sounds, edges.reporter, edges.files, dataPath)
        .GetIni(0);
    EXPECT_EQ(again.PrtFontSize, 9.75);
    EXPECT_TRUE(again.PrtFontBold);
    EXPECT_TRUE(again.PricingOn);
    EXPECT_EQ(again.RecentFiles, settings.RecentFiles);
}

// The value is cut at the commas. Blanks beside a comma stay, but the end of the line is trimmed:
// "LIST ,Pg " gives "LIST " and "Pg". A missing word becomes its number in brackets, such as "(
// 3)", while an empty word between two commas stays empty. Words after the fifth are ignored, and
// a value that is empty or all blanks gives the built-in words.
TEST_F(SettingsFileTest, ListWordsComeFromSlwordsWithPlaceholdersForMissingWords) {
    struct Row {
        const char* line; // nullptr: no slwords key
        std::array<std::string, 5> words;
    };
    const std::array<std::string, 5> builtIn{"SHOPPING LIST ", "Page ", "Aisle ",
                                             "Printing Canceled", " Items"};
    const std::vector<Row> rows = {{"slwords=EINKAUF ,Seite ,Gang ,Abbruch, Stueck",
                                    {"EINKAUF ", "Seite ", "Gang ", "Abbruch", " Stueck"}},
                                   {"slwords=LIST ,Pg ", {"LIST ", "Pg", "( 3)", "( 4)", "( 5)"}},
                                   {"slwords=a,,b", {"a", "", "b", "( 4)", "( 5)"}},
                                   {"slwords=1,2,3,4,5,6,7", {"1", "2", "3", "4", "5"}},
                                   {"slwords=", builtIn},
                                   {"slwords=   ", builtIn},
                                   {nullptr, builtIn}};
    for (const Row& row : rows) {
        // The row without slwords still gets a [control] section with another key, so it tests a
        // missing key and not a missing section.
        write("grocella.ini", lines({"[control]", row.line ? row.line : "pricing=0"}));
        file.GetIni(0);
        // ListWords counts its words from 1 and the row counts from 0, hence i and i - 1. The rows
        // share one Settings, so words of the row before must not survive a read.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(settings.ListWords[static_cast<std::size_t>(i)],
                      row.words[static_cast<std::size_t>(i - 1)])
                << (row.line ? row.line : "missing") << " word " << i;
    }
}

TEST_F(SettingsFileTest, AnEmptyMarketNameGivesTheDefault) {
    // The second name loses its outer blanks and becomes "Shop 2"; the first has nothing after the
    // equals sign and falls back.
    write("grocella.ini", lines({"[control]", "mktname1=", "mktname2=  Shop 2 "}));
    file.GetIni(0);
    EXPECT_EQ(catalogue.MarketNames[0], "Acme Mkt");
    EXPECT_EQ(catalogue.MarketNames[1], "Shop 2");
}

TEST_F(SettingsFileTest, OnlyUsedRecentFileSlotsAreShown) {
    // An empty value and a text that begins with "Not Used" both mean a free slot, so the fourth
    // one is hidden too. The used slot keeps its number 3 although 1 and 2 before it are hidden.
    write("grocella.ini",
          lines({"[Recent Files]", "RecentFile1=", "RecentFile2=Not Used",
                 "RecentFile3=/home/me/party.sml", "RecentFile4=Not Used any more"}));
    file.GetIni(0);
    // Slot 0 is the separator and holds no file; it is shown once one of the other slots is in
    // use.
    EXPECT_TRUE(settings.RecentFiles[0].visible);
    EXPECT_FALSE(settings.RecentFiles[1].visible);
    EXPECT_FALSE(settings.RecentFiles[2].visible);
    EXPECT_EQ(settings.RecentFiles[3], (RecentFileEntry{"&3 /home/me/party.sml", true}));
    EXPECT_FALSE(settings.RecentFiles[4].visible);
    // The path comes back without the "&3 " that the entry's text puts in front of it.
    EXPECT_EQ(settings.recentFilePath(3), "/home/me/party.sml");
}

TEST_F(SettingsFileTest, RecordingAFileMovesTheOthersDownAndDropsTheLast) {
    // With three files shown, C moves into the free slot 4; with four shown, X drops out to make
    // room for it. Both rounds must end with D, A, B, C.
    for (const bool fourShown : {false, true}) {
        // The file and the entries start afresh in each round, so the expected text is that of a
        // new file and nothing is left from the round before.
        std::filesystem::remove(path("grocella.ini"));
        settings.RecentFiles = Settings().RecentFiles;
        settings.RecentFiles[0].visible = true;
        settings.RecentFiles[1] = {"&1 A", true};
        settings.RecentFiles[2] = {"&2 B", true};
        settings.RecentFiles[3] = {"&3 C", true};
        if (fourShown)
            settings.RecentFiles[4] = {"&4 X", true};

        file.WriteIni(-1, "D");

        EXPECT_EQ(settings.RecentFiles[1], (RecentFileEntry{"&1 D", true}));
        EXPECT_EQ(settings.RecentFiles[2], (RecentFileEntry{"&2 A", true}));
        EXPECT_EQ(settings.RecentFiles[3], (RecentFileEntry{"&3 B", true}));
        EXPECT_EQ(settings.RecentFiles[4], (RecentFileEntry{"&4 C", true}));
        const std::string saved = read("grocella.ini");
        // The slots are written from the last to the first, which a new file shows as keys 4 down
        // to 1. Recording a list also writes the layout, so the text is cut where [layout] begins.
        EXPECT_EQ(saved.substr(0, saved.find("\r\n\r\n[layout]")),
                  "[Recent Files]\r\nRecentFile4=C\r\nRecentFile3=B\r\nRecentFile2=A\r\n"
                  "RecentFile1=D");
    }
}

TEST_F(SettingsFileTest, TheFirstRecordedFileShowsTheSeparator) {
    file.WriteIni(-1, "/home/me/first.sml");
    EXPECT_TRUE(settings.RecentFiles[0].visible);
    EXPECT_EQ(settings.RecentFiles[1], (RecentFileEntry{"&1 /home/me/first.sml", true}));
    EXPECT_FALSE(settings.RecentFiles[2].visible);
    EXPECT_EQ(read("grocella.ini").substr(0, 48),
              "[Recent Files]\r\nRecentFile1=/home/me/first.sml\r\n");
}

TEST_F(SettingsFileTest, ALayoutFileHoldsTheLayoutInItsOrder) {
    // The sizes and positions set here differ from field to field, so two swapped keys would show
    // up in the file.
    WindowLayout& l = settings.layout;
    l.MainWidth = 9000;
    l.MainHeight = 6000;
    l.MainTop = 500;
    l.MainLeft = 100;
    // With the order left, top, width, height, 12 lands in itemsleft, 11 in itemstop, 13 in
    // itemswidth and 14 in itemsheight.
    l.items = {12, 11, 13, 14};
    l.amntsLeft = 22;
    l.amntsTop = 21;
    l.picks = {32, 31, 33, 34};
    // For a minimized window just typesvis=-1 is written; typestop and the other types positions
    // are left out of the file.
    l.TypesMin = true;
    l.ButtonBarShown = false;
    for (int i = 0; i < Area::Count; ++i) {
        AreaStyle& area = l.areas[static_cast<std::size_t>(i)];
        // The fields follow the order of the keys ending in "color", the font name, and the keys
        // ending in sz, co, bo, it, st and un. Area 3, typecmds, becomes 1003, "Font 3", 11.5 and
        // 3, with its it and un keys at -1.
        area = {1000 + i,
                "Font " + std::to_string(i),
                8.5 + i,
                i,
                i == Area::ItemCmds,
                i == Area::TypeCmds,
                i == Area::Picks,
                i == Area::ItemCmds || i == Area::TypeCmds};
    }
    file.WriteIni(1);

    EXPECT_EQ(settings.LayoutSaved, 1);
    EXPECT_FALSE(std::filesystem::exists(path("grocella.ini")));
    // The vis keys do not share one sense: typesvis=-1 means minimized, while btnbarvis= 0 means
    // hidden. The underline keys itemcmdssun and typecmdssun have a doubled s and pickcmdsun does
    // not. The read and write sides must keep to the same spellings, or a saved layout would not
    // come back.
    EXPECT_EQ(read("grocell1.ini"), lines({"[layout]",
                                           "formwidth= 9000",
                                           "formheight= 6000",
                                           "formtop= 500",
                                           "formleft= 100",
                                           "itemsvis= 0",
                                           "itemstop= 11",
                                           "itemsleft= 12",
                                           "itemsheight= 14",
                                           "itemswidth= 13",
                                           "amntstop= 21",
                                           "amntsleft= 22",
                                           "picksvis= 0",
                                           "pickstop= 31",
                                           "picksleft= 32",
                                           "picksheight= 34",
                                           "pickswidth= 33",
                                           "typesvis=-1",
                                           "btnbarvis= 0",
                                           "itemscolor= 1000",
                                           "pickscolor= 1004",
                                           "itemcmdscolor= 1001",
                                           "pickcmdscolor= 1005",
                                           "typescolor= 1002",
                                           "typecmdscolor= 1003",
                                           "amntscolor= 1006",
                                           "",
                                           "[fonts]",
                                           "items=Font 0",
                                           "picks=Font 4",
                                           "itemcmds=Font 1",
                                           "types=Font 2",
                                           "typecmds=Font 3",
                                           "pickcmds=Font 5",
                                           "amnts=Font 6",
                                           "itemssz= 8.5",
                                           "pickssz= 12.5",
                                           "typessz= 10.5",
                                           "itemcmdssz= 9.5",
                                           "pickcmdssz= 13.5",
                                           "typecmdssz= 11.5",
                                           "amntssz= 14.5",
                                           "itemsco= 0",
                                           "picksco= 4",
                                           "typesco= 2",
                                           "itemcmdsco= 1",
                                           "pickcmdsco= 5",
                                           "typecmdsco= 3",
                                           "amntsco= 6",
                                           "itemsbo= 0",
                                           "picksbo= 0",
                                           "itemcmdsbo=-1",
                                           "typesbo= 0",
                                           "typecmdsbo= 0",
                                           "pickcmdsbo= 0",
                                           "amntsbo= 0",
                                           "itemsit= 0",
                                           "picksit= 0",
                                           "itemcmdsit= 0",
                                           "typesit= 0",
                                           "typecmdsit=-1",
                                           "pickcmdsit= 0",
                                           "amntsit= 0",
                                           "itemsst= 0",
                                           "picksst=-1",
                                           "itemcmdsst= 0",
                                           "typesst= 0",
                                           "typecmdsst= 0",
                                           "pickcmdsst= 0",
                                           "amntsst= 0",
                                           "itemsun= 0",
                                           "picksun= 0",
                                           "itemcmdssun=-1",
                                           "typesun= 0",
                                           "typecmdssun=-1",
                                           "pickcmdsun= 0",
                                           "amntsun= 0"}));

    // Retrieving it gives the layout back; the minimized types window was never placed there.
    Settings retrieved;
    // A fresh Settings is filled from the layout file, so what matches the changed layout was
    // really stored there.
    SettingsFile(retrieved, catalogue.MarketNames, edges.sounds, edges.reporter, edges.files,
                 dataPath)
        .GetIni(1);
    WindowLayout expected = l;
    expected.types = WindowLayout().types;
    EXPECT_EQ(retrieved.layout, expected);
    EXPECT_EQ(retrieved.LayoutRead, 1);
}

TEST_F(SettingsFileTest, LayoutKeysAreReadInAnySpellingWithTopsRounded) {
    // A picksvis of 1 counts as minimized just as -1 does, and pickstop is read all the same. Tops
    // are rounded, 225.6 to 226 and 1170.4 to 1170, while typesleft keeps its 7.25. Of the two
    // underline keys, typecmdssun is the one that counts, and typecmdsun=0 does not switch it off.
    write("grocell2.ini",
          lines({"[LAYOUT]", "picksvis=1", "pickstop=225.6", "TYPESLEFT=7.25", "amntstop=1170.4",
                 "btnbarvis=0", "typecmdscolor=255", "[fonts]", "typecmds=Courier New",
                 "typecmdssz=12.5", "typecmdsco=255", "typecmdssun=-1", "typecmdsun=0"}));
    file.GetIni(2);
    const WindowLayout& l = settings.layout;
    EXPECT_TRUE(l.PicksMin);
    EXPECT_EQ(l.picks.top, 226);
    EXPECT_EQ(l.types.left, 7.25);
    EXPECT_EQ(l.amntsTop, 1170);
    EXPECT_FALSE(l.ButtonBarShown);
    EXPECT_EQ(l.areas[Area::TypeCmds],
              (AreaStyle{255, "Courier New", 12.5, 255, false, false, false, true}));
    EXPECT_EQ(settings.LayoutRead, 2);
}

// The two numbers are kept apart: writing layout 2 leaves LayoutRead at 1. Recording a list does
// not touch LayoutSaved, but a write of the main file sets it back to 0.
TEST_F(SettingsFileTest, LayoutStatusFollowsTheLastReadAndWrite) {
    file.GetIni(0);
    file.GetIni(1); // a layout file that does not exist gives the default layout
    file.WriteIni(2);
    EXPECT_EQ(settings.LayoutRead, 1);
    EXPECT_EQ(settings.LayoutSaved, 2);
    file.WriteIni(-1, "/home/me/a.sml");
    EXPECT_EQ(settings.LayoutSaved, 2);
    file.WriteIni(0);
    EXPECT_EQ(settings.LayoutSaved, 0);
    EXPECT_EQ(settings.layout, WindowLayout{});
}

TEST_F(SettingsFileTest, ValuesThatDoNotFitAreReportedAndReadingGoesOn) {
    // With two markets, marketnum may be 0 or 1, so 2 is out of range, and 70000 does not fit into
    // 16 bits. Each of the two gives its own message and leaves its setting at the default, and
    // the keys after them are still read.
    write("grocella.ini", lines({"[control]", "marketnum=2", "pricing=-1", "[printer]",
                                 "leftmargin=70000", "cols=3"}));
    file.GetIni(0);
    EXPECT_EQ(edges.reporter.MsgHistory()[1], "Error in GETINI-- Subscript out of range");
    EXPECT_EQ(lastHint(), "Error in GETINI-- Overflow");
    EXPECT_EQ(settings.CurMarket, 0);
    EXPECT_TRUE(settings.PricingOn);
    EXPECT_EQ(settings.PrtLeft, 5);
    EXPECT_EQ(settings.PrtCols, 3);
}

TEST_F(SettingsFileTest, AWriteThatChangesNothingLeavesTheFileUntouched) {
    for (const int mode : {0, 1, 2}) {
        // All three files are put back to the hand-made text, as the round before has rewritten
        // some of them.
        for (const char* name : {"grocella.ini", "grocell1.ini", "grocell2.ini"})
            write(name, kHandMade);
        file.GetIni(0);
        file.WriteIni(mode);
        // The first write puts the hand-made lines into the program's form and adds missing keys.
        // From then on the same values must give the same text, and the second write may not take
        // a single save step.
        const int settled = edges.files.saveSteps();
        file.WriteIni(mode);
        EXPECT_EQ(edges.files.saveSteps(), settled) << "mode " << mode;
        EXPECT_FALSE(file.lastWriteHeldChanges()) << "mode " << mode;
        // The opposite case: a real change has to raise the count, which shows that a count that
        // stood still means something.
        settings.PricingOn = !settings.PricingOn;
        file.WriteIni(0);
        EXPECT_GT(edges.files.saveSteps(), settled) << "mode " << mode;
    }
}

TEST_F(SettingsFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    write("grocella.ini", kHandMade);
    file.GetIni(0);
    settings.PricingOn = false;
    // The failure comes at the second save step, when the save has already begun. The old file
    // must still be whole, and the folder may hold just that one entry, so nothing half-written
    // stays behind.
    edges.files.failAtSaveStep(2, FileErr::DiskFull);
    file.WriteIni(0);
    EXPECT_EQ(lastHint(), "Error in WRITE INI-- Disk full");
    EXPECT_EQ(read("grocella.ini"), kHandMade);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataPath),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsReportedAndNeverReplaced) {
    // A directory under the file's name cannot be read as a file, which forces the read to fail
    // for a reason other than a missing file.
    std::filesystem::create_directory(path("grocella.ini"));
    file.GetIni(0);
    // Searching backwards from position 0 tests how the message begins; what follows the prefix is
    // left open.
    EXPECT_EQ(lastHint().rfind("Error in GETINI-- ", 0), 0u);
    EXPECT_EQ(catalogue.MarketNames[0], "Acme Mkt");
    // The write must not take the unreadable entry for a missing file and put a new one in its
    // place.
    file.WriteIni(0);
    EXPECT_EQ(lastHint().rfind("Error in WRITE INI-- ", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(path("grocella.ini")));
}

TEST_F(SettingsFileTest, ADamagedFileKeptOnceIsNotAskedAboutAgainAndStaysAsItWas) {
    const std::string damaged = "[control]\r\nmkt1=Corner\r\n[layo";
    write("grocella.ini", damaged);
    // The damaged text breaks off inside a section header. One No is given for two writes, so the
    // second has to go by the first answer: one box in all, and the bytes stay as they were.
    edges.prompts.answers = {MsgAnswer::No};
    file.WriteIni(0);
    file.WriteIni(-1, path("LIST.SML"));
    EXPECT_EQ(edges.prompts.boxes.size(), 1u);
    EXPECT_EQ(read("grocella.ini"), damaged);
}

TEST_F(SettingsFileTest, AReplacedDamagedFileIsWholeAndSettledAfterOneWrite) {
    // A damaged line that looks like the header of [control], whose keys must not be written
    // under it and then lose their section when it is dropped; and a damaged line that looks
    // like a key, whose value (binary bytes and all) must not be read and written back.
    for (const std::string& damaged :
         {std::string("[control]\r\xb6\xb6+\x17t"),
          std::string("[control]\r\nmktname1=Acm\x02[e Mkt\r\nmktname2=Farm\r\n")}) {
        write("grocella.ini", damaged);
        file.GetIni(0);
        // In the second round the catalogue still holds Corner and Farm from the first, so the
        // default name can come only from this read.
        EXPECT_EQ(catalogue.MarketNames[0], "Acme Mkt") << damaged;
        catalogue.MarketNames = {"Corner", "Farm"};
        edges.prompts.answers = {MsgAnswer::Yes};
        file.WriteIni(0);
        const std::string once = read("grocella.ini");
        // The names are emptied so that those checked below must come from the file. The boxes are
        // cleared so that one raised by the second read would be seen.
        catalogue.MarketNames = {"", ""};
        edges.prompts.boxes.clear();
        file.GetIni(0);
        EXPECT_TRUE(edges.prompts.boxes.empty()) << "the replaced file reads as damaged";
        EXPECT_EQ(catalogue.MarketNames, (std::array<std::string, 2>{"Corner", "Farm"}));
        // Writing the values just read must give the same bytes again, so a single replacement
        // settles the file.
        file.WriteIni(0);
        EXPECT_EQ(read("grocella.ini"), once);
    }
}

} // namespace
} // namespace grocella::test
