// A small program whose windows the inspector's tests read from another process: an MDI frame
// with a tab strip, a child with a rich-edit control in coloured runs and a child with a list
// view. Command 500 asks a question in a message box and puts the answer into the frame's title;
// command 501 keeps it busy.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

namespace {

constexpr UINT kAskCommand = 500;
constexpr UINT kBusyCommand = 501;  // keeps the window from answering for two seconds
constexpr int kClosedExitCode = 7;

HWND g_client = NULL;

void AppendColoured(HWND edit, const char* text, COLORREF colour)
{
    SendMessageA(edit, EM_SETSEL, -1, -1);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = colour;
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}

HWND CreateChild(const char* title)
{
    MDICREATESTRUCTA create = {"InspectorFixtureChild", title, GetModuleHandleA(NULL), 0, 0, 400, 300, 0, 0};
    return reinterpret_cast<HWND>(SendMessageA(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

void FillNotes(HWND child)
{
    const HWND edit = CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 380, 260,
                                      child, NULL, GetModuleHandleA(NULL), NULL);
    AppendColoured(edit, "Red header\r", RGB(255, 0, 0));
    AppendColoured(edit, "black ", RGB(0, 0, 0));
    AppendColoured(edit, "blue", RGB(0, 0, 255));
    AppendColoured(edit, " tail\r", RGB(0, 0, 0));
    AppendColoured(edit, "second line\r", RGB(0, 0, 0));
    AppendColoured(edit, "green", RGB(0, 128, 0));
    // A selection of the program's own, which reading the colours must leave as it is.
    SendMessageA(edit, EM_SETSEL, 2, 5);
}

void FillStations(HWND child)
{
    const HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 380, 260, child,
                                      NULL, GetModuleHandleA(NULL), NULL);
    const char* columns[] = {"Call", "Port"};
    const int widths[] = {90, 50};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(columns[i]);
        column.cx = widths[i];
        SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    const char* cells[2][2] = {{"AB1CD-3", "1"}, {"AB2EF", "2"}};
    for (int row = 0; row < 2; ++row) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(cells[row][0]);
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(cells[row][1]);
        SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    }
}

void CreateTabs(HWND frame)
{
    const HWND tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 28, frame, NULL,
                                      GetModuleHandleA(NULL), NULL);
    const char* texts[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(texts[i]);
        SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        CreateTabs(window);
        CLIENTCREATESTRUCT client = {NULL, 1000};
        g_client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 30, 600, 400,
                                   window, NULL, GetModuleHandleA(NULL), &client);
        FillNotes(CreateChild("Notes"));
        FillStations(CreateChild("Stations"));
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kAskCommand) {
            const int answer = MessageBoxA(window, "Proceed?", "Question", MB_YESNO | MB_ICONINFORMATION);
            SetWindowTextA(window, answer == IDYES ? "Fixture Frame - yes" : "Fixture Frame - no");
            return 0;
        }
        if (LOWORD(wParam) == kBusyCommand) {
            Sleep(2000);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(kClosedExitCode);
        return 0;
    }
    return DefFrameProcA(window, g_client, message, wParam, lParam);
}

LRESULT CALLBACK ChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    InitCommonControls();
    LoadLibraryA("riched20.dll");
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = FrameProcedure;
    frameClass.hInstance = instance;
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frameClass.lpszClassName = "InspectorFixtureFrame";
    WNDCLASSA childClass = frameClass;
    childClass.lpfnWndProc = ChildProcedure;
    childClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    childClass.lpszClassName = "InspectorFixtureChild";
    if (!RegisterClassA(&frameClass) || !RegisterClassA(&childClass))
        return 1;
    const HWND frame = CreateWindowExA(0, "InspectorFixtureFrame", "Fixture Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       50, 50, 640, 480, NULL, NULL, instance, NULL);
    if (frame == NULL)
        return 1;
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        if (!TranslateMDISysAccel(g_client, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
