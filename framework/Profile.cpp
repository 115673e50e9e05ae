// The application's registry profile: the one place where the program touches the registry.
#include "framework/WinApp.h"

#include <memory>
#include <vector>

namespace {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// The value's type and bytes; false when it is absent.
bool ReadValue(HKEY section, LPCSTR entry, DWORD& type, std::vector<BYTE>& data)
{
    DWORD size = 0;
    if (!section || RegQueryValueExA(section, entry, NULL, &type, NULL, &size) != ERROR_SUCCESS)
        return false;
    data.assign(size, 0);
    return RegQueryValueExA(section, entry, NULL, &type, data.data(), &size) == ERROR_SUCCESS &&
           (data.resize(size), true);
}

}  // namespace

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    registryKey_ = lpszRegistryKey;
    m_pszRegistryKey = registryKey_.c_str();
    m_pszProfileName = m_pszAppName;
}

HKEY CWinApp::OpenSection(LPCSTR lpszSection, bool create) const
{
    if (!m_pszRegistryKey || !m_pszProfileName)
        return NULL;
    std::string path = std::string("Software\\") + m_pszRegistryKey + "\\" + m_pszProfileName +
                       "\\" + lpszSection;
    HKEY key = NULL;
    LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, 0,
                                           KEY_READ | KEY_WRITE, NULL, &key, NULL)
                         : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : NULL;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    Key section(OpenSection(lpszSection, false));
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!ReadValue(section.get(), lpszEntry, type, data) || type != REG_DWORD || data.size() != 4)
        return static_cast<UINT>(nDefault);
    return *reinterpret_cast<const DWORD*>(data.data());
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    Key section(OpenSection(lpszSection, false));
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!ReadValue(section.get(), lpszEntry, type, data) || type != REG_SZ)
        return CString(lpszDefault);
    // A stored text need not end in its terminator.
    data.push_back(0);
    return CString(reinterpret_cast<const char*>(data.data()));
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    Key section(OpenSection(lpszSection, false));
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!ReadValue(section.get(), lpszEntry, type, data) || type != REG_BINARY)
        return FALSE;
    *ppData = new BYTE[data.empty() ? 1 : data.size()];
    std::copy(data.begin(), data.end(), *ppData);
    *pBytes = static_cast<UINT>(data.size());
    return TRUE;
}

namespace {

BOOL WriteValue(HKEY section, LPCSTR entry, DWORD type, const BYTE* data, DWORD size)
{
    return section && RegSetValueExA(section, entry, 0, type, data, size) == ERROR_SUCCESS;
}

}  // namespace

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    Key section(OpenSection(lpszSection, true));
    DWORD value = static_cast<DWORD>(nValue);
    return WriteValue(section.get(), lpszEntry, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                      sizeof value);
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    Key section(OpenSection(lpszSection, true));
    std::string text = lpszValue ? lpszValue : "";
    return WriteValue(section.get(), lpszEntry, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                      static_cast<DWORD>(text.size() + 1));
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    Key section(OpenSection(lpszSection, true));
    return WriteValue(section.get(), lpszEntry, REG_BINARY, pData, nBytes);
}
