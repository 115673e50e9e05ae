// One run of the whole program as a user meets it: corvane-sim and VornMonitor.exe started as
// processes of their own, the settings in the test prefix's registry, the windows read through
// the inspector's window reader.
#pragma once

#include "tests/sim/WireFrames.h"
#include "tests/support/ChildProcess.h"
#include "tools/inspector/WindowReader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

constexpr unsigned kPatience = 30000;

// The frames that corvane-sim sends every client when started with these arguments (which
// must give a seed and a count), from the stand-in's own traffic logic.
std::vector<sim_test::WireFrame> FramesSentFor(const std::vector<std::string>& simArguments);

// The monitored frames among them that a monitor shows as they are: kinds I, S, T and U on the
// port, of 10 to 3000 bytes, the header line first, every line ended by a CR alone. port -1: all.
std::vector<sim_test::WireFrame> PlainMonitoredFrames(const std::vector<sim_test::WireFrame>& frames, int port = -1);

struct MonitorColours {
    COLORREF head = 0xFF0000;
    COLORREF own = 0x808000;
    std::string ownCall = "NOCALL";
};

// What a monitor shows of plain frames: their texts one after another, each header line in the
// header colour, or the own colour when it holds the own call, and the data in the text colour.
inspector::RichEditContents ExpectedMonitor(const std::vector<sim_test::WireFrame>& plainFrames,
                                            const MonitorColours& colours);

class Session {
public:
    // Starts from an empty program key in the registry; nothing runs yet.
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts corvane-sim on a free port with the arguments, and stores its address as the host.
    bool StartHost(const std::vector<std::string>& arguments);
    void StopHost();
    // What the stand-in host has written so far.
    std::string HostOutput() const;
    // Starts VornMonitor.exe from its own folder, or from a copy of it in another folder; true once
    // its main window shows.
    bool StartProgram(const std::string& folder = VORNMONITOR_DIR);
    // Posts WM_CLOSE to the main window; true when the program then ends.
    bool CloseProgram(DWORD* exitCode = nullptr);
    // True when the program ends in time.
    bool WaitForExit(DWORD* exitCode = nullptr);

    bool ProgramRunning() const;
    DWORD ProgramId() const;
    HWND MainWindow() const;
    // Answers the main window in time (SendMessageTimeout).
    bool Responsive() const;

    // The prompt of a failed connect, when the program shows one.
    HWND ConnectPrompt() const;
    // The splash window while it shows.
    HWND Splash() const;

    std::vector<HWND> Children() const;
    std::vector<std::string> ChildTitles() const;
    HWND Child(const std::string& title) const;
    std::optional<inspector::RichEditContents> Monitor(const std::string& title) const;
    std::optional<inspector::ListViewContents> HeardList() const;
    std::optional<inspector::TabStripContents> Tabs() const;
    // The heard list's sum of its Packets column.
    long CountedPackets() const;

    // Leaves a screenshot in the build folder of these tests, screenshots/NAME.bmp.
    void Screenshot(const std::string& name) const;

private:
    std::unique_ptr<testing_support::ChildProcess> host_;
    std::unique_ptr<testing_support::ChildProcess> program_;
};

// Waits for the condition, checking it every few milliseconds.
bool WaitFor(const std::function<bool()>& condition, unsigned timeoutMs = kPatience);

}  // namespace e2e
