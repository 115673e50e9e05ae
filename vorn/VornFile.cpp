#include "vorn/VornFile.h"

#include <cstdarg>
#include <cstdio>

VornFile::VornFile() : handle(NULL), errorCode(0) {}

VornFile::~VornFile()
{
    if (handle) {
        VornFile::Flush();
        CloseHandle(handle);
    }
    handle = NULL;
    errorCode = 0;
}

BOOL VornFile::Open(const char* name, DWORD access, DWORD share, DWORD disposition, DWORD, DWORD)
{
    Close();
    HANDLE h = CreateFileA(name, access, share, NULL, disposition, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        handle = NULL;
        return FALSE;
    }
    handle = h;
    return TRUE;
}

BOOL VornFile::Create(const char* name)
{
    return Open(name, GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS);
}

BOOL VornFile::CreateReadWrite(const char* name)
{
    return Open(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                CREATE_ALWAYS);
}

int VornFile::ReadChar()
{
    if (!handle)
        return -1;
    signed char c = 0;
    DWORD got = 0;
    if (!ReadFile(handle, &c, 1, &got, NULL) || got == 0)
        return -1;
    return c;
}

DWORD VornFile::Read(void* buffer, DWORD count)
{
    if (!handle || !buffer)
        return 0;
    DWORD got = 0;
    if (!ReadFile(handle, buffer, count, &got, NULL))
        return 0;
    return got;
}

int VornFile::ReadLine(char* buffer, unsigned max)
{
    unsigned i = 0;
    if (max == 0) {
        buffer[0] = '\0';
        return 0;
    }
    while (i < max) {
        int c = ReadChar();
        if (c == -1) {
            buffer[i] = '\0';
            return i > 0 ? static_cast<int>(i) : -1;
        }
        if (c == '\n')
            break;
        if (c == '\r')
            continue;
        buffer[i++] = static_cast<char>(c);
    }
    buffer[i] = '\0';
    return static_cast<int>(i);
}

DWORD VornFile::Write(const void* buffer, DWORD count)
{
    if (!handle || !buffer)
        return 0;
    DWORD written = 0;
    if (!WriteFile(handle, buffer, count, &written, NULL))
        return 0;
    return written;
}

DWORD VornFile::Printf(const char* format, ...)
{
    // Longer text is cut to the buffer rather than written past its end.
    char buffer[PrintfBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return Write(buffer, lstrlenA(buffer));
}

BOOL VornFile::Flush()
{
    if (!handle)
        return FALSE;
    return FlushFileBuffers(handle);
}

BOOL VornFile::Close()
{
    if (handle) {
        Flush();
        CloseHandle(handle);
    }
    handle = NULL;
    errorCode = 0;
    return TRUE;
}

DWORD VornFile::Seek(LONG distance, DWORD method)
{
    if (!handle)
        return 0;
    return SetFilePointer(handle, distance, NULL, method);
}

BOOL VornFile::IsOpen()
{
    return handle != NULL;
}

DWORD VornFile::GetError()
{
    return errorCode;
}
