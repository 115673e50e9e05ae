/*
 * Checks how a text made of a count and semicolon-separated descriptions becomes a number of ports
 * and a table of entries, and how a title is taken from one description. ParseInto hands each text
 * to the parser, and Entries turns table rows back into strings for comparison. The table belongs
 * to the caller and is not emptied by a parse, so each test decides whether it starts from zeros
 * or from an earlier result.
 */
#include "app/PortInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Parses the text into a table whose entries hold the earlier descriptions.
int ParseInto(const std::string& text, portinfo::Descriptions& table)
{
    // The parser gets a writable, terminated copy, so the caller's text cannot change.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return portinfo::Parse(buffer.data(), table);
}

// Each row is read up to its terminator. The count must lie between 0 and the table's size,
// because the pointer range is not checked.
std::vector<std::string> Entries(const portinfo::Descriptions& table, int count)
{
    return std::vector<std::string>(&table[0], &table[0] + count);
}

// Empty fields are skipped, so ";;2;A" still has the count 2. Only the upper end is limited: 150
// becomes 100, while -3 is returned as it is and stores nothing.
TEST(PortInfo, ReadsTheCountAndTheDescriptions)
{
    const std::string longDescription = "P:" + std::string(298, 'd');
    const struct {
        std::string text;
        int count;
        std::vector<std::string> descriptions;  // entries 0 and 1
    } cases[] = {
        {"2;A:first;B:second", 2, {"A:first", "B:second"}},
        {"1;NoColon", 1, {"NoColon", ""}},
        {"2;;A;;B;", 2, {"A", "B"}},
        {";;2;A", 2, {"A", ""}},          // fewer descriptions than the count
        {"1;A;B;C", 1, {"A", ""}},        // the surplus is ignored
        {"0;A", 0, {"", ""}},
        {"", 0, {"", ""}},
        {";;;", 0, {"", ""}},
        {"ports;A", 0, {"", ""}},         // no leading digits
        {" +2x;A;B", 2, {"A", "B"}},
        {"-3;A;B", -3, {"", ""}},
        {"150;A;B", 100, {"A", "B"}},     // the table holds 100 ports
        {"1;" + longDescription, 1, {longDescription.substr(0, 179), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        // Zeroed for each case, so an empty entry in the result shows that nothing was stored
        // there.
        portinfo::Descriptions table = {};
        EXPECT_EQ(c.count, ParseInto(c.text, table));
        EXPECT_EQ(c.descriptions, Entries(table, 2));
    }
}

TEST(PortInfo, EntriesBeyondTheFieldsKeepTheirEarlierDescriptions)
{
    portinfo::Descriptions table = {};
    ASSERT_EQ(3, ParseInto("3;X;Y;Z", table));
    ASSERT_EQ(3, ParseInto("3;A;B", table));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "Z"}), Entries(table, 3));
}

// The descriptions are numbered from 0, so the hundredth and last one kept is "99:Port 99".
TEST(PortInfo, AHundredPortsFillTheTableAndMoreAreLeftOut)
{
    std::string text = "150";
    for (int port = 0; port < 150; ++port)
        text += ";" + std::to_string(port) + ":Port " + std::to_string(port);
    portinfo::Descriptions table = {};
    ASSERT_EQ(100, ParseInto(text, table));
    EXPECT_STREQ("0:Port 0", table[0]);
    EXPECT_STREQ("99:Port 99", table[99]);
}

TEST(PortInfo, TitleIsWhatFollowsTheFirstColon)
{
    const struct {
        const char* description;
        const char* title;
    } cases[] = {
        {"A:first", "first"}, {"A:B:C", "B:C"}, {"NoColon", "NoColon"}, {"A:", ""}, {":x", "x"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.title, portinfo::TitleOf(c.description)) << c.description;
}

}  // namespace
