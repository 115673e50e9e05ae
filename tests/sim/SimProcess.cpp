/*
 * Starts the program with --port 0 ahead of the test's arguments and takes the port from its first
 * output line, leaving port_ at 0 when the start or the prefix check fails.
 */
#include "tests/sim/SimProcess.h"

#include <cstdlib>

namespace sim_test {

SimProcess::SimProcess(const std::string& arguments)
    : process_(CORVANE_SIM_EXE, "--port 0 " + arguments)
{
    if (!process_.Started())
        return;
    firstLine_ = process_.FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    if (firstLine_.rfind(prefix, 0) == 0)
        port_ = static_cast<unsigned short>(std::atoi(firstLine_.c_str() + prefix.size()));
}

std::string SimProcess::RunToEnd(const std::string& arguments, DWORD& exitCode)
{
    return testing_support::RunToEnd(CORVANE_SIM_EXE, arguments, exitCode);
}

}  // namespace sim_test
