#include "tests/support/LoopbackListener.h"

#include "tests/support/MessagePump.h"

#include <stdexcept>

namespace testing_support {

namespace {

struct WinsockStartup {
    WinsockStartup()
    {
        WSADATA data;
        if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
            throw std::runtime_error("WSAStartup failed");
    }
};

void EnsureWinsock()
{
    static WinsockStartup startup;
}

sockaddr_in Loopback(unsigned short port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool Readable(SOCKET s, unsigned timeoutMs)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval tv = {static_cast<long>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000};
    return select(0, &set, NULL, NULL, &tv) == 1;
}

}  // namespace

LoopbackListener::LoopbackListener(unsigned short port) : listener_(INVALID_SOCKET), port_(0)
{
    EnsureWinsock();
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener_ == INVALID_SOCKET || !Listen(port))
        throw std::runtime_error("cannot listen on 127.0.0.1");
    sockaddr_in address = {};
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

// A given port may still hold connections of an earlier run that wait to time out, or belong
// for a while to another program on this machine: it is tried again until it is free.
bool LoopbackListener::Listen(unsigned short port)
{
    const sockaddr_in address = Loopback(port);
    if (port != 0) {
        const BOOL reuse = TRUE;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse);
    }
    const ULONGLONG deadline = GetTickCount64() + (port != 0 ? 60000 : 0);
    while (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(100);
    }
    return listen(listener_, 4) == 0;
}

LoopbackListener::~LoopbackListener()
{
    closesocket(listener_);
}

SOCKET LoopbackListener::Accept(unsigned timeoutMs)
{
    bool ready = PumpUntil([this] { return Readable(listener_, 0); }, timeoutMs);
    if (!ready)
        return INVALID_SOCKET;
    return accept(listener_, NULL, NULL);
}

bool SendAll(SOCKET s, const void* data, int length)
{
    const char* bytes = static_cast<const char*>(data);
    while (length > 0) {
        int sent = send(s, bytes, length, 0);
        if (sent <= 0)
            return false;
        bytes += sent;
        length -= sent;
    }
    return true;
}

std::string ReceiveExactly(SOCKET s, int length, unsigned timeoutMs)
{
    std::string received;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (static_cast<int>(received.size()) < length) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline || !Readable(s, static_cast<unsigned>(deadline - now)))
            break;
        char buffer[4096];
        int want = length - static_cast<int>(received.size());
        int got = recv(s, buffer, want < static_cast<int>(sizeof buffer) ? want : sizeof buffer, 0);
        if (got <= 0)
            break;
        received.append(buffer, got);
    }
    return received;
}

SOCKET ConnectLoopback(unsigned short port)
{
    EnsureWinsock();
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = Loopback(port);
    if (s != INVALID_SOCKET && connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

}  // namespace testing_support
