// Serves one connected client: answers its requests and, once it has asked for monitoring, sends
// the frames of its feed at the configured rate.
#pragma once

#include "tools/corvane-sim/RequestReader.h"
#include "tools/corvane-sim/TrafficPlan.h"

#include <winsock2.h>

#include <memory>
#include <string>

namespace corvane_sim {

class ClientSession {
public:
    // rate: frames per second, 0 for as fast as the socket takes them.
    ClientSession(SOCKET client, const TrafficPlan& plan, unsigned rate, std::uint64_t entropy);

    // Returns when the client has gone, after writing "client gone after N frames" on stdout, N
    // being the frames sent to it in whole.
    void Run();

private:
    long MillisecondsToNextBatch() const;
    // Waits up to timeoutMs (no limit when negative) for requests and answers them; false when the
    // client has gone.
    bool ServeRequests(long timeoutMs);
    bool Answer(std::uint16_t kind);
    bool SendBatch();
    bool Send(const std::string& bytes);

    SOCKET client_;
    const TrafficPlan& plan_;
    unsigned rate_;
    std::unique_ptr<FrameFeed> feed_;
    RequestReader reader_;
    bool monitoring_ = false;
    bool feedDone_ = false;
    ULONGLONG dueMicroseconds_ = 0;
    std::uint64_t framesSent_ = 0;
};

}  // namespace corvane_sim
