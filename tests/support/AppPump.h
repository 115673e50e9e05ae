// Runs the calling thread's queue as an application's message loop does.
#pragma once

#include <functional>

class CWinApp;

namespace testing_support {

// Offers each queued message to the application's pre-translation before dispatching it and
// runs one idle pass after each batch, until done() is true; false if timeoutMs passed first.
bool PumpAppUntil(CWinApp& app, const std::function<bool()>& done, unsigned timeoutMs = 5000);

// The same for the given time.
void PumpAppFor(CWinApp& app, unsigned milliseconds);

}  // namespace testing_support
