// Runs the calling thread's message queue until a condition holds or a time limit passes.
#pragma once

#include <functional>

namespace testing_support {

// Dispatches messages until done() is true; returns false if timeoutMs passed first.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);

// Dispatches whatever is queued now and what arrives during the given time.
void PumpFor(unsigned milliseconds);

}  // namespace testing_support
