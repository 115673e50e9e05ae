// The application object: start-up through AfxWinMain, the message loop with its pre-translation
// walk and idle-time command update, the exit path, and the registry profile.
#pragma once

#include <windows.h>

#include <string>

#include "framework/CmdTarget.h"
#include "framework/String.h"

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name, the title is string AFX_IDS_APP_TITLE.
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // The message loop; returns ExitInstance's result once the main window is gone.
    virtual int Run();
    virtual int ExitInstance();
    // lCount 0: command update of the main window's bars and frames; 1: clean-up. FALSE: done.
    virtual BOOL OnIdle(LONG lCount);
    // Offers the message to every window from its target up to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Profile: values under HKEY_CURRENT_USER\Software\<key>\<title>\<section>.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    // A new buffer (delete[] it) with the value and its size; FALSE when the value is absent.
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);

    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = NULL;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;

protected:
    // "Exit": closes the main window.
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int);
    HKEY OpenSection(LPCSTR lpszSection, bool create) const;
    // Whether the idle-time update is to run again after the message.
    bool RestartsIdle(const MSG& msg);

    std::string appName_;
    std::string registryKey_;
    int exitCode_ = 0;
    bool mouseSeen_ = false;
    UINT lastMouseMessage_ = 0;
    POINT lastMousePoint_ = {0, 0};
};

// Runs the one application object: InitInstance, then Run, or ExitInstance when start-up failed.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// A message box captioned with the application title, owned by the main window. Without an icon
// in nType, MB_OK and MB_OKCANCEL get the exclamation mark, the Yes/No kinds the question mark.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// Load the rich-edit control library: version 2.0 and later, or the first version.
BOOL AfxInitRichEdit2();
BOOL AfxInitRichEdit();
