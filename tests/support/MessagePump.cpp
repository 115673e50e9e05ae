#include "tests/support/MessagePump.h"

#include <windows.h>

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

}  // namespace testing_support
