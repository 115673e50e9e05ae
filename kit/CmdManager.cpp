#include "kit/CmdManager.h"

#include <vector>

#include "framework/WinApp.h"
#include "kit/AppProfile.h"
#include "kit/MenuText.h"

CExtCmdManagerAutoPtr g_CmdManager;

namespace {

constexpr char kSection[] = "KITCOMMANDS";

// One stored command: its id and how often it was chosen.
struct StoredUsage {
    UINT id;
    UINT usage;
};

std::string MenuItemText(HMENU hMenu, UINT position)
{
    char text[256] = "";
    GetMenuStringA(hMenu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

}  // namespace

std::string CExtCmdProfile::TipText(UINT id) const
{
    auto found = commands.find(id);
    if (found == commands.end())
        return std::string();
    return kit::ParseMenuText(found->second.menuText).label;
}

CExtCmdProfile* CExtCmdManager::ProfileGet(LPCSTR name)
{
    auto found = profiles_.find(name ? name : "");
    return found == profiles_.end() ? nullptr : found->second.get();
}

bool CExtCmdManager::ProfileSetup(LPCSTR name, HWND hWnd, CExtCmdProfile* pProfile)
{
    if (!name)
        return false;
    std::unique_ptr<CExtCmdProfile>& profile = profiles_[name];
    if (pProfile && pProfile != profile.get())
        profile.reset(pProfile);
    if (!profile)
        profile = std::make_unique<CExtCmdProfile>();
    return !hWnd || ProfileWndAdd(name, hWnd);
}

bool CExtCmdManager::ProfileWndAdd(LPCSTR name, HWND hWnd)
{
    CExtCmdProfile* profile = ProfileGet(name);
    if (!profile || !hWnd)
        return false;
    for (auto& other : profiles_)
        other.second->windows.erase(hWnd);
    profile->windows.insert(hWnd);
    return true;
}

bool CExtCmdManager::ProfileWndRemove(HWND hWnd, bool bRemoveProfileIfLast, bool* pbProfileRemoved)
{
    if (pbProfileRemoved)
        *pbProfileRemoved = false;
    for (auto it = profiles_.begin(); it != profiles_.end(); ++it) {
        if (!it->second->windows.erase(hWnd))
            continue;
        if (bRemoveProfileIfLast && it->second->windows.empty()) {
            profiles_.erase(it);
            if (pbProfileRemoved)
                *pbProfileRemoved = true;
        }
        return true;
    }
    return false;
}

CExtCmdProfile* CExtCmdManager::ProfileFromWnd(HWND hWnd)
{
    for (; hWnd; hWnd = GetParent(hWnd)) {
        for (auto& profile : profiles_)
            if (profile.second->windows.count(hWnd))
                return profile.second.get();
    }
    return nullptr;
}

bool CExtCmdManager::UpdateFromMenu(LPCSTR name, UINT nMenuResourceId, bool bReplaceOld, bool bRecursive)
{
    HMENU hMenu = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nMenuResourceId));
    if (!hMenu)
        return false;
    bool updated = UpdateFromMenu(name, hMenu, bReplaceOld, bRecursive);
    DestroyMenu(hMenu);
    return updated;
}

bool CExtCmdManager::UpdateFromMenu(LPCSTR name, HMENU hMenu, bool bReplaceOld, bool bRecursive)
{
    CExtCmdProfile* profile = ProfileGet(name);
    if (!profile || !hMenu)
        return false;
    int count = GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        if (HMENU popup = GetSubMenu(hMenu, i)) {
            if (bRecursive)
                UpdateFromMenu(name, popup, bReplaceOld, bRecursive);
            continue;
        }
        UINT id = GetMenuItemID(hMenu, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;   // a separator
        auto inserted = profile->commands.emplace(id, KitCommand{});
        if (inserted.second || bReplaceOld)
            inserted.first->second.menuText = MenuItemText(hMenu, i);
    }
    return true;
}

void CExtCmdManager::OnCommandChosen(HWND hWnd, UINT id)
{
    if (CExtCmdProfile* profile = ProfileFromWnd(hWnd)) {
        auto found = profile->commands.find(id);
        if (found != profile->commands.end())
            ++found->second.usage;
    }
}

bool CExtCmdManager::SerializeState(LPCSTR name, LPCSTR key, LPCSTR profileName, bool bSave)
{
    CExtCmdProfile* profile = ProfileGet(name);
    CWinApp* app = kit::AppProfileFor(key, profileName);
    if (!profile || !app)
        return false;
    if (bSave) {
        std::vector<StoredUsage> stored;
        for (const auto& command : profile->commands)
            stored.push_back({command.first, command.second.usage});
        return app->WriteProfileBinary(kSection, name, reinterpret_cast<LPBYTE>(stored.data()),
                                       static_cast<UINT>(stored.size() * sizeof(StoredUsage))) != FALSE;
    }
    LPBYTE data = nullptr;
    UINT bytes = 0;
    if (!app->GetProfileBinary(kSection, name, &data, &bytes))
        return false;
    std::unique_ptr<BYTE[]> owned(data);
    if (bytes % sizeof(StoredUsage) != 0)
        return false;
    for (UINT offset = 0; offset < bytes; offset += sizeof(StoredUsage)) {
        StoredUsage entry;
        memcpy(&entry, data + offset, sizeof entry);
        profile->commands[entry.id].usage = entry.usage;
    }
    return true;
}
