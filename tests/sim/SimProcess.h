// corvane-sim.exe as a child process of a test, listening on a free port; ended at the end.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/ChildProcess.h"

namespace sim_test {

class SimProcess {
public:
    // Starts corvane-sim.exe --port 0 with the further arguments and reads the port it listens on.
    explicit SimProcess(const std::string& arguments);

    // 0 when the first line was not "listening on 127.0.0.1:PORT".
    unsigned short Port() const { return port_; }
    const std::string& FirstLine() const { return firstLine_; }

    // Runs corvane-sim.exe with the arguments to its end; returns what it wrote.
    static std::string RunToEnd(const std::string& arguments, DWORD& exitCode);

private:
    testing_support::ChildProcess process_;
    std::string firstLine_;
    unsigned short port_ = 0;
};

}  // namespace sim_test
