#include "kit/AppProfile.h"

#include "framework/WinApp.h"

namespace kit {

CWinApp* AppProfileFor(LPCSTR key, LPCSTR profile)
{
    CWinApp* app = AfxGetApp();
    if (!app || !key || !profile || !app->m_pszRegistryKey || !app->m_pszProfileName)
        return nullptr;
    bool same = lstrcmpiA(app->m_pszRegistryKey, key) == 0 && lstrcmpiA(app->m_pszProfileName, profile) == 0;
    return same ? app : nullptr;
}

}  // namespace kit
