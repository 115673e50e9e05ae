/*
 * Registers an exception handler that copies each debug text into one list for the whole process,
 * which a new object clears, so one object should live at a time.
 */
#include "tests/support/DebuggerOutput.h"

#include <algorithm>

namespace testing_support {

namespace {

std::vector<std::string>& Written()
{
    static std::vector<std::string> texts;
    return texts;
}

}  // namespace

DebuggerOutput::DebuggerOutput() : handler_(AddVectoredExceptionHandler(1, Record))
{
    Written().clear();
}

DebuggerOutput::~DebuggerOutput()
{
    RemoveVectoredExceptionHandler(handler_);
}

const std::vector<std::string>& DebuggerOutput::Texts() const
{
    return Written();
}

size_t DebuggerOutput::Count(const std::string& text) const
{
    return static_cast<size_t>(std::count(Written().begin(), Written().end(), text));
}

LONG CALLBACK DebuggerOutput::Record(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    // The second parameter of this exception is the address of the text.
    if (record->ExceptionCode == DBG_PRINTEXCEPTION_C && record->NumberParameters >= 2)
        Written().emplace_back(reinterpret_cast<const char*>(record->ExceptionInformation[1]));
    // The search goes on, so the exception still reaches the handlers that would otherwise take
    // it.
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace testing_support
