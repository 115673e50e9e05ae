// A TCP listener on 127.0.0.1 on a free port, for tests that play the host's side.
#pragma once

#include <winsock2.h>

#include <string>

namespace testing_support {

class LoopbackListener {
public:
    // Binds 127.0.0.1 on the port, or on one that the system picks when it is 0.
    explicit LoopbackListener(unsigned short port = 0);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    unsigned short Port() const { return port_; }

    // Accepts one client, waiting while pumping messages; INVALID_SOCKET after the time limit.
    SOCKET Accept(unsigned timeoutMs = 5000);

private:
    bool Listen(unsigned short port);

    SOCKET listener_;
    unsigned short port_;
};

// Blocking helpers on a connected socket.
bool SendAll(SOCKET s, const void* data, int length);
// Reads exactly length bytes unless the peer closes or the time limit passes; returns what arrived.
std::string ReceiveExactly(SOCKET s, int length, unsigned timeoutMs = 5000);
// Connects to 127.0.0.1:port (blocking); INVALID_SOCKET on failure.
SOCKET ConnectLoopback(unsigned short port);

}  // namespace testing_support
