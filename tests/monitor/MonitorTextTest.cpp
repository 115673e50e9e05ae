// The monitor's text work on plain buffers: line ends, the header cut and the colour of pieces.
#include "monitor/MonitorText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using monitor::PieceColour;

// Works on its own copy, because FixLineEnds changes the buffer in place and the table holds
// literals. The added NUL ends the text; the returned length must agree with the place of the NUL
// afterwards, which moves forward when pairs are folded.
std::string Fixed(std::string text)
{
    text.push_back('\0');
    const int n = monitor::FixLineEnds(&text[0]);
    EXPECT_EQ(static_cast<size_t>(n), std::string(text.c_str()).size()) << "the text ends at the new length";
    return std::string(text.c_str(), static_cast<size_t>(n));
}

TEST(FixLineEnds, FoldsPairsFromTheLeftAndTurnsLoneCarriageReturnsIntoLineFeeds)
{
    // Pairs are taken from the left in either order. "\r\r\n" is a lone "\r" and then a pair,
    // giving two line feeds; "\n\r\n" is the pair "\n\r" and then a single "\n", again two. Two
    // equal characters are no pair, so "\n\n" stays as it is.
    const struct {
        const char* text;
        const char* fixed;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"a\r\nb", "a\nb"},
        {"a\n\rb", "a\nb"},
        {"a\rb", "a\nb"},
        {"\r\n\r\n", "\n\n"},
        {"\r\n\r", "\n\n"},
        {"\n\r\n", "\n\n"},
        {"\r\r\n", "\n\n"},
        {"\n\n", "\n\n"},
        {"\r", "\n"},
        {"x\r", "x\n"},
        {"\n\r\n\r", "\n\n"},
        {"ab\r\r\rcd", "ab\n\n\ncd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fixed, Fixed(c.text)) << "text " << testing::PrintToString(std::string(c.text));
}

TEST(FixLineEnds, StopsAtTheFirstNul)
{
    // The array goes on behind its first NUL: "ab\r" fills positions 0 to 2, the NUL is at 3 and
    // another "\r\n" begins at 4.
    char text[] = "ab\r\0\r\ncd";
    EXPECT_EQ(3, monitor::FixLineEnds(text));
    EXPECT_STREQ("ab\n", text);
    EXPECT_EQ('\r', text[4]) << "nothing behind the NUL is touched";
}

// hasData keeps a null result apart from an empty one: "header only\n" leaves empty data, while a
// text without a line end leaves none.
struct Cut {
    std::string header;
    bool hasData;
    std::string data;
};

Cut CutOf(std::string text)
{
    text.push_back('\0');
    char header[monitor::kHeaderPieceSize];
    const char* data = monitor::CutHeader(&text[0], header);
    // The pointer leads into the local text, so the data is copied into the result before the
    // function returns.
    return {header, data != nullptr, data ? data : ""};
}

TEST(CutHeader, GivesEveryHeaderLineALineEndAndTheDataAsItCame)
{
    // Line feeds before the header are skipped, but behind it only the one that ends it is taken,
    // so "head\n\n\ndata" leaves "\n\ndata". A text of nothing but line feeds is not skipped: it
    // becomes the header, with one more added, and there is no data.
    const struct {
        const char* text;
        const char* header;
        bool hasData;
        const char* data;
    } cases[] = {
        {"abcdef\nghij", "abcdef\n", true, "ghij"},
        {"no line end at all", "no line end at all\n", false, ""},
        {"header only\n", "header only\n", true, ""},
        {"\n\n\nfirst\nsecond\nthird\n", "first\n", true, "second\nthird\n"},
        {"\n\n\n\n\n\n\n\n\n\n", "\n\n\n\n\n\n\n\n\n\n\n", false, ""},
        {"head\n\n\ndata", "head\n", true, "\n\ndata"},
    };
    for (const auto& c : cases) {
        Cut cut = CutOf(c.text);
        const std::string name = testing::PrintToString(std::string(c.text));
        EXPECT_EQ(c.header, cut.header) << name;
        EXPECT_EQ(c.hasData, cut.hasData) << name;
        EXPECT_EQ(c.data, cut.data) << name;
    }
}

TEST(CutHeader, CutsAHeaderLineThatDoesNotFitItsBuffer)
{
    // The limit counts the line without its line end, so a header of exactly kMaxHeaderLine
    // characters passes whole, and the buffer also needs room for the line feed and the NUL.
    const std::string longest(monitor::kMaxHeaderLine, 'h');
    Cut fits = CutOf(longest + "\ndata");
    EXPECT_EQ(longest + "\n", fits.header);
    EXPECT_EQ("data", fits.data);

    // Only the copy in the header buffer is shortened. The data still begins behind the real line
    // end, so the cut-off characters do not slip into it.
    Cut cut = CutOf(std::string(2999, 'h') + "\nd");
    EXPECT_EQ(longest + "\n", cut.header) << "cut to fit, one line end added";
    EXPECT_EQ("d", cut.data) << "the data still follows";

    Cut lineEnds = CutOf(std::string(3000, '\n'));
    EXPECT_EQ(std::string(monitor::kMaxHeaderLine + 1, '\n'), lineEnds.header);
    EXPECT_FALSE(lineEnds.hasData);
}

TEST(ChoosePieceColour, HeaderLinesByFmAtThreeOwnCallAnywhereAndOwnPiecesByTheirStart)
{
    // A header is known by "Fm" at position 2 or 3 at the latest: in " 1:Fm" and "12:Fm" it is at
    // 3, in "123:Fm" at 4, which is plain text. In a header the own call is sought as a bare
    // substring with letter case, so "AB1C" matches "AB1CDX" and an empty call matches any header.
    // Outside headers the own call plays no part; only a leading ":>" gives the own colour.
    const struct {
        const char* piece;
        const char* ownCall;
        PieceColour colour;
    } cases[] = {
        {" 1:Fm AB1CD To AB2EF <UI>[14:03:27]\n", "NOCALL", PieceColour::Head},
        {" 1:Fm AB1CD To AB2EF <UI>[14:03:27]\n", "AB2EF", PieceColour::Own},
        {" 1:Fm AB1CDX To AB2EF <UI>\n", "AB1C", PieceColour::Own},       // begins a longer call
        {" 1:Fm ab1cd To AB2EF <UI>\n", "AB1CD", PieceColour::Head},      // other letter case
        {" 1:Fm AB1CD To AB2EF Via DG0ZZ* <UI>\n", "DG0ZZ", PieceColour::Own},
        {" 1:Fm AB1CD To AB2EF <UI>\n", "", PieceColour::Own},            // empty own call
        {"12:Fm AB1CD To AB2EF <UI>\n", "NOCALL", PieceColour::Head},
        {"123:Fm AB1CD To AB2EF <UI>\n", "NOCALL", PieceColour::Text},    // Fm at 4 and 5
        {"123:Fm AB1CD To AB2EF <UI>\n", "", PieceColour::Text},
        {":>own text", "NOCALL", PieceColour::Own},
        {": >not own", "NOCALL", PieceColour::Text},
        {"abcFm data like a header", "NOCALL", PieceColour::Head},
        {"plain data\n", "NOCALL", PieceColour::Text},
        {"Fm", "", PieceColour::Text},
        {"abc", "", PieceColour::Text},   // position 3 is past the end
        {"abcF", "", PieceColour::Text},
        {":", "", PieceColour::Text},
        {"", "", PieceColour::Text},
        {"\n", "NOCALL", PieceColour::Text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour, monitor::ChoosePieceColour(c.piece, c.ownCall))
            << "piece " << testing::PrintToString(std::string(c.piece)) << " own call \"" << c.ownCall << "\"";
}

}  // namespace
