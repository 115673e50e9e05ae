// The help page's path under the current directory, and the limit of its buffer.
#include <gtest/gtest.h>

#include <string>

#include "app/HelpPath.h"

namespace {

TEST(HelpPagePathTest, AddsTheHelpFolderAfterAnyDirectory)
{
    struct Case {
        const char* directory;
        const char* path;
    };
    // A drive root already ends in a backslash, and the expected path keeps it beside the suffix's
    // own.
    const Case cases[] = {
        {"C:\\Programs\\VornMonitor", "C:\\Programs\\VornMonitor\\help\\index.html"},
        {"C:\\", "C:\\\\help\\index.html"},
        {"\\\\server\\share", "\\\\server\\share\\help\\index.html"},
    };
    for (const Case& c : cases) {
        char path[260];
        ASSERT_TRUE(HelpPagePath(c.directory, path, sizeof path)) << c.directory;
        EXPECT_STREQ(path, c.path);
    }
}

TEST(HelpPagePathTest, APathThatWouldNotFitIsRefusedAndLeftEmpty)
{
    const std::string suffix = "\\help\\index.html";
    // The suffix has 16 characters, so the directory gets 243: 243 + 16 = 259, and the terminator
    // fills the 260th byte.
    const std::string fits(259 - suffix.size(), 'd');
    char path[260];
    EXPECT_TRUE(HelpPagePath(fits.c_str(), path, sizeof path));
    EXPECT_EQ(std::string(path), fits + suffix);

    char guard[300];
    std::fill(std::begin(guard), std::end(guard), 'x');
    const std::string tooLong = fits + "d";
    // One character more needs 261 bytes. The array is really 300 long, so a write past the stated
    // 260 would show in guard[260].
    EXPECT_FALSE(HelpPagePath(tooLong.c_str(), guard, 260));
    EXPECT_EQ(guard[0], '\0');
    EXPECT_EQ(guard[260], 'x') << "nothing written past the buffer";
    EXPECT_FALSE(HelpPagePath("C:\\", guard, 0));
}

}  // namespace
