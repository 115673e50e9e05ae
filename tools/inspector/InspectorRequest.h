// The inspector's command line: which process to read and what to do with it.
#pragma once

#include <string>
#include <vector>

namespace inspector {

enum class Action {
    Title,      // the main window's title
    Rect,       // the main window's place on the screen
    Children,   // the MDI children's titles, topmost first
    RichEdit,   // the text and colour runs of the rich-edit control in one MDI child
    ListView,   // the columns and cells of the list view in one MDI child
    Tabs,       // the tab strip's texts and selection
    Windows,    // the process's top-level windows and the texts in them
    Press,      // clicks a button in one of the process's top-level windows
    Command,    // posts WM_COMMAND with an id to the main window
    Close,      // posts WM_CLOSE to the main window
    Watch,      // sends a message at intervals and reports the longest wait for the answer
    Resources,  // object counts and memory of the process
};

struct Request {
    // The process: by id, or as the one owning a visible top-level window whose title starts so.
    unsigned long processId = 0;
    std::string windowTitle;

    Action action = Action::Title;
    std::string child;         // RichEdit, ListView: the MDI child's title, or "#N" for the Nth from the top
    std::string caption;       // Press: the window's caption
    std::string button;        // Press: the button's text, without its '&'
    unsigned commandId = 0;    // Command
    unsigned intervalMs = 50;  // Watch
    unsigned durationMs = 0;   // Watch
};

struct ParsedRequest {
    Request request;
    std::string error;  // empty when the command line was understood
    bool help = false;
};

// args: the arguments after the program's name.
ParsedRequest ParseRequest(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace inspector
