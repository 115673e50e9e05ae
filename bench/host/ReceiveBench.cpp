// The host link's receive side: the time per monitored frame of the receive machine alone, fed
// from memory in reads of 1400 bytes, and of the socket reading a host's burst over 127.0.0.1
// under its notifications, handing every frame to its owner. Prints its figures.
#include "host/CvnSocket.h"

#include "tests/host/RecordingOwner.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/MessagePump.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace host_test;

const int kFrames = 20000;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

// A burst of monitored frames of the usual size, for ports 0 to 3.
std::string Burst()
{
    std::string stream;
    for (int i = 0; i < kFrames; ++i) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "%2d:Fm AB%dCD-%d To AB2EF Via AB3GH* <UI pid=F0 Len=%d >[14:03:%02d]\rframe %d\r",
                      i % 4, i % 10, i % 16, 10 + i % 90, i % 60, i);
        stream += WireFrame(i % 4, 'I', text);
    }
    return stream;
}

// Counts what it is handed and reads from memory.
class MemoryLink : public CvnReceiveLink {
public:
    explicit MemoryLink(const std::string& stream) : m_stream(stream) {}
    bool Done() const { return m_at == m_stream.size(); }
    int frames = 0;

private:
    int Read(char* buffer, int length) override
    {
        const int given = static_cast<int>(std::min<std::size_t>(length, m_stream.size() - m_at));
        std::memcpy(buffer, m_stream.data() + m_at, given);
        m_at += given;
        return given;
    }
    void PortInfo(char*) override {}
    void MonitoredFrame(char*, int, int) override { ++frames; }
    void SendMonitoringRequest() override {}

    const std::string& m_stream;
    std::size_t m_at = 0;
};

void MachineAlone(const std::string& stream)
{
    static CvnReceiveMachine machine;
    MemoryLink link(stream);
    const LARGE_INTEGER start = Now();
    while (!link.Done())
        machine.RunPass(link);
    const double seconds = Seconds(start, Now());
    std::printf("receive machine alone: %d frames, %.3f us per frame, %.0f MB/s\n", link.frames,
                1e6 * seconds / link.frames, stream.size() / seconds / 1e6);
}

void ThroughTheSocket(const std::string& stream)
{
    AfxSocketInit();
    testing_support::LoopbackListener listener;
    RecordingOwner owner;
    CvnSocket socket(&owner);
    socket.Create(0, SOCK_STREAM, 63, NULL);
    socket.Connect("127.0.0.1", listener.Port());
    const SOCKET peer = listener.Accept();
    testing_support::PumpUntil([&] { return socket.m_bConnected != FALSE; });
    int handed = 0;
    owner.beforeEach = [&] {
        ++handed;
        owner.handOvers.clear();
    };

    // The host writes the burst from a thread of its own while this one reads.
    std::pair<SOCKET, const std::string*> job(peer, &stream);
    const LARGE_INTEGER start = Now();
    HANDLE writer = CreateThread(
        NULL, 0,
        [](LPVOID context) -> DWORD {
            auto* job = static_cast<std::pair<SOCKET, const std::string*>*>(context);
            testing_support::SendAll(job->first, job->second->data(), static_cast<int>(job->second->size()));
            return 0;
        },
        &job, 0, NULL);
    const bool all = testing_support::PumpUntil([&] { return handed == kFrames; }, 120000);
    const double seconds = Seconds(start, Now());
    WaitForSingleObject(writer, INFINITE);
    CloseHandle(writer);
    closesocket(peer);
    std::printf("socket over 127.0.0.1: %d of %d frames, %.1f us per frame, %.0f frames/s\n", handed,
                kFrames, 1e6 * seconds / handed, handed / seconds);
    if (!all)
        std::printf("socket over 127.0.0.1: not all frames arrived within the time limit\n");
}

}  // namespace

int main()
{
    const std::string stream = Burst();
    MachineAlone(stream);
    ThroughTheSocket(stream);
    return 0;
}
