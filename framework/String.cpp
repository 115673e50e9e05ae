#include "framework/String.h"

#include "framework/WinApp.h"

BOOL CString::LoadString(UINT nID)
{
    // Strings of the table hold at most 4095 characters.
    char buffer[4096];
    int length = ::LoadStringA(AfxGetResourceHandle(), nID, buffer, sizeof buffer);
    text_.assign(buffer, static_cast<size_t>(length > 0 ? length : 0));
    return length > 0;
}

CString CString::Field(int nIndex, char separator) const
{
    size_t start = 0;
    for (int i = 0; i < nIndex; ++i) {
        start = text_.find(separator, start);
        if (start == std::string::npos)
            return CString();
        ++start;
    }
    size_t end = text_.find(separator, start);
    return CString(text_.substr(start, end == std::string::npos ? std::string::npos : end - start).c_str());
}
