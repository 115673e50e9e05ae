#include "tests/host/RecordingOwner.h"

namespace host_test {

void RecordingOwner::OnPortInfo(char* text)
{
    Record(PortInfo(text));
}

void RecordingOwner::DispatchPacket(char* data, int length, int port)
{
    const std::string text = data[length] == '\0' ? std::string(data, length) : "(no NUL at its length)";
    Record(Monitored(text, port));
}

void RecordingOwner::Record(const HandOver& handOver)
{
    if (beforeEach)
        beforeEach();
    handOvers.push_back(handOver);
}

}  // namespace host_test
