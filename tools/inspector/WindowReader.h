// Reads another process's windows the way a screen reader does, and sends it messages.
#pragma once

#include "tools/inspector/ColourRuns.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace inspector {

// The process's main window: its visible top-level window that holds an MDI client, else its
// first visible top-level window; NULL when it has none.
HWND FindMainWindow(DWORD processId);

// The process that owns a visible top-level window whose title starts with the text, preferring
// one whose window holds an MDI client; 0 when there is none.
DWORD FindProcessByWindowTitle(const std::string& titleStart);

std::string WindowTitle(HWND window);

// The frame's MDI children, topmost first.
std::vector<HWND> MdiChildren(HWND frame);

// The MDI child with the title, or "#N" the Nth from the top (from 0); NULL when there is none.
HWND FindMdiChild(HWND frame, const std::string& titleOrIndex);

// The first window below parent, at any depth, whose class name starts with the text.
HWND FindDescendant(HWND parent, const std::string& classStart);

struct RichEditContents {
    std::string text;  // paragraphs ended by CR, as the control counts characters
    std::vector<ColourRun> runs;
};

// The text and colour runs of a rich-edit control. It selects ranges to ask for their colour and
// then puts the selection and the scroll position back.
std::optional<RichEditContents> ReadRichEdit(HWND control);

struct ListViewContents {
    std::vector<std::string> columns;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;
};

std::optional<ListViewContents> ReadListView(HWND control);

struct TabStripContents {
    std::vector<std::string> texts;
    int selected = -1;
};

// The tab strip that is a direct child of the frame.
std::optional<TabStripContents> ReadTabStrip(HWND frame);

struct TopLevelWindow {
    HWND handle;
    std::string className;
    std::string title;
    bool visible;
    std::vector<std::string> texts;  // of its static controls and buttons, in child order
};

std::vector<TopLevelWindow> TopLevelWindows(DWORD processId);

// Clicks the button with the text (without '&') in the process's visible top-level window with
// the caption; false when there is no such button.
bool PressButton(DWORD processId, const std::string& caption, const std::string& buttonText);

struct ProcessResources {
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    DWORD handles = 0;
    DWORD windows = 0;  // top-level and child windows
    SIZE_T workingSet = 0;
    SIZE_T privateBytes = 0;
};

std::optional<ProcessResources> ReadProcessResources(DWORD processId);

struct ResponseWatch {
    unsigned messages = 0;
    unsigned timeouts = 0;  // answers that took longer than five seconds
    double worstMs = 0;
};

// Every interval for the duration, sends the window a message and waits for its answer.
ResponseWatch WatchResponse(HWND window, unsigned intervalMs, unsigned durationMs);

}  // namespace inspector
