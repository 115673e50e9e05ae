// The main frame as the host link sees it: a test links this in place of the application, so
// that its two hand-over operations record what reaches them instead of building windows.
#pragma once

#include "tests/host/ReceiveScript.h"

#include <functional>
#include <vector>

class CMainFrame;

namespace host_test {

struct OwnerCalls {
    std::vector<HandOver> handOvers;
    std::vector<const CMainFrame*> callees;  // the frame each call reached
    std::function<void()> beforeEach;        // runs at each call, before it is recorded
};

OwnerCalls& RecordedOwnerCalls();

// The owner to give a socket. No main frame is built behind it: the socket reaches it through
// the two operations that RecordingOwner.cpp defines, and those touch no member.
CMainFrame* RecordingOwner();

}  // namespace host_test
