// A stand-in owner of a connection: records what the socket hands over instead of building
// windows.
#pragma once

#include "host/CvnSocket.h"
#include "tests/host/ReceiveScript.h"

#include <functional>
#include <vector>

namespace host_test {

class RecordingOwner : public CvnSocketOwner {
public:
    void OnPortInfo(char* text) override;
    void DispatchPacket(char* data, int length, int port) override;

    std::vector<HandOver> handOvers;
    std::function<void()> beforeEach;  // runs at each call, before it is recorded

private:
    void Record(const HandOver& handOver);
};

}  // namespace host_test
