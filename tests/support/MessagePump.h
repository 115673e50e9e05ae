// Runs the calling thread's message queue until a condition holds or a time limit passes.
#pragma once

#include <windows.h>

#include <functional>

namespace testing_support {

// Dispatches messages until done() is true; returns false if timeoutMs passed first.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);

// Dispatches whatever is queued now and what arrives during the given time.
void PumpFor(unsigned milliseconds);

// Dispatches what is queued now, and what that posts in turn; nothing that comes later.
void PumpQueued();

// The hidden window through which the calling thread's sockets get their notifications; NULL
// before its first socket.
HWND SocketNotifierWindow();
// Whether a socket notification waits in the calling thread's queue, not yet dispatched.
bool SocketNotificationQueued();

}  // namespace testing_support
