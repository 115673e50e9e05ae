/*
 * Starts a simulated host and the program as child processes and watches the program from outside,
 * through its windows. StartHost comes before the first StartProgram, since it stores the port the
 * host printed among the program's settings. Window handles are not cached: lookups begin again
 * from the process id and give NULL, empty or nullopt while a window is missing, so they can be
 * polled inside WaitFor. The free functions work out in this process what a host with the same
 * arguments sends and what a monitor should show of it.
 */
#include "tests/e2e/Session.h"

#include "tests/e2e/Screenshot.h"
#include "tests/e2e/Settings.h"
#include "tests/sim/FeedDrain.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestRegistry.h"
#include "tools/corvane-sim/Options.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

// Quotes each argument so that one with spaces stays whole; the arguments must hold no quotes of
// their own. The leading space lets the result follow "--port 0" directly.
std::string CommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += " \"" + argument + "\"";
    return line;
}

// Keeps the runs gapless and as long as possible: a piece in the colour of the last run extends
// it, and an empty piece adds none. Pieces of 5 and 8 characters in two colours give runs {0, 5}
// and {5, 8}.
void AddPiece(inspector::RichEditContents& contents, const std::string& piece, COLORREF colour)
{
    if (piece.empty())
        return;
    const long start = static_cast<long>(contents.text.size());
    contents.text += piece;
    if (!contents.runs.empty() && contents.runs.back().colour == colour)
        contents.runs.back().length += static_cast<long>(piece.size());
    else
        contents.runs.push_back({start, static_cast<long>(piece.size()), colour});
}

}  // namespace

// Arguments that do not parse, or that lack a seed or a count, give an empty list and no error.
std::vector<sim_test::WireFrame> FramesSentFor(const std::vector<std::string>& simArguments)
{
    const corvane_sim::ParsedOptions parsed = corvane_sim::ParseOptions(simArguments);
    if (!parsed.error.empty() || !parsed.options.seed || !parsed.options.count)
        return {};
    return sim_test::SplitStream(sim_test::DrainClient(parsed.options).bytes);
}

std::vector<sim_test::WireFrame> PlainMonitoredFrames(const std::vector<sim_test::WireFrame>& frames, int port)
{
    std::vector<sim_test::WireFrame> plain;
    for (const sim_test::WireFrame& frame : frames) {
        const std::string& text = frame.text;
        // Both size limits are inclusive. The final CR is required here, so ExpectedMonitor can
        // rely on finding the end of a header line.
        if (frame.Monitored() && (port < 0 || frame.Port() == port) && text.size() >= 10 && text.size() <= 3000 &&
            text.find('\0') == std::string::npos && text.find('\n') == std::string::npos && text[0] != '\r' &&
            text.back() == '\r')
            plain.push_back(frame);
    }
    return plain;
}

inspector::RichEditContents ExpectedMonitor(const std::vector<sim_test::WireFrame>& plainFrames,
                                            const MonitorColours& colours)
{
    const COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    inspector::RichEditContents contents;
    for (const sim_test::WireFrame& frame : plainFrames) {
        // The CR belongs to the header: "HEAD\rdata\r" splits into 5 characters of header and 5 of
        // data.
        const std::string header = frame.text.substr(0, frame.text.find('\r') + 1);
        // The own call may stand anywhere in the header and may be part of a longer word, so
        // "NOCALL-1" matches too.
        const bool own = header.find(colours.ownCall) != std::string::npos;
        AddPiece(contents, header, own ? colours.own : colours.head);
        AddPiece(contents, frame.text.substr(header.size()), textColour);
    }
    return contents;
}

// The registry is reset only here, so a second StartProgram in the same session finds what the
// first run stored.
Session::Session()
{
    testing_support::ResetVornRegistry();
}

Session::~Session()
{
    // Program first: the other order would take the host away from a program still running.
    program_.reset();
    host_.reset();
}

bool Session::StartHost(const std::vector<std::string>& arguments)
{
    host_ = std::make_unique<testing_support::ChildProcess>(CORVANE_SIM_EXE, "--port 0" + CommandLine(arguments));
    const std::string line = host_->FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) != 0)
        return false;
    StoreString("SETTINGS", "ComputerName", "127.0.0.1");
    StoreNumber("SETTINGS", "Port", static_cast<DWORD>(std::atoi(line.c_str() + prefix.size())));
    return true;
}

// The stored address stays behind, so the program keeps pointing at the old port until StartHost
// stores a new one.
void Session::StopHost()
{
    host_.reset();
}

std::string Session::HostOutput() const
{
    return host_ ? host_->Output() : "";
}

bool Session::StartProgram(const std::string& folder)
{
    // A start that fails before the program runs at all (seen once under a loaded Wine server)
    // is tried once more, as a user would start it again; the child process reports why.
    program_.reset();
    // The reset above makes the first pass certain to run, even after an earlier start that
    // worked, so program_ is set once the loop ends.
    for (int attempt = 0; attempt < 2 && !(program_ && program_->Started()); ++attempt)
        program_ = std::make_unique<testing_support::ChildProcess>(folder + "/VornMonitor.exe", "", folder);
    return program_->Started() && WaitFor([&] { return MainWindow() != NULL; });
}

bool Session::CloseProgram(DWORD* exitCode)
{
    const HWND frame = MainWindow();
    // Posted rather than sent, so this call does not block while the program handles the close;
    // the wait for its end has its own limit.
    return frame != NULL && PostMessageA(frame, WM_CLOSE, 0, 0) && WaitForExit(exitCode);
}

bool Session::WaitForExit(DWORD* exitCode)
{
    return program_ && program_->WaitForExit(kPatience, exitCode);
}

bool Session::ProgramRunning() const
{
    return program_ && program_->Running();
}

DWORD Session::ProgramId() const
{
    return program_ ? program_->Id() : 0;
}

HWND Session::MainWindow() const
{
    return program_ ? inspector::FindMainWindow(program_->Id()) : NULL;
}

bool Session::Responsive() const
{
    DWORD_PTR answer = 0;
    const HWND frame = MainWindow();
    // WM_NULL asks for nothing, so an answer shows only that the window's thread still handles
    // messages.
    return frame != NULL && SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) != 0;
}

HWND Session::ConnectPrompt() const
{
    for (const inspector::TopLevelWindow& window : inspector::TopLevelWindows(ProgramId())) {
        // "#32770" is the class of every standard dialog, a save dialog included, so the text has
        // to match as well.
        if (window.visible && window.className == "#32770" &&
            std::find(window.texts.begin(), window.texts.end(), "Failed to connect to Corvane\nTry again?") !=
                window.texts.end())
            return window.handle;
    }
    return NULL;
}

HWND Session::Splash() const
{
    for (const inspector::TopLevelWindow& window : inspector::TopLevelWindows(ProgramId())) {
        if (window.visible && window.className == "VornSplash")
            return window.handle;
    }
    return NULL;
}

std::vector<HWND> Session::Children() const
{
    const HWND frame = MainWindow();
    return frame != NULL ? inspector::MdiChildren(frame) : std::vector<HWND>{};
}

std::vector<std::string> Session::ChildTitles() const
{
    std::vector<std::string> titles;
    for (HWND child : Children())
        titles.push_back(inspector::WindowTitle(child));
    return titles;
}

HWND Session::Child(const std::string& title) const
{
    const HWND frame = MainWindow();
    return frame != NULL ? inspector::FindMdiChild(frame, title) : NULL;
}

std::optional<inspector::RichEditContents> Session::Monitor(const std::string& title) const
{
    const HWND child = Child(title);
    const HWND control = child != NULL ? inspector::FindDescendant(child, "RichEdit") : NULL;
    return control != NULL ? inspector::ReadRichEdit(control) : std::nullopt;
}

std::optional<inspector::ListViewContents> Session::HeardList() const
{
    // Found by its list rather than its title, which a busy program sets only when it idles.
    for (HWND child : Children()) {
        const HWND control = inspector::FindDescendant(child, "SysListView32");
        if (control != NULL)
            return inspector::ReadListView(control);
    }
    return std::nullopt;
}

std::optional<inspector::TabStripContents> Session::Tabs() const
{
    const HWND frame = MainWindow();
    return frame != NULL ? inspector::ReadTabStrip(frame) : std::nullopt;
}

long Session::CountedPackets() const
{
    const std::optional<inspector::ListViewContents> list = HeardList();
    // -1 means no list to read yet, which a caller can tell from 0, a list that has counted
    // nothing.
    if (!list || list->columns.size() < 6)
        return -1;
    long sum = 0;
    for (const std::vector<std::string>& row : list->rows)
        sum += std::atol(row[5].c_str());
    return sum;
}

void Session::Screenshot(const std::string& name) const
{
    const std::string folder = testing_support::WindowsPath(E2E_SCREENSHOT_DIR);
    // Fails harmlessly when the folder exists already. The result of SaveScreenshot is dropped
    // too, so a missing picture fails no test.
    CreateDirectoryA(folder.c_str(), NULL);
    SaveScreenshot(folder + "\\" + name + ".bmp");
}

bool WaitFor(const std::function<bool()>& condition, unsigned timeoutMs)
{
    return testing_support::PumpUntil(condition, timeoutMs);
}

}  // namespace e2e
