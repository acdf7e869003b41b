/*
 * Sets up the reporting services for a test and gives it a temporary folder and whole-file reads
 * and writes.
 */
#include "support/core_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace grocella::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "grocella-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so the pattern must be a modifiable
    // string.
    if (!::mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern + "/";
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

CoreFixture::CoreFixture() {
    for (int n = 1; n <= 489; ++n)
        library.set(n, "m" + std::to_string(n));
    for (int n = 600; n <= 699; ++n)
        library.set(n, "m" + std::to_string(n));
    reporter.AppTitle = "Grocella";
    reporter.setHintLine(&hintLine);
    log.setFolder(folder.path());
}

std::string CoreFixture::readFile(const std::string& path) {
    // Binary mode keeps line ends as they are, so tests can compare exact bytes.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void CoreFixture::writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace grocella::test
