#include "tests/sim/SimProcess.h"

#include <algorithm>
#include <cstdlib>

namespace sim_test {

namespace {

// The path that CMake gives is a Unix path when the tests run under Wine; Wine's drive Z: is the
// Unix root.
std::string SimExecutable()
{
    std::string path = CORVANE_SIM_EXE;
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Starts the sim with its output (stdout and stderr) into a pipe; returns the pipe's reading end.
HANDLE Start(const std::string& arguments, PROCESS_INFORMATION& process)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, NULL, TRUE};
    HANDLE reading = NULL, writing = NULL;
    if (!CreatePipe(&reading, &writing, &inherit, 0))
        return NULL;
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = NULL;
    startup.hStdOutput = writing;
    startup.hStdError = writing;
    std::string commandLine = "\"" + SimExecutable() + "\" " + arguments;
    const BOOL started = CreateProcessA(NULL, &commandLine[0], NULL, NULL, TRUE, CREATE_NO_WINDOW, NULL, NULL,
                                        &startup, &process);
    CloseHandle(writing);
    if (!started) {
        CloseHandle(reading);
        return NULL;
    }
    return reading;
}

std::string ReadLine(HANDLE pipe)
{
    std::string line;
    char c;
    DWORD read = 0;
    while (ReadFile(pipe, &c, 1, &read, NULL) && read == 1 && c != '\n')
        line += c;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

}  // namespace

SimProcess::SimProcess(const std::string& arguments)
{
    output_ = Start("--port 0 " + arguments, process_);
    if (output_ == NULL)
        return;
    firstLine_ = ReadLine(output_);
    const std::string prefix = "listening on 127.0.0.1:";
    if (firstLine_.rfind(prefix, 0) == 0)
        port_ = static_cast<unsigned short>(std::atoi(firstLine_.c_str() + prefix.size()));
}

SimProcess::~SimProcess()
{
    if (process_.hProcess != NULL) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 10000);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    if (output_ != NULL)
        CloseHandle(output_);
}

std::string SimProcess::RunToEnd(const std::string& arguments, DWORD& exitCode)
{
    PROCESS_INFORMATION process = {};
    HANDLE output = Start(arguments, process);
    if (output == NULL)
        return "";
    std::string text;
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(output, buffer, sizeof buffer, &read, NULL) && read > 0)
        text.append(buffer, read);
    CloseHandle(output);
    WaitForSingleObject(process.hProcess, 30000);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return text;
}

}  // namespace sim_test
