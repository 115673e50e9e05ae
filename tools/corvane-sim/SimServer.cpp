#include "tools/corvane-sim/SimServer.h"

#include "tools/corvane-sim/ClientSession.h"

#include <ws2tcpip.h>

#include <cstdio>

namespace corvane_sim {

SimServer::SimServer(const TrafficPlan& plan, unsigned rate) : plan_(plan), rate_(rate) {}

SimServer::~SimServer()
{
    if (listener_ != INVALID_SOCKET)
        closesocket(listener_);
}

std::string SimServer::Listen(const std::string& address, unsigned port)
{
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<u_short>(port));
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1)
        return "--bind takes an IPv4 address, not " + address;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener_ == INVALID_SOCKET || bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        listen(listener_, SOMAXCONN) != 0)
        return "cannot listen on " + address + ":" + std::to_string(port) + " (error " +
               std::to_string(WSAGetLastError()) + ")";
    int length = sizeof local;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
    std::printf("listening on %s:%u\n", address.c_str(), ntohs(local.sin_port));
    std::fflush(stdout);
    return "";
}

std::string SimServer::Run()
{
    for (std::uint64_t clients = 0;; ++clients) {
        SOCKET client = accept(listener_, NULL, NULL);
        if (client == INVALID_SOCKET && WSAGetLastError() == WSAECONNRESET)
            continue;  // the client went before it was accepted
        if (client == INVALID_SOCKET)
            return "cannot accept clients (error " + std::to_string(WSAGetLastError()) + ")";
        BOOL noDelay = TRUE;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
        const std::uint64_t entropy = (GetTickCount64() << 20) ^ (clients << 8) ^ GetCurrentProcessId();
        ClientSession(client, plan_, rate_, entropy).Run();
        shutdown(client, SD_BOTH);
        closesocket(client);
    }
}

}  // namespace corvane_sim
