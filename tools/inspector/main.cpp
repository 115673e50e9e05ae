// inspector: reads another process's windows as a screen reader does and sends it messages; the
// end-to-end tests, scripts/run and the flood benchmark drive VornMonitor through it.
#include "tools/inspector/InspectorOutput.h"
#include "tools/inspector/InspectorRequest.h"
#include "tools/inspector/WindowReader.h"

#include <cstdio>

using namespace inspector;

namespace {

enum ExitCode { kDone = 0, kNotFound = 1, kBadCommandLine = 2 };

void Print(const std::vector<std::string>& fields)
{
    std::fputs(Record(fields).c_str(), stdout);
}

int NotFound(const std::string& what)
{
    std::fprintf(stderr, "inspector: %s\n", what.c_str());
    return kNotFound;
}

// The control of the class in the named MDI child, or NULL.
HWND ControlInChild(HWND frame, const std::string& childName, const std::string& classStart)
{
    const HWND child = FindMdiChild(frame, childName);
    return child != NULL ? FindDescendant(child, classStart) : NULL;
}

int ShowRichEdit(HWND frame, const std::string& childName)
{
    const HWND control = ControlInChild(frame, childName, "RichEdit");
    const std::optional<RichEditContents> contents = control != NULL ? ReadRichEdit(control) : std::nullopt;
    if (!contents)
        return NotFound("no rich-edit control in the MDI child " + childName);
    Print({"text", contents->text});
    for (const ColourRun& run : contents->runs) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(run.colour));
        Print({"run", std::to_string(run.start), std::to_string(run.length), colour});
    }
    return kDone;
}

int ShowListView(HWND frame, const std::string& childName)
{
    const HWND control = ControlInChild(frame, childName, "SysListView32");
    const std::optional<ListViewContents> contents = control != NULL ? ReadListView(control) : std::nullopt;
    if (!contents)
        return NotFound("no list view in the MDI child " + childName);
    for (size_t i = 0; i < contents->columns.size(); ++i)
        Print({"column", contents->columns[i], std::to_string(contents->widths[i])});
    for (const std::vector<std::string>& cells : contents->rows) {
        std::vector<std::string> fields{"row"};
        fields.insert(fields.end(), cells.begin(), cells.end());
        Print(fields);
    }
    return kDone;
}

int ShowTabs(HWND frame)
{
    const std::optional<TabStripContents> contents = ReadTabStrip(frame);
    if (!contents)
        return NotFound("the main window has no tab strip");
    for (const std::string& text : contents->texts)
        Print({"tab", text});
    Print({"selected", std::to_string(contents->selected)});
    return kDone;
}

int ShowWindows(DWORD processId)
{
    for (const TopLevelWindow& window : TopLevelWindows(processId)) {
        std::vector<std::string> fields{"window", window.className, window.title, window.visible ? "visible" : "hidden"};
        fields.insert(fields.end(), window.texts.begin(), window.texts.end());
        Print(fields);
    }
    return kDone;
}

int ShowResources(DWORD processId)
{
    const std::optional<ProcessResources> resources = ReadProcessResources(processId);
    if (!resources)
        return NotFound("the process cannot be opened");
    Print({"gdi", std::to_string(resources->gdiObjects)});
    Print({"user", std::to_string(resources->userObjects)});
    Print({"handles", std::to_string(resources->handles)});
    Print({"windows", std::to_string(resources->windows)});
    Print({"workingset", std::to_string(resources->workingSet)});
    Print({"private", std::to_string(resources->privateBytes)});
    return kDone;
}

int Watch(HWND frame, const Request& request)
{
    const ResponseWatch watch = WatchResponse(frame, request.intervalMs, request.durationMs);
    char worst[32];
    std::snprintf(worst, sizeof worst, "%.1f", watch.worstMs);
    Print({"messages", std::to_string(watch.messages)});
    Print({"timeouts", std::to_string(watch.timeouts)});
    Print({"worst_ms", worst});
    return kDone;
}

int Act(const Request& request, DWORD processId, HWND frame)
{
    switch (request.action) {
    case Action::Title:
        Print({"title", WindowTitle(frame)});
        return kDone;
    case Action::Rect: {
        RECT rect = {};
        GetWindowRect(frame, &rect);
        Print({"rect", std::to_string(rect.left), std::to_string(rect.top), std::to_string(rect.right),
               std::to_string(rect.bottom)});
        return kDone;
    }
    case Action::Children:
        for (HWND child : MdiChildren(frame))
            Print({"child", WindowTitle(child)});
        return kDone;
    case Action::RichEdit: return ShowRichEdit(frame, request.child);
    case Action::ListView: return ShowListView(frame, request.child);
    case Action::Tabs: return ShowTabs(frame);
    case Action::Press:
        return PressButton(processId, request.caption, request.button)
                   ? kDone
                   : NotFound("no button " + request.button + " in a window " + request.caption);
    case Action::Command:
        PostMessageA(frame, WM_COMMAND, request.commandId, 0);
        return kDone;
    case Action::Close:
        PostMessageA(frame, WM_CLOSE, 0, 0);
        return kDone;
    case Action::Watch: return Watch(frame, request);
    case Action::Windows:
    case Action::Resources:
        break;
    }
    return kDone;
}

}  // namespace

int main(int argc, char** argv)
{
    const ParsedRequest parsed = ParseRequest(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kDone;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "inspector: %s (see --help)\n", parsed.error.c_str());
        return kBadCommandLine;
    }
    const Request& request = parsed.request;
    const DWORD processId = request.processId != 0 ? request.processId : FindProcessByWindowTitle(request.windowTitle);
    if (processId == 0)
        return NotFound("no visible window whose title starts with " + request.windowTitle);
    // These two need no main window: a process may show only a message box.
    if (request.action == Action::Windows)
        return ShowWindows(processId);
    if (request.action == Action::Resources)
        return ShowResources(processId);
    if (request.action == Action::Press)
        return Act(request, processId, NULL);
    const HWND frame = FindMainWindow(processId);
    if (frame == NULL)
        return NotFound("the process has no visible top-level window");
    return Act(request, processId, frame);
}
