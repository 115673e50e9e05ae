// Plays the person in front of the settings dialog and the colour popup: a helper thread that
// finds the dialogs this process shows, reads them, types into them and uses the real mouse,
// while the test's own thread runs their modal loops.
#pragma once

#include <windows.h>

#include <functional>

namespace settings_testing {

// Runs modal() on this thread (a dialog's DoModal, or nothing) and then pumps messages, while
// driver() runs on a helper thread. Once the driver is done, dialogs of this process that are
// still open are cancelled, so a driver that lost its way fails its test instead of hanging it.
void Drive(const std::function<void()>& modal, const std::function<void()>& driver);

// For the driver: polls until done() holds; false when the time ran out first.
bool WaitUntil(const std::function<bool()>& done, unsigned timeoutMs = 10000);

// The visible dialog window of this process that holds a control of this id (and has this
// caption, when one is given), waited for; NULL when none showed in time.
HWND WaitForDialog(int controlId, const char* caption = nullptr, unsigned timeoutMs = 10000);
// Waits until the dialog window is gone; false when it stayed.
bool WaitForGone(HWND dialog, unsigned timeoutMs = 10000);

// The real mouse, at a point of the screen.
void MouseMove(POINT screen);
void MouseDown(POINT screen);
void MouseUp(POINT screen);

// The centre of a window on the screen.
POINT CentreOf(HWND window);
// The window that holds the mouse capture of the thread's input, or NULL.
HWND CaptureOf(DWORD threadId);
// What the screen shows at the point.
COLORREF ScreenPixel(POINT screen);

}  // namespace settings_testing
