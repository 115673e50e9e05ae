/*
 * Lets a test drive modal dialogs from a helper thread while its own thread runs their loops.
 * Drive starts the helper, which waits for dialogs by polling the top-level windows, acts on them
 * with posted messages or injected mouse input, and at the end cancels what is still open.
 * Searches pass their state to the EnumWindows callbacks through the LPARAM.
 */
#include "tests/app/DialogDriver.h"

#include "tests/support/MessagePump.h"

#include <atomic>
#include <string>
#include <thread>

namespace settings_testing {

namespace {

struct DialogSearch {
    int controlId;
    const char* caption;
    HWND found;
};

bool IsOpenDialogOfThisProcess(HWND hwnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // A longer class name is cut to 15 characters, which still cannot equal the dialog class
    // "#32770".
    char className[16] = "";
    GetClassNameA(hwnd, className, sizeof className);
    return pid == GetCurrentProcessId() && lstrcmpA(className, "#32770") == 0 && IsWindowVisible(hwnd);
}

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<DialogSearch*>(lParam);
    if (!IsOpenDialogOfThisProcess(hwnd) || !GetDlgItem(hwnd, search->controlId))
        return TRUE;
    if (search->caption) {
        char caption[256] = "";
        GetWindowTextA(hwnd, caption, sizeof caption);
        if (lstrcmpA(caption, search->caption) != 0)
            return TRUE;
    }
    search->found = hwnd;
    // FALSE ends the enumeration, so the first match in z-order is the one reported.
    return FALSE;
}

BOOL CALLBACK CancelDialog(HWND hwnd, LPARAM lParam)
{
    if (IsOpenDialogOfThisProcess(hwnd)) {
        // Posted, not sent, so the helper never blocks on the thread that runs the dialog.
        PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
        *reinterpret_cast<bool*>(lParam) = true;
    }
    return TRUE;
}

void SendMouse(POINT screen, DWORD buttons)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Rounded up so that the point maps back to the same pixel: at width 1920, x = 1 gives 35,
    // while 34 would land on pixel 0.
    input.mi.dx = (screen.x * 65536 + width - 1) / width;
    input.mi.dy = (screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

}  // namespace

void Drive(const std::function<void()>& modal, const std::function<void()>& driver)
{
    std::atomic<bool> finished(false);
    std::thread helper([&] {
        driver();
        // Whatever the driver left open goes, so that the modal loops below it return.
        for (int round = 0; round < 100; ++round) {
            bool open = false;
            EnumWindows(CancelDialog, reinterpret_cast<LPARAM>(&open));
            if (!open)
                break;
            Sleep(50);
        }
        finished = true;
    });
    modal();
    // The driver may still need this thread's messages handled after modal() has returned, so
    // pumping goes on until the helper reports its end; the join also keeps the captured locals
    // alive for it.
    testing_support::PumpUntil([&] { return finished.load(); }, 60000);
    helper.join();
}

bool WaitUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(10);
    }
    return true;
}

HWND WaitForDialog(int controlId, const char* caption, unsigned timeoutMs)
{
    DialogSearch search = {controlId, caption, NULL};
    WaitUntil([&] {
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        return search.found != NULL;
    }, timeoutMs);
    return search.found;
}

bool WaitForGone(HWND dialog, unsigned timeoutMs)
{
    // A dialog that is only hidden counts as gone too.
    return WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, timeoutMs);
}

void MouseMove(POINT screen)
{
    SendMouse(screen, 0);
}

void MouseDown(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTDOWN);
}

void MouseUp(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTUP);
}

POINT CentreOf(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND CaptureOf(DWORD threadId)
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless cbSize is set.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId, &info) ? info.hwndCapture : NULL;
}

COLORREF ScreenPixel(POINT screen)
{
    HDC dc = GetDC(NULL);
    const COLORREF colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(NULL, dc);
    return colour;
}

}  // namespace settings_testing
