#include "tests/support/MessagePump.h"

namespace testing_support {

namespace {

void DispatchQueued()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        DispatchQueued();
        if (done())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, NULL, FALSE, static_cast<DWORD>(deadline - now > 20 ? 20 : deadline - now),
                                  QS_ALLINPUT);
    }
}

void PumpFor(unsigned milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

void PumpQueued()
{
    DispatchQueued();
}

HWND SocketNotifierWindow()
{
    // Other test programs that run meanwhile have socket windows of their own.
    HWND window = NULL;
    do
        window = FindWindowExA(HWND_MESSAGE, window, "VornSocketNotifier", NULL);
    while (window && GetWindowThreadProcessId(window, NULL) != GetCurrentThreadId());
    return window;
}

bool SocketNotificationQueued()
{
    MSG msg;
    const HWND window = SocketNotifierWindow();
    return window && PeekMessageA(&msg, window, 0, 0, PM_NOREMOVE);
}

}  // namespace testing_support
