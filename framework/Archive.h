// A binary archive over an open file: an object's Serialize writes its state to it or reads it
// back, in the direction the archive was made for.
#pragma once

#include <windows.h>

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // The file handle stays the caller's: the archive neither closes it nor moves it elsewhere.
    CArchive(HANDLE hFile, UINT nMode) : m_hFile(hFile), m_nMode(nMode) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_nMode == store; }
    BOOL IsLoading() const { return m_nMode == load; }

    // Reads up to nMax bytes; returns how many were read (fewer at the end of the file).
    UINT Read(void* lpBuf, UINT nMax);
    // Writes the bytes; returns FALSE when not all of them could be written.
    BOOL Write(const void* lpBuf, UINT nMax);

private:
    HANDLE m_hFile;
    UINT m_nMode;
};
