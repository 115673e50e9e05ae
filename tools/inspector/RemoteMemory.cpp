#include "tools/inspector/RemoteMemory.h"

namespace inspector {

RemoteMemory::RemoteMemory(HWND window, size_t size) : size_(size)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != NULL)
        address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteMemory::~RemoteMemory()
{
    if (address_ != nullptr)
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != NULL)
        CloseHandle(process_);
}

bool RemoteMemory::Write(size_t offset, const void* data, size_t size) const
{
    SIZE_T written = 0;
    return Valid() && offset + size <= size_ &&
           WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &written) && written == size;
}

bool RemoteMemory::Read(size_t offset, void* data, size_t size) const
{
    SIZE_T read = 0;
    return Valid() && offset + size <= size_ &&
           ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, &read) && read == size;
}

}  // namespace inspector
