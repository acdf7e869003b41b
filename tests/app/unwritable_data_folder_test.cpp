#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/application.h"
#include "catalogue/db_fixture.h"
#include "platform/file_errors.h"
#include "platform/number_format.h"
#include "platform/profile_file.h"
#include "printing/print_fixture.h"
#include "shopping/list_file_format.h"
#include "support/scripted_file_dialogs.h"
#include "test_config.h"

namespace grocella::test {
namespace {

// How the data folder stops taking writes: a real file system that is full, or a folder that
// is mounted read-only. (chmod does not stop root, so it cannot stand in for either.)
enum class Unwritable { FullDisk, ReadOnly };

void PrintTo(Unwritable way, std::ostream* out) {
    *out << (way == Unwritable::FullDisk ? "FullDisk" : "ReadOnly");
}

// A file system mounted over the data folder for one test, taken away again when it ends.
class DataFolderMount {
public:
    explicit DataFolderMount(std::string folder) : m_folder(std::move(folder)) {}
    ~DataFolderMount() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    DataFolderMount(const DataFolderMount&) = delete;
    DataFolderMount& operator=(const DataFolderMount&) = delete;

    // A tiny tmpfs of its own; 0 or the errno.
    int mountSmallDisk() {
        return mounted(::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=64k"));
    }
    // The folder bound over itself, so that it can be made read-only; 0 or the errno.
    int bindOverItself() {
        return mounted(::mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr));
    }
    void setReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount(nullptr, m_folder.c_str(), nullptr, flags, nullptr), 0)
            << std::strerror(errno);
    }
    // Writes a file until the disk is full.
    void fill() {
        const int fd = ::open((m_folder + kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    void freeSpace() { std::filesystem::remove(m_folder + kFiller); }

    static constexpr const char* kFiller = "filler";

private:
    int mounted(int result) {
        m_mounted = result == 0;
        return result == 0 ? 0 : errno;
    }
    std::string m_folder;
    bool m_mounted = false;
};

std::vector<std::string> linesAfterHeader(const std::string& bytes) {
    std::vector<std::string> lines = splitLines(bytes);
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

class UnwritableDataFolderTest : public ::testing::TestWithParam<Unwritable> {
protected:
    UnwritableDataFolderTest() {
        std::filesystem::copy_file(std::string(GROCELLA_DATA_DIR) + "messages.txt",
                                   programFolder.path() + "messages.txt");
        std::filesystem::create_directory(dataPath);
    }

    void SetUp() override {
        const int error =
            GetParam() == Unwritable::FullDisk ? mount.mountSmallDisk() : mount.bindOverItself();
        if (error != 0)
            GTEST_SKIP() << "this machine does not let the test mount a file system: "
                         << std::strerror(error);
    }
    void block() {
        if (GetParam() == Unwritable::FullDisk)
            mount.fill();
        else
            mount.setReadOnly(true);
    }
    void unblock() {
        if (GetParam() == Unwritable::FullDisk)
            mount.freeSpace();
        else
            mount.setReadOnly(false);
    }
    int expectedError() const {
        return GetParam() == Unwritable::FullDisk ? FileErr::DiskFull : FileErr::PermissionDenied;
    }
    // How the exit's question says what keeps the changes: free space, or a writable folder.
    int expectedAdvice() const { return GetParam() == Unwritable::FullDisk ? 633 : 634; }
    std::string file(const std::string& name) const {
        return CoreFixture::readFile(dataPath + name);
    }
    bool boxShown(const std::string& text) const {
        for (const auto& box : edges.prompts.boxes)
            if (box.text == text)
                return true;
        return false;
    }
    bool hinted(const std::string& text) const {
        for (const std::string& line : app.reporter.MsgHistory())
            if (line == text)
                return true;
        return false;
    }
    // The files in the data folder; a save that failed leaves no temporary file among them.
    std::set<std::string> fileNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataPath))
            names.insert(entry.path().filename().string());
        names.erase(DataFolderMount::kFiller);
        return names;
    }

    TempFolder programFolder;
    TempFolder base;
    const std::string dataPath = base.path() + "data/";
    DataFolderMount mount{dataPath};
    CoreFixture edges;
    FixedPitchMeasure measure;
    NoBusyPointer pointer;
    ScriptedFileDialogs dialogs;
    Application app{
        Services{edges.prompts, edges.sound, edges.files, edges.clock, measure, pointer, dialogs}};
};

TEST_P(UnwritableDataFolderTest, EverySaveReportsKeepsTheOldFileAndTheChangesPending) {
    const std::string milk = std::string("2     Milk") + std::string(27, ' ') + " " +
                             std::string(30, ' ') + "01001000249012000239";
    CoreFixture::writeFile(dataPath + "dbase", sampleDatabase());
    CoreFixture::writeFile(
        dataPath + "SHOPPING.SML",
        joinLines({"SLHDRMar012409151.20Mar022410001.21   $0.00   $0.00", milk}));
    CoreFixture::writeFile(dataPath + "grocella.ini", "[printer]\r\nfontsize= 12\r\n");
    app.start(programFolder.path(), "-U[" + dataPath + "]", "");
    ASSERT_EQ(app.catalogue.LastItem, 10);
    ASSERT_EQ(app.shoppingList.size(), 1);

    // A price changed, an entry picked, a printer font chosen: all still in memory only.
    app.catalogue.Items[1].price = 777;
    app.database.Changes("I", 1);
    app.shoppingList.append(milk);
    app.shoppingList.ListChanged = true;
    app.settings.PrtFontSize = 20;
    const std::string catalogue = file("dbase");
    const std::string list = file("SHOPPING.SML");
    const std::string settings = file("grocella.ini");
    const std::set<std::string> names = fileNames();

    block();
    const std::string error = leadingSpace(expectedError());

    app.database.Changes("P", 0);
    EXPECT_TRUE(boxShown("Database Update Had Error #" + error));
    EXPECT_TRUE(app.db.tracking.DbChanged);
    EXPECT_EQ(file("dbase"), catalogue);

    app.listFiles.MaintSL(SL_SAVE);
    EXPECT_EQ(app.listFiles.SLResult, SlResult::FileError);
    EXPECT_TRUE(hinted("Error ending SL Opn, File Name is '" + dataPath + "SHOPPING.SML'"));
    EXPECT_TRUE(app.shoppingList.ListChanged);
    EXPECT_EQ(file("SHOPPING.SML"), list);

    EXPECT_EQ(app.settingsFile.WriteIni(0), expectedError());
    EXPECT_TRUE(hinted("Error in WRITE INI-- " + fileErrorText(expectedError())));
    EXPECT_EQ(file("grocella.ini"), settings);

    // Exit asks before it ends with changes unsaved; No keeps the program, and them, as they are.
    EXPECT_FALSE(app.exit());
    const Reporter& reporter = app.reporter;
    EXPECT_TRUE(boxShown(reporter.MsgText(600) + "\r\n" + dataPath + "dbase\r\n" +
                         fileErrorText(expectedError()) + " (" + std::to_string(expectedError()) +
                         ")\r\n\r\n" + reporter.MsgText(630) + " " +
                         reporter.MsgText(expectedAdvice()) + "\r\n\r\n" + reporter.MsgText(601)));
    EXPECT_TRUE(app.db.tracking.DbChanged);
    EXPECT_EQ(file("dbase"), catalogue);
    EXPECT_EQ(file("SHOPPING.SML"), list);
    EXPECT_EQ(file("grocella.ini"), settings);
    // The backups may have been made (they take no room), but no temporary file is left.
    std::set<std::string> after = fileNames();
    after.erase("dbaseM1");
    after.erase("dbaseM2");
    EXPECT_EQ(after, names);

    // Once the folder takes writes again, the next exit writes every pending change.
    unblock();
    EXPECT_TRUE(app.exit());
    EXPECT_EQ(DbFixture::record(file("dbase"), 3),
              std::string(itemRec("Milk", "DAIR", 1, 12, 1, 777, 239)));
    EXPECT_EQ(linesAfterHeader(file("SHOPPING.SML")), (std::vector<std::string>{milk, milk}));
    EXPECT_EQ(ProfileDocument(file("grocella.ini")).getString("printer", "fontsize", ""), "20");
}

TEST_P(UnwritableDataFolderTest,
       ARunThatChangedNothingEndsWithoutAQuestionAndLogsWhatItCouldNotWrite) {
    CoreFixture::writeFile(dataPath + "dbase", sampleDatabase());
    CoreFixture::writeFile(
        dataPath + "SHOPPING.SML",
        joinLines({"SLHDRMar012409151.20Mar022410001.21   $0.00   $0.00", "1     Milk"}));
    {
        // An earlier run left the settings as this one writes them again.
        Application earlier{Services{edges.prompts, edges.sound, edges.files, edges.clock, measure,
                                     pointer, dialogs}};
        earlier.start(programFolder.path(), "-U[" + dataPath + "]", "");
        ASSERT_TRUE(earlier.exit());
    }
    app.start(programFolder.path(), "-U[" + dataPath + "]", "");
    const std::string list = file("SHOPPING.SML");
    const std::string settings = file("grocella.ini");
    edges.prompts.boxes.clear();
    block();

    EXPECT_TRUE(app.exit());
    EXPECT_TRUE(edges.prompts.boxes.empty());
    const std::string why =
        ", " + fileErrorText(expectedError()) + " (" + std::to_string(expectedError()) + ")";
    // The list is saved at every exit; the settings file holds every value and is not
    // written at all.
    EXPECT_TRUE(hinted(app.reporter.MsgText(636) + " " + dataPath + "SHOPPING.SML" + why));
    EXPECT_FALSE(hinted(app.reporter.MsgText(636) + " " + dataPath + "grocella.ini" + why));
    EXPECT_EQ(file("SHOPPING.SML"), list);
    EXPECT_EQ(file("grocella.ini"), settings);
}

TEST_P(UnwritableDataFolderTest, PrintToFileKeepsTheOldFileAndLeavesNoTemporary) {
    CoreFixture::writeFile(dataPath + "dbase", sampleDatabase());
    CoreFixture::writeFile(dataPath + "SHOPPING.SMF", "old print\r\n");
    app.start(programFolder.path(), "-U[" + dataPath + "]", "");
    FakePrintDevice printer;
    FakePreview preview;
    FakeProgress progress;
    FakePrintDialog printDialog;
    FakePageDefinition pageDefinition;
    app.attachPrinting({printer, preview, progress, printDialog, dialogs, edges.files},
                       pageDefinition);
    const std::vector<std::string> unsorted = {buildPickLine({"1", "Milk", "", 0, 9, 0, 9, 0}),
                                               buildPickLine({"2", "Bread", "", 0, 4, 0, 4, 0})};
    app.shoppingList.assign(unsorted);
    const std::set<std::string> names = fileNames();

    block();
    app.printList(PRINT_TO_FILE);

    EXPECT_TRUE(boxShown(app.reporter.MsgText(421) + leadingSpace(expectedError())));
    EXPECT_EQ(file("SHOPPING.SMF"), "old print\r\n");
    EXPECT_EQ(fileNames(), names);
    // A folder that takes no new file is known before the run starts, and the list stays as it
    // was; a full disk shows only when the finished file is written.
    if (GetParam() == Unwritable::ReadOnly) {
        EXPECT_EQ(app.shoppingList.lines(), unsorted);
        EXPECT_FALSE(app.shoppingList.ListSorted);
        EXPECT_FALSE(app.shoppingList.ListChanged);
        EXPECT_EQ(progress.opened, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, UnwritableDataFolderTest,
                         ::testing::Values(Unwritable::FullDisk, Unwritable::ReadOnly),
                         [](const auto& info) {
                             return info.param == Unwritable::FullDisk ? "FullDisk" : "ReadOnly";
                         });

} // namespace
} // namespace grocella::test
