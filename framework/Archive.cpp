/*
 * Moves bytes through the caller's file handle, gathering short reads until the request is met but
 * counting a short write as failure.
 */
#include "framework/Archive.h"

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    UINT total = 0;
    while (total < nMax) {
        DWORD read = 0;
        // A failed read ends the loop as the end of the file does; bytes already read still count.
        if (!ReadFile(m_hFile, static_cast<char*>(lpBuf) + total, nMax - total, &read, NULL) || read == 0)
            break;
        total += read;
    }
    return total;
}

BOOL CArchive::Write(const void* lpBuf, UINT nMax)
{
    DWORD written = 0;
    return WriteFile(m_hFile, lpBuf, nMax, &written, NULL) && written == nMax;
}
