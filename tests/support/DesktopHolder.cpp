// Holds the test display's desktop for a whole test run.
//
// Wine starts its desktop process for the first program that needs the desktop, handing it that
// program's standard error, and ends it about a second after the last program on the desktop has
// gone. Started by a test, the desktop process keeps that test's output pipe open after the test
// has ended, and CTest waits for the pipe until the desktop is idle or the test's time is up.
// scripts/test starts this program once, with its standard streams closed, before the first test:
// the desktop process is then its own, and it stays until the run stops the prefix's programs.
//
// Usage: desktop_holder READY_FILE. Creates READY_FILE once the desktop is there, then waits.
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 2 || !GetDesktopWindow())
        return 1;
    HANDLE ready = CreateFileA(argv[1], GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (ready == INVALID_HANDLE_VALUE)
        return 1;
    CloseHandle(ready);
    Sleep(INFINITE);
    return 0;
}
