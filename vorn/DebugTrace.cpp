#include "vorn/DebugTrace.h"

#ifndef NDEBUG

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

void DebugTrace(const char* format, ...)
{
    // The text, cut where it does not fit, then the line end and the NUL.
    char line[512];
    const int room = static_cast<int>(sizeof line) - 1;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::clamp(std::vsnprintf(line, room, format, arguments), 0, room - 1);
    va_end(arguments);
    line[length] = '\n';
    line[length + 1] = '\0';
    ::OutputDebugStringA(line);
}

#endif
