/*
 * Checks how a filter string, with descriptions and patterns taking turns between bars, is split
 * into pairs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_dialogs.h"

namespace grocella {
namespace {

using Filters = std::vector<FileFilter>;

TEST(ParseFileFilter, SplitsDescriptionsFromTheirPatterns) {
    EXPECT_EQ(parseFileFilter("Shpng List Files (*.SML)|*.SML|All Files (*.*)|*.*"),
              (Filters{{"Shpng List Files (*.SML)", {"*.SML"}}, {"All Files (*.*)", {"*.*"}}}));
    EXPECT_EQ(parseFileFilter("Lists|*.SML; *.TXT"), (Filters{{"Lists", {"*.SML", "*.TXT"}}}));
    // A last description without patterns is dropped, and the complete pair before it stays.
    EXPECT_EQ(parseFileFilter("Lists|*.SML|Dangling"), (Filters{{"Lists", {"*.SML"}}}));
    EXPECT_EQ(parseFileFilter(""), Filters{});
}

} // namespace
} // namespace grocella
