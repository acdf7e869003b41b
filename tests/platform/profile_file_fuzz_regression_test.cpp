// Inputs the profile fuzzers found, kept as byte strings: a file written back once reads as
// the same document, so a second save writes the same bytes again.

#include <string>

#include <gtest/gtest.h>

#include "platform/profile_file.h"

namespace grocella::test {
namespace {

TEST(ProfileFileFuzzRegressionTest, AFileSettlesAtItsFirstSave) {
    using namespace std::string_literals;
    // Files whose first line ends in a bare line feed, with carriage returns at the end of a
    // later line: written with bare line feeds, "x\r\r\n" read back one carriage return
    // shorter each time.
    const std::string files[] = {
        "\x1d\n,,\x00\x01\n\x03\x00\r\r\n\n\x03~"s,
        "\n?\xea\n\n#\r\x03\x00\n \r\r"s,
        "[control]\nmktname1=Corner Shop\r\r\r\nmktname2=Grand Mart\n"s,
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        ProfileDocument document(bytes);
        document.setString("layout", "formwidth", " 9210");
        const std::string once = document.bytes();
        EXPECT_EQ(ProfileDocument(once).bytes(), once);
    }
}

TEST(ProfileFileFuzzRegressionTest, ValuesBeforeAStrayCarriageReturnReadTheSameAfterASave) {
    ProfileDocument document("[control]\nmktname1=Corner Shop\r\r\nmktname2=Grand Mart\n");
    const ProfileDocument saved(document.bytes());
    EXPECT_EQ(saved.getString("control", "mktname1", ""),
              document.getString("control", "mktname1", ""));
    EXPECT_EQ(saved.getString("control", "mktname2", ""), "Grand Mart");
}

} // namespace
} // namespace grocella::test
