#include "tests/app/ShellTestSupport.h"

#include "app/MainFrame.h"
#include "app/VornMonitorApp.h"
#include "tests/support/AppPump.h"

namespace shell_test {

namespace {

const char kSettings[] = "Software\\VornMonitor\\VornMonitor\\SETTINGS";

HKEY OpenSettings()
{
    HKEY key = NULL;
    RegCreateKeyExA(HKEY_CURRENT_USER, kSettings, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL);
    return key;
}

}  // namespace

void WriteSetting(const char* name, DWORD value)
{
    HKEY key = OpenSettings();
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

void WriteSetting(const char* name, const char* value)
{
    HKEY key = OpenSettings();
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(strlen(value) + 1));
    RegCloseKey(key);
}

bool HasStoredValue(const char* section, const char* name)
{
    std::string path = std::string("Software\\VornMonitor\\VornMonitor\\") + section;
    return RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_ANY, NULL, NULL, NULL) == ERROR_SUCCESS;
}

bool PumpAppUntil(const std::function<bool()>& done, unsigned timeoutMs)
{
    return testing_support::PumpAppUntil(theApp, done, timeoutMs);
}

void PumpApp(unsigned milliseconds)
{
    PumpAppUntil([] { return false; }, milliseconds);
}

void UseProgramKey()
{
    if (!theApp.m_pszRegistryKey)
        theApp.SetRegistryKey("VornMonitor");
}

CMainFrame* LoadMainFrame()
{
    auto* frame = new CMainFrame;
    theApp.m_pMainWnd = frame;
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | FWS_ADDTOTITLE;
    return frame->LoadFrame(128, style, nullptr, nullptr) ? frame : nullptr;
}

void DestroyMainFrame(CMainFrame* frame)
{
    if (frame && IsWindow(frame->m_hWnd))
        frame->DestroyWindow();
    PumpApp(20);
}

DialogUser::DialogUser(std::string caption, std::function<void(HWND)> act)
    : thread_([this, caption, act] {
          for (int i = 0; i < 1000; ++i) {
              HWND dialog = FindWindowA(MAKEINTRESOURCEA(32770), caption.c_str());
              DWORD process = 0;
              GetWindowThreadProcessId(dialog, &process);
              if (dialog && process == GetCurrentProcessId() && IsWindowVisible(dialog)) {
                  found_ = true;
                  act(dialog);
                  return;
              }
              Sleep(10);
          }
      })
{
}

DialogUser::~DialogUser()
{
    thread_.join();
}

std::string ClassOf(HWND hWnd)
{
    char name[256] = "";
    GetClassNameA(hWnd, name, sizeof name);
    return name;
}

std::string TextOf(HWND hWnd)
{
    char text[512] = "";
    GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

}  // namespace shell_test
