// The program's trace: in a Debug build each call is one line of the debugger's output, formatted
// as printf does, a text too long for a line cut; in a Release build nothing.
#include "vorn/DebugTrace.h"

#include "tests/support/DebuggerOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DebugTraceTest, EachTraceIsOneFormattedLineOfTheDebuggersOutputInADebugBuild)
{
    testing_support::DebuggerOutput output;
    DebugTrace("~MainFrame");
    DebugTrace("GUI Is=%d", 3);
    DebugTrace("HelpFile=%s", "C:\\VornMonitor\\help\\index.html");
    DebugTrace("%s", std::string(2000, 'x').c_str());
#ifdef NDEBUG
    EXPECT_TRUE(output.Texts().empty());
#else
    const std::vector<std::string> expected = {"~MainFrame\n", "GUI Is=3\n",
                                               "HelpFile=C:\\VornMonitor\\help\\index.html\n",
                                               std::string(510, 'x') + "\n"};
    EXPECT_EQ(expected, output.Texts());
#endif
}

}  // namespace
