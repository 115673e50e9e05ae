// Thin wrapper over one Windows file handle: no buffering, every operation goes straight to the
// system. Failures are reported only through results.
#pragma once

#include <windows.h>

class VornFile {
public:
    VornFile();
    virtual ~VornFile();

    VornFile(const VornFile&) = delete;
    VornFile& operator=(const VornFile&) = delete;

    // The last two arguments are unused; callers pass 0.
    virtual BOOL Open(const char* name, DWORD access, DWORD share, DWORD disposition,
                      DWORD unused1 = 0, DWORD unused2 = 0);
    virtual BOOL Create(const char* name);
    virtual BOOL CreateReadWrite(const char* name);
    virtual int ReadChar();
    virtual DWORD Read(void* buffer, DWORD count);
    // buffer must hold max + 1 bytes.
    virtual int ReadLine(char* buffer, unsigned max);
    virtual DWORD Write(const void* buffer, DWORD count);
    virtual DWORD Printf(const char* format, ...);
    virtual BOOL Flush();
    virtual BOOL Close();
    virtual DWORD Seek(LONG distance, DWORD method);
    virtual BOOL IsOpen();
    virtual DWORD GetError();

    HANDLE handle;
    DWORD errorCode;

private:
    enum { PrintfBufferSize = 10000 };
};
