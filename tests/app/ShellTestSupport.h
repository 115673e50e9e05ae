// What the shell's tests share: the program's settings in the registry, a message loop that
// runs as the application's does, and the main frame made as start-up makes it.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class CMainFrame;

namespace shell_test {

// Writes a value of the program's SETTINGS section straight into the registry, as a stored
// setting of an earlier run.
void WriteSetting(const char* name, DWORD value);
void WriteSetting(const char* name, const char* value);
// Whether the program's key holds the value HKCU\Software\VornMonitor\VornMonitor\<section>\<name>.
bool HasStoredValue(const char* section, const char* name);

// Runs the queue as the application's message loop does (pre-translation, then translation and
// dispatch, idle-time command update) until done() holds; false when the time ran out first.
bool PumpAppUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);
void PumpApp(unsigned milliseconds);

// The application's profile under the program's key, as start-up sets it.
void UseProgramKey();
// A main frame made, made the main window and loaded as start-up does; null when it failed.
CMainFrame* LoadMainFrame();
// Destroys the main window, as closing the program does.
void DestroyMainFrame(CMainFrame* frame);

// Waits on a thread of its own for a visible dialog of this process with the caption, and hands
// it to act there, as a person at the screen would use it.
class DialogUser {
public:
    DialogUser(std::string caption, std::function<void(HWND)> act);
    ~DialogUser();
    DialogUser(const DialogUser&) = delete;
    DialogUser& operator=(const DialogUser&) = delete;

    // Whether the dialog appeared (and act ran).
    bool Found() const { return found_; }

private:
    std::atomic<bool> found_{false};
    std::thread thread_;
};

std::string ClassOf(HWND hWnd);
std::string TextOf(HWND hWnd);

}  // namespace shell_test
