// The colour buttons' shared palette: ages after each choice, the entry that a colour from the
// full colour dialog takes, and where the popup goes near the screen's edges.
#include "app/ColorPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using palette::kEntries;
using Colour = std::uint32_t;

// Red goes into the lowest byte and blue into the third, the layout of a Windows COLORREF: Rgb(1,
// 2, 3) gives 0x030201. Nothing is masked, so each part must lie in 0 to 255 or it spills into its
// neighbour.
Colour Rgb(int r, int g, int b)
{
    return static_cast<Colour>(r | g << 8 | b << 16);
}

// The palette as the program starts with it.
struct Palette {
    Colour colours[kEntries] = {
        Rgb(0, 0, 0),       Rgb(128, 0, 0),     Rgb(0, 128, 0),     Rgb(128, 128, 0),
        Rgb(0, 0, 128),     Rgb(128, 0, 128),   Rgb(0, 128, 128),   Rgb(192, 192, 192),
        Rgb(192, 220, 192), Rgb(166, 202, 240), Rgb(255, 251, 240), Rgb(160, 160, 164),
        Rgb(128, 128, 128), Rgb(255, 0, 0),     Rgb(0, 255, 0),     Rgb(255, 255, 0),
        Rgb(0, 0, 255),     Rgb(255, 0, 255),   Rgb(0, 255, 255),   Rgb(255, 255, 255)};
    // An age is a rank: 1 for the entry used last, 20 for the one unused longest, each value held
    // once. The starting ranks run inwards from both ends: entry 0 has age 1, entry 19 age 2,
    // entry 1 age 3, and so on to entry 10 with age 20.
    std::uint8_t ages[kEntries] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2};

    // The vectors are copies, so a snapshot taken before a call stays as it was while the call
    // changes the arrays. Widening to int also makes a failed comparison print numbers instead of
    // characters.
    std::vector<int> Ages() const { return std::vector<int>(ages, ages + kEntries); }
    std::vector<Colour> Colours() const { return std::vector<Colour>(colours, colours + kEntries); }
};

// Sorts a copy and expects the value i + 1 at each index i, which fails for a duplicate, a gap or
// a value out of range. With a second 7 in place of the 20, the sorted copy holds 7 at index 7,
// where 8 belongs.
bool IsPermutation(const std::uint8_t (&ages)[kEntries])
{
    std::vector<int> sorted(ages, ages + kEntries);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kEntries; ++i)
        if (sorted[i] != i + 1)
            return false;
    return true;
}

// Entries younger than the chosen one gain 1, the chosen one becomes 1 and older ones stay, so the
// ranks remain unique. Choosing entry 6 of age 13 turns ages 1 to 12 into 2 to 13 and leaves 14 to
// 20 alone.
TEST(PaletteAgesTest, ChoosingAnEntryAgesOnlyTheEntriesUsedAfterIt)
{
    struct Case {
        const char* name;
        int chosen;
        std::vector<int> ages;
    } cases[] = {
        {"age 1 already: nothing changes", 0,
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
        {"age 20: every other entry grows older", 10,
         {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1, 19, 17, 15, 13, 11, 9, 7, 5, 3}},
        {"age 13: the younger ones grow, the older ones stay", 6,
         {2, 4, 6, 8, 10, 12, 1, 15, 17, 19, 20, 18, 16, 14, 13, 11, 9, 7, 5, 3}},
        {"outside the palette: nothing changes", kEntries,
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
        {"no choice: nothing changes", -1,
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}},
    };
    for (const Case& c : cases) {
        // MarkUsed changes the ages in place, so each case needs a palette of its own.
        Palette p;
        palette::MarkUsed(p.ages, c.chosen);
        EXPECT_EQ(c.ages, p.Ages()) << c.name;
    }
}

TEST(PaletteAgesTest, AgesStayAPermutationThroughAnySequenceOfChoices)
{
    Palette p;
    // The fixed seed repeats the same choices on every run, so the step number in a failure
    // message is enough to find the failing choice again.
    std::mt19937 random(20);
    for (int step = 0; step < 2000; ++step) {
        const int chosen = static_cast<int>(random() % kEntries);
        palette::MarkUsed(p.ages, chosen);
        ASSERT_EQ(1, p.ages[chosen]) << "step " << step;
        ASSERT_TRUE(IsPermutation(p.ages)) << "step " << step;
    }
}

TEST(PaletteOtherColourTest, AColourThePaletteHoldsSelectsItsFirstEntryAndReplacesNothing)
{
    Palette p;
    // The second teal overwrites yellow before the snapshot is taken. The cases below share this
    // palette, so their ages build on one another while the colours must stay equal to the
    // snapshot.
    p.colours[15] = Rgb(0, 128, 128);  // teal twice: at 6 and 15
    const std::vector<Colour> colours = p.Colours();
    struct Case {
        Colour colour;
        int entry;
    } cases[] = {{Rgb(0, 128, 128), 6}, {Rgb(255, 255, 255), 19}, {Rgb(0, 0, 0), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry, palette::TakeColour(p.colours, p.ages, c.colour));
        EXPECT_EQ(colours, p.Colours());
        EXPECT_EQ(1, p.ages[c.entry]);
        EXPECT_TRUE(IsPermutation(p.ages));
    }
}

// The first new colour takes entry 10, whose age falls from 20 to 1 while the others gain 1. That
// lifts entry 9 from 19 to 20, so it is the next to be replaced, and entry 11 then reaches 20 in
// its turn.
TEST(PaletteOtherColourTest, NewColoursReplaceTheLeastRecentlyUsedEntriesInTurn)
{
    Palette p;
    const Colour first = Rgb(1, 2, 3), second = Rgb(4, 5, 6);

    EXPECT_EQ(10, palette::TakeColour(p.colours, p.ages, first)) << "cream, of age 20";
    EXPECT_EQ(first, p.colours[10]);
    EXPECT_EQ((std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1, 19, 17, 15, 13, 11, 9, 7, 5, 3}), p.Ages());

    EXPECT_EQ(9, palette::TakeColour(p.colours, p.ages, second)) << "sky blue, of age 19 before";
    EXPECT_EQ(second, p.colours[9]);
    EXPECT_EQ(first, p.colours[10]);
    EXPECT_EQ((std::vector<int>{3, 5, 7, 9, 11, 13, 15, 17, 19, 1, 2, 20, 18, 16, 14, 12, 10, 8, 6, 4}), p.Ages());

    Palette start;
    for (int i = 0; i < kEntries; ++i) {
        if (i != 9 && i != 10) {
            EXPECT_EQ(start.colours[i], p.colours[i]) << i;
        }
    }
}

// The search wants exactly age 20, not the greatest age present: entry 9 still has age 19 here,
// yet the answer is -1. TakeColour passes that -1 on and leaves both arrays alone.
TEST(PaletteOtherColourTest, AgesWithoutAnEntryOfAge20TakeNoNewColour)
{
    Palette p;
    p.ages[10] = 7;  // two entries of age 7, none of age 20
    const std::vector<Colour> colours = p.Colours();
    const std::vector<int> ages = p.Ages();
    EXPECT_EQ(-1, palette::LeastRecentEntry(p.ages));
    EXPECT_EQ(-1, palette::TakeColour(p.colours, p.ages, Rgb(9, 9, 9)));
    EXPECT_EQ(colours, p.Colours());
    EXPECT_EQ(ages, p.Ages());
}

// The popup starts at the button's left and bottom. A bottom of 894 fits, since 894 + 130 = 1024;
// 895 does not, so y becomes the button's top less the height, 872 - 130 = 742. The greatest x is
// 1280 - 80 = 1200. Negative positions are not pulled back onto the screen.
TEST(PopupPlacementTest, UnderTheButtonUnlessAnEdgeOfTheScreenIsInTheWay)
{
    // A popup of 80 x 130 pixels on a screen of 1280 x 1024.
    constexpr int kWidth = 80, kHeight = 130, kScreenWidth = 1280, kScreenHeight = 1024;
    struct Case {
        const char* name;
        palette::ScreenRect button;
        palette::ScreenPoint origin;
    } cases[] = {
        {"room below and right", {100, 200, 175, 223}, {100, 223}},
        {"ends exactly at the bottom", {100, 871, 175, 894}, {100, 894}},
        {"one pixel past the bottom: above", {100, 872, 175, 895}, {100, 742}},
        {"near the bottom: above", {100, 990, 175, 1013}, {100, 860}},
        {"ends exactly at the right", {1200, 200, 1275, 223}, {1200, 223}},
        {"past the right edge: shifted left", {1250, 200, 1325, 223}, {1200, 223}},
        {"near the corner: both", {1240, 990, 1315, 1013}, {1200, 860}},
        {"off the left and top: unchanged", {-50, -40, 25, -17}, {-50, -17}},
    };
    for (const Case& c : cases) {
        const palette::ScreenPoint origin =
            palette::PopupOrigin(c.button, kWidth, kHeight, kScreenWidth, kScreenHeight);
        EXPECT_EQ(c.origin.x, origin.x) << c.name;
        EXPECT_EQ(c.origin.y, origin.y) << c.name;
    }
}

}  // namespace
