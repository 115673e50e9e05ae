#include "tools/inspector/WindowReader.h"

#include "tools/inspector/RemoteMemory.h"

#include <commctrl.h>
#include <psapi.h>
#include <richedit.h>

#include <cstddef>
#include <cstdlib>

namespace inspector {

namespace {

constexpr size_t kCellText = 1024;

std::string ClassName(HWND window)
{
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::vector<HWND> ProcessTopLevelWindows(DWORD processId)
{
    struct Search {
        DWORD processId;
        std::vector<HWND> windows;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search.processId)
                search.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

HWND MdiClient(HWND frame)
{
    for (HWND child = GetWindow(frame, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == "MDIClient")
            return child;
    }
    return NULL;
}

// The process's kernel handles, counted in the system's handle table: GetProcessHandleCount does
// not answer for other processes under Wine.
DWORD CountHandles(DWORD processId)
{
    struct HandleEntry {
        USHORT processId;
        USHORT creatorBackTraceIndex;
        UCHAR objectTypeIndex;
        UCHAR attributes;
        USHORT value;
        PVOID object;
        ULONG grantedAccess;
    };
    struct HandleTable {
        ULONG count;
        HandleEntry entries[1];
    };
    using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    constexpr ULONG kSystemHandleInformation = 16;
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return 0;
    std::vector<char> buffer(1 << 20);
    ULONG needed = 0;
    LONG status;
    while ((status = query(kSystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed)) ==
               static_cast<LONG>(0xC0000004) &&
           buffer.size() < (256u << 20))
        buffer.resize(buffer.size() * 2);
    if (status != 0)
        return 0;
    const HandleTable& table = *reinterpret_cast<const HandleTable*>(buffer.data());
    const size_t room = (buffer.size() - offsetof(HandleTable, entries)) / sizeof(HandleEntry);
    DWORD count = 0;
    for (size_t i = 0; i < table.count && i < room; ++i) {
        if (table.entries[i].processId == static_cast<USHORT>(processId))
            ++count;
    }
    return count;
}

// The process's windows, top-level and child: most of its USER objects.
DWORD CountWindows(DWORD processId)
{
    DWORD count = 0;
    for (HWND window : ProcessTopLevelWindows(processId)) {
        ++count;
        EnumChildWindows(
            window,
            [](HWND, LPARAM context) -> BOOL {
                ++*reinterpret_cast<DWORD*>(context);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

std::string StripAmpersands(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// Sends a control the query, whose structure names a text buffer (pszText, cchTextMax), with
// the structure and the buffer in the control's process; returns the text that it put there.
template <typename Query>
std::string AskForText(HWND control, UINT message, WPARAM wParam, Query query, const RemoteMemory& memory)
{
    const size_t textOffset = sizeof query;
    query.pszText = reinterpret_cast<LPSTR>(memory.At(textOffset));
    query.cchTextMax = kCellText;
    char text[kCellText] = "";
    if (!memory.Write(textOffset, text, 1) || !memory.Write(0, &query, sizeof query))
        return "";
    SendMessageA(control, message, wParam, memory.At());
    if (!memory.Read(textOffset, text, sizeof text))
        return "";
    text[sizeof text - 1] = '\0';
    return text;
}

// Selection and scroll position of a rich-edit control, put back when the reading ends.
class KeptView {
public:
    KeptView(HWND control, const RemoteMemory& memory) : control_(control), memory_(memory)
    {
        SendMessageA(control_, EM_EXGETSEL, 0, memory_.At());
        memory_.Read(0, &selection_, sizeof selection_);
        SendMessageA(control_, EM_GETSCROLLPOS, 0, memory_.At());
        memory_.Read(0, &scroll_, sizeof scroll_);
    }
    ~KeptView()
    {
        memory_.Write(0, &selection_, sizeof selection_);
        SendMessageA(control_, EM_EXSETSEL, 0, memory_.At());
        memory_.Write(0, &scroll_, sizeof scroll_);
        SendMessageA(control_, EM_SETSCROLLPOS, 0, memory_.At());
    }
    KeptView(const KeptView&) = delete;
    KeptView& operator=(const KeptView&) = delete;

private:
    HWND control_;
    const RemoteMemory& memory_;
    CHARRANGE selection_ = {0, 0};
    POINT scroll_ = {0, 0};
};

std::optional<std::string> ReadRichEditText(HWND control, const RemoteMemory& memory, long length)
{
    RemoteMemory text(control, static_cast<size_t>(length) + 1);
    TEXTRANGEA range = {{0, length}, reinterpret_cast<LPSTR>(text.At())};
    if (!text.Valid() || !memory.Write(0, &range, sizeof range))
        return std::nullopt;
    const LRESULT copied = SendMessageA(control, EM_GETTEXTRANGE, 0, memory.At());
    std::string result(static_cast<size_t>(length) + 1, '\0');
    if (copied < 0 || copied > length || !text.Read(0, &result[0], result.size()))
        return std::nullopt;
    result.resize(static_cast<size_t>(copied));
    return result;
}

}  // namespace

std::string WindowTitle(HWND window)
{
    char title[1024] = "";
    GetWindowTextA(window, title, sizeof title);
    return title;
}

HWND FindMainWindow(DWORD processId)
{
    HWND first = NULL;
    for (HWND window : ProcessTopLevelWindows(processId)) {
        if (!IsWindowVisible(window))
            continue;
        if (MdiClient(window) != NULL)
            return window;
        if (first == NULL)
            first = window;
    }
    return first;
}

DWORD FindProcessByWindowTitle(const std::string& titleStart)
{
    DWORD found = 0;
    for (HWND window = GetTopWindow(NULL); window != NULL; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window) || !StartsWith(WindowTitle(window), titleStart))
            continue;
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (MdiClient(window) != NULL)
            return processId;
        if (found == 0)
            found = processId;
    }
    return found;
}

std::vector<HWND> MdiChildren(HWND frame)
{
    std::vector<HWND> children;
    const HWND client = MdiClient(frame);
    if (client == NULL)
        return children;
    for (HWND child = GetWindow(client, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

HWND FindMdiChild(HWND frame, const std::string& titleOrIndex)
{
    const std::vector<HWND> children = MdiChildren(frame);
    if (titleOrIndex.size() > 1 && titleOrIndex[0] == '#' &&
        titleOrIndex.find_first_not_of("0123456789", 1) == std::string::npos) {
        const size_t index = std::strtoul(titleOrIndex.c_str() + 1, nullptr, 10);
        return index < children.size() ? children[index] : NULL;
    }
    for (HWND child : children) {
        if (WindowTitle(child) == titleOrIndex)
            return child;
    }
    return NULL;
}

HWND FindDescendant(HWND parent, const std::string& classStart)
{
    struct Search {
        const std::string& classStart;
        HWND found;
    } search{classStart, NULL};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM context) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(context);
            if (!StartsWith(ClassName(window), search.classStart))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<RichEditContents> ReadRichEdit(HWND control)
{
    RemoteMemory memory(control, sizeof(CHARFORMATA) + sizeof(TEXTRANGEA) + sizeof(GETTEXTLENGTHEX));
    if (!memory.Valid())
        return std::nullopt;
    GETTEXTLENGTHEX lengthQuery = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    memory.Write(0, &lengthQuery, sizeof lengthQuery);
    const LRESULT length = SendMessageA(control, EM_GETTEXTLENGTHEX, memory.At(), 0);
    if (length < 0)
        return std::nullopt;
    RichEditContents contents;
    const std::optional<std::string> text = ReadRichEditText(control, memory, static_cast<long>(length));
    if (!text)
        return std::nullopt;
    contents.text = *text;

    const KeptView kept(control, memory);
    const COLORREF automatic = GetSysColor(COLOR_WINDOWTEXT);
    contents.runs = FindColourRuns(contents.text, [&](long begin, long end) -> std::optional<std::uint32_t> {
        SendMessageA(control, EM_SETSEL, begin, end);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        format.dwMask = CFM_COLOR;
        if (!memory.Write(0, &format, sizeof format))
            return std::nullopt;
        SendMessageA(control, EM_GETCHARFORMAT, SCF_SELECTION, memory.At());
        if (!memory.Read(0, &format, sizeof format) || !(format.dwMask & CFM_COLOR))
            return std::nullopt;
        return (format.dwEffects & CFE_AUTOCOLOR) ? automatic : format.crTextColor;
    });
    return contents;
}

std::optional<ListViewContents> ReadListView(HWND control)
{
    RemoteMemory memory(control, sizeof(LVITEMA) + sizeof(LVCOLUMNA) + kCellText);
    if (!memory.Valid())
        return std::nullopt;
    const HWND header = reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0));
    const int columns = header != NULL ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    ListViewContents contents;
    for (int column = 0; column < columns; ++column) {
        LVCOLUMNA query = {};
        query.mask = LVCF_TEXT;
        contents.columns.push_back(AskForText(control, LVM_GETCOLUMNA, column, query, memory));
        contents.widths.push_back(static_cast<int>(SendMessageA(control, LVM_GETCOLUMNWIDTH, column, 0)));
    }
    const int rows = static_cast<int>(SendMessageA(control, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            LVITEMA query = {};
            query.iSubItem = column;
            cells.push_back(AskForText(control, LVM_GETITEMTEXTA, row, query, memory));
        }
        contents.rows.push_back(cells);
    }
    return contents;
}

std::optional<TabStripContents> ReadTabStrip(HWND frame)
{
    HWND strip = NULL;
    for (HWND child = GetWindow(frame, GW_CHILD); child != NULL && strip == NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == WC_TABCONTROLA)
            strip = child;
    }
    if (strip == NULL)
        return std::nullopt;
    RemoteMemory memory(strip, sizeof(TCITEMA) + kCellText);
    if (!memory.Valid())
        return std::nullopt;
    TabStripContents contents;
    const int count = static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TCITEMA query = {};
        query.mask = TCIF_TEXT;
        contents.texts.push_back(AskForText(strip, TCM_GETITEMA, i, query, memory));
    }
    contents.selected = static_cast<int>(SendMessageA(strip, TCM_GETCURSEL, 0, 0));
    return contents;
}

std::vector<TopLevelWindow> TopLevelWindows(DWORD processId)
{
    std::vector<TopLevelWindow> windows;
    for (HWND handle : ProcessTopLevelWindows(processId)) {
        TopLevelWindow window{handle, ClassName(handle), WindowTitle(handle), IsWindowVisible(handle) != FALSE, {}};
        for (HWND child = GetWindow(handle, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::string kind = ClassName(child);
            if (kind == "Static" || kind == "Button")
                window.texts.push_back(WindowTitle(child));
        }
        windows.push_back(window);
    }
    return windows;
}

bool PressButton(DWORD processId, const std::string& caption, const std::string& buttonText)
{
    for (HWND window : ProcessTopLevelWindows(processId)) {
        if (!IsWindowVisible(window) || WindowTitle(window) != caption)
            continue;
        for (HWND child = GetWindow(window, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
            if (ClassName(child) == "Button" && StripAmpersands(WindowTitle(child)) == buttonText)
                return PostMessageA(child, BM_CLICK, 0, 0) != FALSE;
        }
    }
    return false;
}

std::optional<ProcessResources> ReadProcessResources(DWORD processId)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == NULL)
        return std::nullopt;
    ProcessResources resources;
    resources.gdiObjects = GetGuiResources(process, GR_GDIOBJECTS);
    resources.userObjects = GetGuiResources(process, GR_USEROBJECTS);
    if (!GetProcessHandleCount(process, &resources.handles) || resources.handles == 0)
        resources.handles = CountHandles(processId);
    resources.windows = CountWindows(processId);
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        resources.workingSet = memory.WorkingSetSize;
        resources.privateBytes = memory.PrivateUsage;
    }
    CloseHandle(process);
    return resources;
}

ResponseWatch WatchResponse(HWND window, unsigned intervalMs, unsigned durationMs)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const auto elapsedMs = [&] {
        QueryPerformanceCounter(&now);
        return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    };
    ResponseWatch watch;
    for (double next = 0; next < durationMs && IsWindow(window); next += intervalMs) {
        while (elapsedMs() < next)
            Sleep(1);
        const double sent = elapsedMs();
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer))
            ++watch.timeouts;
        const double waited = elapsedMs() - sent;
        if (waited > watch.worstMs)
            watch.worstMs = waited;
        ++watch.messages;
        if (elapsedMs() > next + intervalMs)
            next = elapsedMs() - intervalMs;
    }
    return watch;
}

}  // namespace inspector
