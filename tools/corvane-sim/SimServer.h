// The listening socket of corvane-sim: serves one client after another.
#pragma once

#include "tools/corvane-sim/TrafficPlan.h"

#include <winsock2.h>

#include <string>

namespace corvane_sim {

class SimServer {
public:
    SimServer(const TrafficPlan& plan, unsigned rate);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Listens on the IPv4 address and port (0: a free one) and prints "listening on ADDR:PORT" as a
    // line on stdout; returns an error text, or an empty one.
    std::string Listen(const std::string& address, unsigned port);

    // Serves clients until the listening socket fails; returns what failed.
    std::string Run();

private:
    const TrafficPlan& plan_;
    unsigned rate_;
    SOCKET listener_ = INVALID_SOCKET;
};

}  // namespace corvane_sim
