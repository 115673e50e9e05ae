// Runs the queue with the application's idle-time update (titles, command state) between the
// messages, as its message loop does.
#pragma once

#include <functional>

class CWinApp;

namespace shell_test {

// Until done() holds; false when timeoutMs passed first.
bool PumpUntil(CWinApp& app, const std::function<bool()>& done, unsigned timeoutMs = 5000);
void Pump(CWinApp& app, unsigned milliseconds = 50);

}  // namespace shell_test
