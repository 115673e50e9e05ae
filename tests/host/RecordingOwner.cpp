#include "tests/host/RecordingOwner.h"

#include "app/MainFrame.h"

namespace host_test {

OwnerCalls& RecordedOwnerCalls()
{
    static OwnerCalls calls;
    return calls;
}

CMainFrame* RecordingOwner()
{
    alignas(CMainFrame) static unsigned char storage[sizeof(CMainFrame)];
    return reinterpret_cast<CMainFrame*>(storage);
}

namespace {

void Record(const CMainFrame* callee, const HandOver& handOver)
{
    OwnerCalls& calls = RecordedOwnerCalls();
    if (calls.beforeEach)
        calls.beforeEach();
    calls.handOvers.push_back(handOver);
    calls.callees.push_back(callee);
}

}  // namespace

}  // namespace host_test

void CMainFrame::OnPortInfo(char* text)
{
    host_test::Record(this, host_test::PortInfo(text));
}

void CMainFrame::DispatchPacket(char* data, int length, int port)
{
    const std::string text = data[length] == '\0' ? std::string(data, length) : "(no NUL at its length)";
    host_test::Record(this, host_test::Monitored(text, port));
}
