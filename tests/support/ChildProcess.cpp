/*
 * Runs a program with its output going into a pipe, which a collector thread empties into
 * collected_ under mutex_, so the child doesn't stall on a full pipe. The other methods read that
 * copy and ask the process handle whether the child still runs. The child has to end before the
 * collector is joined, since the thread stops when the pipe does.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/MessagePump.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {

std::string WindowsPath(const std::string& path)
{
    // "/opt/sim" becomes "Z:\opt\sim"; a path that doesn't start with a slash only has its slashes
    // turned.
    std::string windows = !path.empty() && path[0] == '/' ? "Z:" + path : path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments, const std::string& folder)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, NULL, TRUE};
    HANDLE writing = NULL;
    if (!CreatePipe(&output_, &writing, &inherit, 0))
        return;
    // Both ends were created inheritable, but the child needs just the writing one.
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    std::string commandLine = "\"" + WindowsPath(program) + "\" " + arguments;
    const std::string directory = WindowsPath(folder);
    if (!CreateProcessA(NULL, &commandLine[0], NULL, NULL, TRUE, CREATE_NO_WINDOW, NULL,
                        directory.empty() ? NULL : directory.c_str(), &startup, &process_)) {
        std::fprintf(stderr, "could not start %s: error %lu\n", commandLine.c_str(), GetLastError());
        process_ = {};
    }
    // The child has its own copy. With this one left open, ReadFile would not see the end of the
    // pipe and joining the collector would hang.
    CloseHandle(writing);
    collector_ = std::thread(&ChildProcess::Collect, this);
}

ChildProcess::~ChildProcess()
{
    Terminate();
    if (collector_.joinable())
        collector_.join();
    if (output_ != NULL)
        CloseHandle(output_);
    if (process_.hProcess != NULL) {
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
}

void ChildProcess::Collect()
{
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(output_, buffer, sizeof buffer, &read, NULL) && read > 0) {
        const std::lock_guard<std::mutex> lock(mutex_);
        collected_.append(buffer, read);
    }
}

std::string ChildProcess::FirstLine(unsigned timeoutMs)
{
    std::string line;
    PumpUntil(
        [&] {
            const std::string output = Output();
            const size_t end = output.find('\n');
            // For "ab\r\n" end is 3, and the CR before it is dropped too, leaving "ab".
            if (end != std::string::npos)
                line = output.substr(0, end > 0 && output[end - 1] == '\r' ? end - 1 : end);
            return end != std::string::npos || !Running();
        },
        timeoutMs);
    return line;
}

std::string ChildProcess::AllOutput()
{
    if (Running())
        return Output();
    // The process can end before its last output has been collected; the join waits for the rest.
    if (collector_.joinable())
        collector_.join();
    return Output();
}

std::string ChildProcess::Output() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return collected_;
}

bool ChildProcess::Running() const
{
    return Started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(unsigned timeoutMs, DWORD* exitCode)
{
    if (!Started() || WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    if (exitCode != nullptr)
        GetExitCodeProcess(process_.hProcess, exitCode);
    return true;
}

void ChildProcess::Terminate()
{
    if (Running()) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 10000);
    }
}

std::string RunToEnd(const std::string& program, const std::string& arguments, DWORD& exitCode, unsigned timeoutMs)
{
    ChildProcess child(program, arguments);
    exitCode = STILL_ACTIVE;
    // After a timeout exitCode keeps STILL_ACTIVE, not the 1 that Terminate() gives the process.
    if (!child.WaitForExit(timeoutMs, &exitCode))
        child.Terminate();
    return child.AllOutput();
}

}  // namespace testing_support
