#include "tools/inspector/InspectorRequest.h"

#include <cerrno>
#include <cstdlib>

namespace inspector {

namespace {

struct ActionName {
    const char* name;
    Action action;
    int operands;
};

constexpr ActionName kActions[] = {
    {"title", Action::Title, 0},       {"rect", Action::Rect, 0},         {"children", Action::Children, 0},
    {"richedit", Action::RichEdit, 1},
    {"listview", Action::ListView, 1}, {"tabs", Action::Tabs, 0},         {"windows", Action::Windows, 0},
    {"press", Action::Press, 2},       {"command", Action::Command, 1},   {"close", Action::Close, 0},
    {"watch", Action::Watch, 2},       {"resources", Action::Resources, 0},
};

// A whole decimal number from 1 to max.
bool ReadNumber(const std::string& text, unsigned long max, unsigned long& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    value = std::strtoul(text.c_str(), nullptr, 10);
    return errno == 0 && value >= 1 && value <= max;
}

std::string TakeOperands(const ActionName& entry, const std::vector<std::string>& operands, Request& request)
{
    unsigned long number = 0;
    switch (entry.action) {
    case Action::RichEdit:
    case Action::ListView:
        request.child = operands[0];
        return "";
    case Action::Press:
        request.caption = operands[0];
        request.button = operands[1];
        return "";
    case Action::Command:
        if (!ReadNumber(operands[0], 0xFFFF, number))
            return "a command id is a number from 1 to 65535: " + operands[0];
        request.commandId = static_cast<unsigned>(number);
        return "";
    case Action::Watch:
        if (!ReadNumber(operands[0], 60000, number))
            return "an interval is a number of milliseconds from 1 to 60000: " + operands[0];
        request.intervalMs = static_cast<unsigned>(number);
        if (!ReadNumber(operands[1], 86400000, number))
            return "a duration is a number of milliseconds from 1 to 86400000: " + operands[1];
        request.durationMs = static_cast<unsigned>(number);
        return "";
    default:
        return "";
    }
}

}  // namespace

ParsedRequest ParseRequest(const std::vector<std::string>& args)
{
    ParsedRequest parsed;
    Request& request = parsed.request;
    size_t i = 0;
    for (; i < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
        const std::string& option = args[i];
        if (option == "--help") {
            parsed.help = true;
            return parsed;
        }
        if (i + 1 >= args.size()) {
            parsed.error = option + " needs a value";
            return parsed;
        }
        unsigned long number = 0;
        if (option == "--pid") {
            if (!ReadNumber(args[i + 1], 0xFFFFFFFFul, number)) {
                parsed.error = "a process id is a number from 1: " + args[i + 1];
                return parsed;
            }
            request.processId = number;
        } else if (option == "--window-title") {
            if (args[i + 1].empty()) {
                parsed.error = "--window-title needs a text";
                return parsed;
            }
            request.windowTitle = args[i + 1];
        } else {
            parsed.error = "unknown option: " + option;
            return parsed;
        }
    }
    if ((request.processId == 0) == request.windowTitle.empty()) {
        parsed.error = "name the process with either --pid or --window-title";
        return parsed;
    }
    if (i >= args.size()) {
        parsed.error = "no action given";
        return parsed;
    }
    for (const ActionName& entry : kActions) {
        if (args[i] != entry.name)
            continue;
        const std::vector<std::string> operands(args.begin() + i + 1, args.end());
        if (static_cast<int>(operands.size()) != entry.operands) {
            parsed.error = args[i] + " takes " + std::to_string(entry.operands) + " operand(s)";
            return parsed;
        }
        request.action = entry.action;
        parsed.error = TakeOperands(entry, operands, request);
        return parsed;
    }
    parsed.error = "unknown action: " + args[i];
    return parsed;
}

std::string UsageText()
{
    return "Usage: inspector (--pid ID | --window-title TEXT) ACTION [OPERANDS]\n"
           "Reads the windows of another process, as a screen reader does, or sends it a message.\n"
           "The process is given by its id, or as the owner of the visible top-level window whose\n"
           "title starts with TEXT. Actions:\n"
           "  title                  the main window's title\n"
           "  rect                   the main window's left, top, right and bottom on the screen\n"
           "  children               the MDI children's titles, topmost first\n"
           "  richedit CHILD         text and colour runs of the rich-edit control in the MDI child\n"
           "                         titled CHILD (\"#N\": the Nth child from the top, from 0);\n"
           "                         the control's selection is put back as it was\n"
           "  listview CHILD         column texts and widths, then the cells, of its list view\n"
           "  tabs                   the tab strip's texts and the selected tab\n"
           "  windows                the process's top-level windows with the texts in them\n"
           "  press CAPTION BUTTON   clicks the button BUTTON (its text without '&') in the top-level\n"
           "                         window captioned CAPTION\n"
           "  command ID             posts WM_COMMAND ID to the main window\n"
           "  close                  posts WM_CLOSE to the main window\n"
           "  watch INTERVAL DURATION  every INTERVAL ms for DURATION ms, sends the main window a\n"
           "                         message and waits for its answer; prints the longest wait\n"
           "  resources              GDI and USER objects, kernel handles and memory of the process\n"
           "Output is one record a line, fields separated by tabs; texts escape \\r \\n \\t \\\\.\n"
           "Exit code 0 on success, 1 when the process or window is not found, 2 on a bad command line.\n";
}

}  // namespace inspector
