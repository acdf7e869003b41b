// Feeds arbitrary bytes to the shopping-list reader as the current list file. A file that
// reads as a list must come back with the same entries and header after a save and a second
// fetch, and the save must settle at once: saving the fetched copy gives the same bytes.
// A merge of the file into the list read from it must give its entries twice.
//
// Input: one byte of options, then the list file itself.
//   bit 0: stored prices in whole units (CurrDigits 0) instead of hundredths
//   bit 1: the regional decimal separator is "," instead of "."
//   bit 2: prices are on
//   bit 3: merge the file into the list after the fetch

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "fuzz_support.h"
#include "platform/file_dialogs.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/startup_limits.h"
#include "shopping/list_files.h"
#include "shopping/shopping_list.h"
#include "shopping/totals.h"

namespace {

using namespace grocella;
using fuzz::check;

const std::string kDataPath = "/data/";
const std::string kListPath = kDataPath + "SHOPPING.SML";

// Every open and save dialog chooses the list file.
class ListFileDialogs final : public FileDialogs {
public:
    FileDialogAnswer showOpen(const FileDialogRequest&) override { return chosen(); }
    FileDialogAnswer showSave(const FileDialogRequest&) override { return chosen(); }

private:
    static FileDialogAnswer chosen() { return {0, {}, kListPath, "SHOPPING.SML"}; }
};

struct Options {
    bool wholeUnits;
    bool commaSeparator;
    bool pricing;
    bool merge;
};

struct Harness : fuzz::Reporting {
    explicit Harness(const Options& options) {
        limits.CurrDigits = options.wholeUnits ? 0 : 2;
        regional.decimalSeparator = options.commaSeparator ? ',' : '.';
        regional.thousandsSeparator = options.commaSeparator ? '.' : ',';
        settings.PricingOn = options.pricing;
        listFiles.DefaultListFile = kListPath;
        listFiles.ListFile = kListPath;
    }

    // Fetches the list file as the start-up does.
    void fetch(const std::string& bytes) {
        files.files[kListPath] = bytes;
        listFiles.MaintSL(SL_FETCHLAST);
    }
    std::string saved() {
        listFiles.MaintSL(SL_SAVE);
        check(listFiles.SLResult == SlResult::Done);
        return files.files.at(kListPath);
    }

    std::string dataPath = kDataPath;
    std::string version = "1.36";
    StartupLimits limits;
    Catalogue catalogue;
    Settings settings;
    ShoppingList list;
    Totals totals{list, settings, limits, regional, reporter};
    ListFileDialogs dialogs;
    SettingsFile settingsFile{settings, catalogue.MarketNames, sounds, reporter, files, dataPath};
    ListFiles listFiles{{list, totals, settingsFile, settings, flags, reporter, sounds, files,
                         dialogs, clock, regional, limits},
                        version,
                        dataPath};
};

bool sameHeader(const SlHeaderRec& a, const SlHeaderRec& b) {
    return a.line().substr(SlTag.size()) == b.line().substr(SlTag.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Options options{(data[0] & 1) != 0, (data[0] & 2) != 0, (data[0] & 4) != 0,
                          (data[0] & 8) != 0};
    const std::string bytes = fuzz::bytesOf(data + 1, size - 1);

    Harness first(options);
    first.fetch(bytes);
    const int result = first.listFiles.SLResult;
    check(result == SlResult::Done || result == SlResult::NotAList ||
          result == SlResult::FileError);
    if (result != SlResult::Done) {
        check(first.list.size() == 0);
        // A file that is not a list is never written over by the fetch.
        check(first.files.files.at(kListPath) == bytes);
        return 0;
    }
    std::vector<std::string> entries = splitLines(bytes);
    entries.erase(entries.begin());
    check(first.list.lines() == entries);
    check(!first.list.ListChanged);
    if (entries.empty())
        return 0;

    // The saved file reads back as the same list, and saving that copy changes nothing.
    const std::string written = first.saved();
    Harness second(options);
    second.fetch(written);
    check(second.listFiles.SLResult == SlResult::Done);
    check(second.list.lines() == entries);
    check(sameHeader(second.listFiles.header, first.listFiles.header));
    check(second.list.TotalMkt1 == first.list.TotalMkt1);
    check(second.list.TotalMkt2 == first.list.TotalMkt2);
    check(second.saved() == written);

    if (options.merge) {
        second.listFiles.MaintSL(SL_MERGE);
        check(second.listFiles.SLResult == SlResult::Done);
        check(second.list.ListChanged);
        std::vector<std::string> twice = entries;
        twice.insert(twice.end(), entries.begin(), entries.end());
        check(second.list.lines() == twice);
    }
    return 0;
}
