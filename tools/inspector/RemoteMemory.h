// A block of memory in another process, for the control messages whose structures the control
// must read and write in its own address space.
#pragma once

#include <windows.h>

#include <cstddef>

namespace inspector {

class RemoteMemory {
public:
    // Reserves size bytes in the process that owns the window; Valid() says whether it worked.
    RemoteMemory(HWND window, size_t size);
    ~RemoteMemory();
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    bool Valid() const { return address_ != nullptr; }
    // The block's address in the other process, plus an offset.
    LPARAM At(size_t offset = 0) const { return reinterpret_cast<LPARAM>(static_cast<char*>(address_) + offset); }

    bool Write(size_t offset, const void* data, size_t size) const;
    bool Read(size_t offset, void* data, size_t size) const;

private:
    HANDLE process_ = NULL;
    void* address_ = nullptr;
    size_t size_ = 0;
};

}  // namespace inspector
