#include "tests/host/ReceiveScript.h"

#include <algorithm>
#include <cstring>

namespace host_test {

namespace {

constexpr std::uint32_t kBodyLimit = 3000;
constexpr std::size_t kHeaderSize = 36;

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetLittleEndian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::string WireFrame(std::int32_t port, std::uint32_t kind, const std::string& data)
{
    return WireFrame(port, kind, data, static_cast<std::uint32_t>(data.size()));
}

std::string WireFrame(std::int32_t port, std::uint32_t kind, const std::string& data,
                      std::uint32_t dataLen)
{
    std::string frame(kHeaderSize, '\0');
    PutLittleEndian(frame, 0, static_cast<std::uint32_t>(port));
    PutLittleEndian(frame, 4, kind);
    std::memcpy(&frame[8], "FROM", 4);
    std::memcpy(&frame[18], "TO", 2);
    PutLittleEndian(frame, 28, dataLen);
    PutLittleEndian(frame, 32, 0xA5A5A5A5u);  // not examined
    return frame + data;
}

std::ostream& operator<<(std::ostream& out, const HandOver& handOver)
{
    out << handOver.what;
    if (handOver.what == 'm')
        return out;
    out << "(port " << handOver.port << ", " << handOver.text.size() << " bytes";
    if (handOver.text.size() <= 40)
        out << " \"" << handOver.text << '"';
    return out << ')';
}

HandOver PortInfo(const std::string& text)
{
    return {'G', text, 0};
}

HandOver Monitored(const std::string& text, int port)
{
    return {'F', text, port};
}

HandOver MonitoringRequest()
{
    return {'m', "", 0};
}

std::vector<HandOver> ExpectedHandOvers(const std::string& stream)
{
    std::vector<HandOver> expected;
    std::size_t at = 0;
    while (stream.size() - at >= kHeaderSize) {
        std::int32_t port = static_cast<std::int32_t>(GetLittleEndian(stream, at));
        if (port >= 250)
            port = 0;
        const std::uint32_t kind = GetLittleEndian(stream, at + 4) & 0xFFFF;
        const std::uint32_t dataLen = GetLittleEndian(stream, at + 28);
        at += kHeaderSize;
        const std::size_t present = stream.size() - at;
        if (kind == 'G') {
            const std::uint32_t kept = std::min(dataLen, kBodyLimit);
            if (present < kept)
                break;
            expected.push_back(PortInfo(stream.substr(at, kept)));
            expected.push_back(MonitoringRequest());
        }
        if (present < dataLen)
            break;
        const bool monitored = kind == 'I' || kind == 'S' || kind == 'T' || kind == 'U';
        if (monitored && dataLen <= kBodyLimit)
            expected.push_back(Monitored(stream.substr(at, dataLen), port));
        at += dataLen;
    }
    return expected;
}

std::string BrokenInvariant(const CvnReceiveMachine& m)
{
    if (m.m_rxPos < 0 || m.m_rxPos > m.m_rxCount || m.m_rxCount > CvnReceiveMachine::kRxBufSize)
        return "held bytes outside the buffer: pos " + std::to_string(m.m_rxPos) + ", count " +
               std::to_string(m.m_rxCount);
    const std::int32_t held = m.m_rxCount - m.m_rxPos;
    switch (m.m_rxState) {
    case CvnReceiveMachine::kExpectHeader:
        if (held != 0)
            return std::to_string(held) + " bytes held while expecting a header";
        break;
    case CvnReceiveMachine::kPartHeaderHeld:
        if (held < 1 || held >= static_cast<std::int32_t>(kHeaderSize))
            return std::to_string(held) + " bytes held as part of a header";
        if (m.m_skipLeft != 0)
            return "skipping while part of a header is held";
        break;
    case CvnReceiveMachine::kHeaderHeld:
        if (static_cast<std::uint32_t>(held) >= CvnReceiveMachine::KeptBytes(m.m_hdr))
            return "a complete frame left held";
        if (m.m_skipLeft != 0)
            return "skipping while a frame's data is held";
        break;
    default:
        return "unknown state " + std::to_string(m.m_rxState);
    }
    return "";
}

ScriptedRun::ScriptedRun(CvnReceiveMachine& machine, std::string stream, ReadPlan plan)
    : m_machine(machine), m_stream(std::move(stream)), m_plan(std::move(plan))
{
}

void ScriptedRun::RunToEnd()
{
    while (m_fed < m_stream.size() && m_fault.empty()) {
        m_readsThisPass = 0;
        m_machine.RunPass(*this);
        if (m_readsThisPass != 1)
            Note(std::to_string(m_readsThisPass) + " reads in one pass");
        Note(BrokenInvariant(m_machine));
    }
}

// The read size that the machine must ask for before this pass: everything it can take when
// nothing is held, else 500 bytes or the room left in the buffer.
int ScriptedRun::ExpectedAsk() const
{
    if (m_machine.m_rxState == CvnReceiveMachine::kExpectHeader)
        return CvnReceiveMachine::kEmptyRead;
    const int held = m_machine.m_rxCount - m_machine.m_rxPos;
    return std::min<int>(CvnReceiveMachine::kHeldRead, CvnReceiveMachine::kRxBufSize - held);
}

int ScriptedRun::Read(char* buffer, int length)
{
    ++m_readsThisPass;
    if (length != ExpectedAsk())
        Note("asked for " + std::to_string(length) + " bytes instead of " +
             std::to_string(ExpectedAsk()));
    int planned = m_plan(length);
    // A plan that gives nothing again and again gets a full read now and then, so the run ends.
    if (planned <= 0 && ++m_idleReads > 3)
        planned = length;
    if (planned > 0)
        m_idleReads = 0;
    if (planned < 0)
        return -1;
    const int given = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(std::min(planned, length)), m_stream.size() - m_fed));
    std::memcpy(buffer, m_stream.data() + m_fed, given);
    m_fed += given;
    return given;
}

void ScriptedRun::CheckHandOver(const char* data, std::uint32_t length, const char* what)
{
    if (data != m_machine.m_body)
        Note(std::string(what) + " handed over from outside the body buffer");
    else if (length > kBodyLimit)
        Note(std::string(what) + " of " + std::to_string(length) + " bytes handed over");
    else if (data[length] != '\0')
        Note(std::string(what) + " not NUL-terminated at its length");
}

void ScriptedRun::PortInfo(char* text)
{
    const std::uint32_t length = CvnReceiveMachine::KeptBytes(m_machine.m_hdr);
    CheckHandOver(text, length, "port information");
    if (m_fault.empty())
        m_handOvers.push_back(host_test::PortInfo(std::string(text, length)));
}

void ScriptedRun::MonitoredFrame(char* data, int length, int port)
{
    CheckHandOver(data, static_cast<std::uint32_t>(length), "monitored frame");
    if (m_fault.empty())
        m_handOvers.push_back(Monitored(std::string(data, length), port));
}

void ScriptedRun::SendMonitoringRequest()
{
    m_handOvers.push_back(MonitoringRequest());
}

void ScriptedRun::Note(const std::string& fault)
{
    if (m_fault.empty() && !fault.empty())
        m_fault = fault;
}

}  // namespace host_test
