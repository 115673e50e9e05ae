// Thrown by the program's window classes when a window class or window cannot be made or found.
#pragma once

#include <windows.h>

struct WinException {
    WinException(DWORD code, const char* text) : errorCode(code), message(text) {}

    DWORD errorCode;      // GetLastError() right after the call that failed
    const char* message;  // a fixed, statically stored text
};
