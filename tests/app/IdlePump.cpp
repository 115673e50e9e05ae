/*
 * Runs the application's OnIdle before each check of the caller's condition, so the check sees
 * titles and command state already updated.
 */
#include "tests/app/IdlePump.h"

#include "framework/WinApp.h"
#include "tests/support/MessagePump.h"

namespace shell_test {

bool PumpUntil(CWinApp& app, const std::function<bool()>& done, unsigned timeoutMs)
{
    return testing_support::PumpUntil(
        [&] {
            app.OnIdle(0);
            return done();
        },
        timeoutMs);
}

void Pump(CWinApp& app, unsigned milliseconds)
{
    // A condition that never holds makes this run for the whole time.
    PumpUntil(app, [] { return false; }, milliseconds);
}

}  // namespace shell_test
