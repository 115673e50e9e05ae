/*
 * Supplies the frames that the parameterised tests of the grammar and of the heard-list window run
 * through. Each row of the table pairs a frame's text with whether it counts and, if so, the
 * fields to be read from it; a refused row ends after false and keeps the defaults of GrammarCase.
 * FrameOfLength builds the two rows at the length limit, and TestName turns a row's description
 * into a name that the test framework accepts.
 */
#include "tests/heard/GrammarCases.h"

#include <cctype>

namespace heard_test {

// The header line takes 51 bytes, so a length of 3000 adds 2949 times 'x' as data. A length below
// 51 would cut the header itself.
std::string FrameOfLength(int length)
{
    std::string text = " 1:Fm AB1CD To AB2EF <UI pid=F0 Len=12 >[14:03:27]\r";
    text.resize(static_cast<size_t>(length), 'x');
    return text;
}

// "no Len= in the description" becomes "no_Len__in_the_description". Names of rows must still
// differ after this replacement, since test names in a suite have to be unique.
std::string TestName(const GrammarCase& grammarCase)
{
    std::string name;
    // The cast matters because isalnum is undefined for negative char values.
    for (const char* p = grammarCase.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

const std::vector<GrammarCase>& GrammarCases()
{
    using namespace std::string_literals;
    // After the flag come port, source, destination, digipeater, bytes, hour, minute and second.
    // The row with the NUL byte needs the s suffix: from a plain literal the string would end at
    // the NUL and the rest of the frame would never reach the parser. Len=4294967308 is 2 to the
    // power of 32 plus 12, so it wraps to 12 in 32 bits.
    static const std::vector<GrammarCase> cases = {
        {"two digipeaters, the second used",
         " 1:Fm AB1CD To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\rhello world!\r",
         true, 1, "AB1CD", "AB2EF", "AB4IJ*", 12, 14, 3, 27},
        {"no Via", " 1:Fm AB1CD To AB2EF <I C P S0 R0 pid=F0 Len=20 >[14:05:09]\rdata\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 20, 14, 5, 9},
        {"VIA in capitals starts the description",
         " 2:Fm AB1CD To AB2EF VIA AB3GH* <UI pid=F0 Len=5 >[10:00:00]\r",
         true, 2, "AB1CD", "AB2EF", "Direct", 5, 10, 0, 0},
        {"Via without a used digipeater", " 1:Fm AB1CD To AB2EF Via AB3GH,AB4IJ <UI Len=7 >[01:02:03]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 7, 1, 2, 3},
        {"two used digipeaters: the last wins",
         " 1:Fm AB1CD To AB2EF Via AB3GH*,AB4IJ* <UI Len=7 >[01:02:03]\r",
         true, 1, "AB1CD", "AB2EF", "AB4IJ*", 7, 1, 2, 3},
        {"digipeaters with SSIDs", "12:Fm AB1CD-15 To AB2EF-1 Via AB3GH-2*,AB4IJ-7 <RR R3 Len=0 >[23:59:59]\r",
         true, 12, "AB1CD-15", "AB2EF-1", "AB3GH-2*", 0, 23, 59, 59},
        {"no Len= in the description", " 1:Fm AB1CD To AB2EF <UI pid=F0 >[14:03:27]\rLen=12\r", false},
        {"Via but no description opening anywhere",
         " 1:Fm AB1CD To AB2EF Via AB3GH,AB4IJ* UI pid=F0 Len=12 >[14:03:27]\rdata\r", false},
        {"empty frame", "", false},
        {"header cut after the source", " 1:Fm AB1CD", false},
        {"no time stamp after the description", " 1:Fm AB1CD To AB2EF <UI Len=12 >", false},
        {"only separators left for the stamp", " 1:Fm AB1CD To AB2EF <UI Len=12 >]]]", false},
        {"description closed on a data line", " 3:Fm AB1CD To AB2EF <UI pid=F0\rLen=9 >[08:07:06]\r",
         true, 3, "AB1CD", "AB2EF", "Direct", 9, 8, 7, 6},
        {"stamp closed on a data line", " 1:Fm AB1CD To AB2EF <UI Len=4 >[14:03:27\rhello]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 4, 14, 3, 27},
        {"text ends at a NUL byte", " 1:Fm AB1CD To AB2EF\0 <UI Len=4 >[14:03:27]\r"s, false},
        {"signed and wrapping decimals", " -7:Fm AB1CD To AB2EF <UI Len=4294967308 >[14:03:27]\r",
         true, -7, "AB1CD", "AB2EF", "Direct", 12, 14, 3, 27},
        {"long calls are cut to nine characters",
         " 1:Fm AB1CDEFGHIJK To AB2EFGHIJKLM <UI Len=1 >[14:03:27]\r",
         true, 1, "AB1CDEFGH", "AB2EFGHIJ", "Direct", 1, 14, 3, 27},
        {"a long used digipeater is cut to eleven characters",
         " 1:Fm AB1CD To AB2EF Via AB3GHIJKLMNOP* <UI Len=1 >[14:03:27]\r",
         true, 1, "AB1CD", "AB2EF", "AB3GHIJKLMN", 1, 14, 3, 27},
        {"short stamp: the clock's time", " 1:Fm AB1CD To AB2EF <UI Len=1 >[14:03]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 1, -1, -1, -1},
        {"hour 24: the clock's time", " 1:Fm AB1CD To AB2EF <UI Len=1 >[24:00:00]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 1, -1, -1, -1},
        {"minute 60: the clock's time", " 1:Fm AB1CD To AB2EF <UI Len=1 >[12:60:00]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 1, -1, -1, -1},
        {"second 60: the clock's time", " 1:Fm AB1CD To AB2EF <UI Len=1 >[12:00:60]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 1, -1, -1, -1},
        {"negative hour: the clock's time", " 1:Fm AB1CD To AB2EF <UI Len=1 >[-1:00:00]\r",
         true, 1, "AB1CD", "AB2EF", "Direct", 1, -1, -1, -1},
        {"3000 bytes are read", FrameOfLength(3000), true, 1, "AB1CD", "AB2EF", "Direct", 12, 14, 3, 27},
        {"3001 bytes are not", FrameOfLength(3001), false},
    };
    // The table is built on the first call and lives until the program ends, so references to it
    // stay valid and it is ready even while tests are still being registered.
    return cases;
}

}  // namespace heard_test
