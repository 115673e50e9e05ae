// A program started by a test as a process of its own, its output collected as it comes; ended at
// the latest when the object goes.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A Windows path for a path that CMake gives: under Wine a Unix path lies on drive Z:.
std::string WindowsPath(const std::string& path);

class ChildProcess {
public:
    // Starts program (a path as WindowsPath takes it) with the arguments, in folder (empty: the
    // test's own), with stdout and stderr into one pipe.
    ChildProcess(const std::string& program, const std::string& arguments, const std::string& folder = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return process_.hProcess != NULL; }
    DWORD Id() const { return process_.dwProcessId; }

    // Waits for the first line of output, without its line end; empty when none came in time.
    std::string FirstLine(unsigned timeoutMs = 20000);
    // Everything written so far.
    std::string Output() const;
    // Once the process has ended: everything it wrote, to the end of its output.
    std::string AllOutput();

    bool Running() const;
    // Waits for the end; false when the process was still running after the time.
    bool WaitForExit(unsigned timeoutMs, DWORD* exitCode = nullptr);
    void Terminate();

private:
    void Collect();

    PROCESS_INFORMATION process_ = {};
    HANDLE output_ = NULL;
    mutable std::mutex mutex_;
    std::string collected_;
    std::thread collector_;
};

// Runs the program to its end; returns its output, with the exit code in exitCode (STILL_ACTIVE
// when it did not end in time, and then it is ended).
std::string RunToEnd(const std::string& program, const std::string& arguments, DWORD& exitCode,
                     unsigned timeoutMs = 30000);

}  // namespace testing_support
