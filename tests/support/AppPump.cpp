/*
 * Works in rounds of queued messages, one idle pass, the done test and a short wait, until the
 * test holds or the deadline passes.
 */
#include "tests/support/AppPump.h"

#include "framework/WinApp.h"

namespace testing_support {

bool PumpAppUntil(CWinApp& app, const std::function<bool()>& done, unsigned timeoutMs)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (!app.PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        app.OnIdle(0);
        if (done())
            return true;
        // The deadline is checked after done(), so even a timeout of 0 runs one round. A wait
        // lasts at most 10 ms, as the condition may change without a message.
        const ULONGLONG now = ::GetTickCount64();
        if (now >= deadline)
            return false;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, static_cast<DWORD>(deadline - now > 10 ? 10 : deadline - now),
                                    QS_ALLINPUT);
    }
}

void PumpAppFor(CWinApp& app, unsigned milliseconds)
{
    PumpAppUntil(app, [] { return false; }, milliseconds);
}

}  // namespace testing_support
