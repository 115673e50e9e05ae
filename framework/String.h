// Text strings of the ANSI code page, with loading from the string table.
#pragma once

#include <windows.h>

#include <string>

class CString {
public:
    CString() = default;
    CString(LPCSTR text) : text_(text ? text : "") {}
    CString(const char* text, int length) : text_(text, static_cast<size_t>(length)) {}

    // Loads string nID from the resource module; FALSE (and an empty string) when it is missing.
    BOOL LoadString(UINT nID);

    operator LPCSTR() const { return text_.c_str(); }
    LPCSTR GetString() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }
    BOOL IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    CString& operator=(LPCSTR text) { return text_ = text ? text : "", *this; }
    CString& operator+=(LPCSTR text) { return text_ += text ? text : "", *this; }
    friend CString operator+(const CString& a, LPCSTR b) { return CString(a) += b; }
    bool operator==(LPCSTR other) const { return text_ == (other ? other : ""); }
    bool operator!=(LPCSTR other) const { return !(*this == other); }

    // The nIndex-th field of the text cut at the separator, or empty when it has fewer fields.
    CString Field(int nIndex, char separator) const;

private:
    std::string text_;
};
