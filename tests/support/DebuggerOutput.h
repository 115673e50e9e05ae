// What this process writes to the debugger's output while the object lives, caught as the system
// raises it (OutputDebugStringA raises an exception that a debugger would take).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

class DebuggerOutput {
public:
    DebuggerOutput();
    ~DebuggerOutput();
    DebuggerOutput(const DebuggerOutput&) = delete;
    DebuggerOutput& operator=(const DebuggerOutput&) = delete;

    // Every text written, in order.
    const std::vector<std::string>& Texts() const;
    // How many of them are the text.
    size_t Count(const std::string& text) const;

private:
    static LONG CALLBACK Record(EXCEPTION_POINTERS* pointers);

    void* handler_;
};

}  // namespace testing_support
