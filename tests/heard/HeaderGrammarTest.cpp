// The header grammar on its own: every case of the table, and the caller's text left unchanged.
#include "heard/HeaderGrammar.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/heard/GrammarCases.h"

namespace {

using heard_test::GrammarCase;

// Runs once for each row of the shared table. The separate tests further down cover what a table
// row can't express: the caller's buffer, a length shorter than the text, and a negative length.
class HeaderGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(HeaderGrammarTest, ReadsTheFieldsOrRefusesTheFrame)
{
    const GrammarCase& c = GetParam();
    heard::HeaderFields fields;
    // The size is passed rather than found by strlen, so the row with a NUL byte reaches the
    // parser whole.
    ASSERT_EQ(c.counted, heard::ParseMonitoredFrame(c.text.data(), static_cast<int>(c.text.size()), fields));
    if (!c.counted)
        return;
    EXPECT_EQ(c.port, fields.port);
    EXPECT_STREQ(c.call, fields.call);
    EXPECT_STREQ(c.dest, fields.dest);
    EXPECT_STREQ(c.digi, fields.digi);
    EXPECT_EQ(c.bytes, fields.bytes);
    // An hour of -1 in the table means that the stamp gives no time; hasTime must then be false
    // and the three time fields are not looked at.
    EXPECT_EQ(c.hour >= 0, fields.hasTime);
    if (c.hour >= 0) {
        EXPECT_EQ(c.hour, fields.hour);
        EXPECT_EQ(c.minute, fields.minute);
        EXPECT_EQ(c.second, fields.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, HeaderGrammarTest, ::testing::ValuesIn(heard_test::GrammarCases()),
                         [](const ::testing::TestParamInfo<GrammarCase>& info) {
                             return heard_test::TestName(info.param);
                         });

TEST(HeaderGrammarInputTest, LeavesTheCallersTextAsItWas)
{
    const char original[] = " 1:Fm AB1CD To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\rhi\r";
    // A writable copy, so that a write by the parser would show up in the comparison, which
    // includes the terminator.
    char text[sizeof original];
    std::memcpy(text, original, sizeof original);
    heard::HeaderFields fields;
    ASSERT_TRUE(heard::ParseMonitoredFrame(text, static_cast<int>(sizeof text - 1), fields));
    EXPECT_EQ(0, std::memcmp(original, text, sizeof original));
}

TEST(HeaderGrammarInputTest, ReadsNoFurtherThanTheLengthGiven)
{
    // The bytes after the length would make the frame count.
    const char text[] = " 1:Fm AB1CD To AB2EF <UI Len=12 >[14:03:27]";
    heard::HeaderFields fields;
    // The text has 43 bytes; the first 31 end right after "Len=12", before the description is
    // closed and before the stamp.
    EXPECT_FALSE(heard::ParseMonitoredFrame(text, static_cast<int>(std::strlen(text)) - 12, fields));
    EXPECT_TRUE(heard::ParseMonitoredFrame(text, static_cast<int>(std::strlen(text)), fields));
}

TEST(HeaderGrammarInputTest, ANegativeLengthIsNotCounted)
{
    heard::HeaderFields fields;
    // The text has all the parts of a header line, so the length is what gets it refused.
    EXPECT_FALSE(heard::ParseMonitoredFrame(" 1:Fm A To B <UI Len=1 >[14:03:27]", -1, fields));
}

}  // namespace
