// Command profiles: under each name, the windows bound to it and the commands that it knows from
// its menus, with their menu texts (which the toolbar shows as tool tips) and how often each was
// chosen; g_CmdManager holds the one command manager.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <string>

struct KitCommand {
    std::string menuText;   // as the menu spells it: "&Copy\tCtrl+C"
    UINT usage = 0;         // times chosen from a menu or a toolbar
};

class CExtCmdProfile {
public:
    std::set<HWND> windows;
    std::map<UINT, KitCommand> commands;

    // The menu text without its mnemonic marks and shortcut: "Copy"; empty when unknown.
    std::string TipText(UINT id) const;
};

class CExtCmdManager {
public:
    // Creates the profile (adopting pProfile when given) unless it exists, and binds hWnd to it.
    bool ProfileSetup(LPCSTR name, HWND hWnd = NULL, CExtCmdProfile* pProfile = nullptr);
    bool ProfileWndAdd(LPCSTR name, HWND hWnd);
    // Unbinds the window; with bRemoveProfileIfLast the profile goes with its last window.
    bool ProfileWndRemove(HWND hWnd, bool bRemoveProfileIfLast = false, bool* pbProfileRemoved = nullptr);
    // The profile that the window or, failing that, one of its ancestors is bound to.
    CExtCmdProfile* ProfileFromWnd(HWND hWnd);
    CExtCmdProfile* ProfileGet(LPCSTR name);

    // Registers the commands of the menu resource (or menu), with their texts; bReplaceOld
    // replaces the texts of commands already known, bRecursive takes the popups' items too.
    bool UpdateFromMenu(LPCSTR name, UINT nMenuResourceId, bool bReplaceOld = false, bool bRecursive = true);
    bool UpdateFromMenu(LPCSTR name, HMENU hMenu, bool bReplaceOld = false, bool bRecursive = true);

    // Counts one choice of the command in the profile of the window that issued it.
    void OnCommandChosen(HWND hWnd, UINT id);

    // Stores (bSave) or loads the profile's command state through the application's profile
    // functions, which work under the application's key and profile name; false when those are
    // not the ones given or nothing could be stored or was stored.
    bool SerializeState(LPCSTR name, LPCSTR key, LPCSTR profile, bool bSave);

private:
    std::map<std::string, std::unique_ptr<CExtCmdProfile>> profiles_;
};

class CExtCmdManagerAutoPtr {
public:
    CExtCmdManager* operator->() { return &manager_; }

private:
    CExtCmdManager manager_;
};

extern CExtCmdManagerAutoPtr g_CmdManager;

