// Feeding the receive machine a byte stream in planned reads, and what it must hand over for
// that stream, worked out frame by frame from the whole stream.
#pragma once

#include "host/CvnReceiveMachine.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace host_test {

// The bytes of one frame: a header with the port, the kind bytes 4 to 7 (little-endian) and the
// length field (the data's length unless given), then the data.
std::string WireFrame(std::int32_t port, std::uint32_t kind, const std::string& data);
std::string WireFrame(std::int32_t port, std::uint32_t kind, const std::string& data,
                      std::uint32_t dataLen);

// One thing that crosses from the link: 'G' port information, 'F' a monitored frame, 'm' the
// monitoring request (text and port unused).
struct HandOver {
    char what;
    std::string text;
    int port;

    bool operator==(const HandOver& other) const
    {
        return what == other.what && text == other.text && port == other.port;
    }
};
std::ostream& operator<<(std::ostream& out, const HandOver& handOver);

HandOver PortInfo(const std::string& text);
HandOver Monitored(const std::string& text, int port);
HandOver MonitoringRequest();

// What the link must hand over for the stream read to its end: every port-information answer
// (its first 3000 data bytes, then the monitoring request) and every monitored frame of at most
// 3000 data bytes, in stream order, with ports of 250 and more as 0.
std::vector<HandOver> ExpectedHandOvers(const std::string& stream);

// The machine's consistency between passes; empty when it holds, else what is broken.
std::string BrokenInvariant(const CvnReceiveMachine& machine);

// How much each read returns, given what the machine asked for: a count from 0 up to the ask,
// or -1 for a failed read.
using ReadPlan = std::function<int(int asked)>;

// Runs passes until the whole stream has been read, one read per pass, the way the socket's
// notifications do. Checks the size of every read, every hand-over against the machine's
// buffers and the invariants after every pass; Fault() names the first thing that went wrong.
class ScriptedRun : private CvnReceiveLink {
public:
    ScriptedRun(CvnReceiveMachine& machine, std::string stream, ReadPlan plan);

    void RunToEnd();

    const std::vector<HandOver>& HandOvers() const { return m_handOvers; }
    const std::string& Fault() const { return m_fault; }

private:
    int Read(char* buffer, int length) override;
    void PortInfo(char* text) override;
    void MonitoredFrame(char* data, int length, int port) override;
    void SendMonitoringRequest() override;

    int ExpectedAsk() const;
    void CheckHandOver(const char* data, std::uint32_t length, const char* what);
    void Note(const std::string& fault);

    CvnReceiveMachine& m_machine;
    std::string m_stream;
    std::size_t m_fed = 0;
    ReadPlan m_plan;
    int m_readsThisPass = 0;
    int m_idleReads = 0;
    std::vector<HandOver> m_handOvers;
    std::string m_fault;
};

}  // namespace host_test
