// corvane-sim: a stand-in Corvane host for trying and testing VornMonitor.
#include "tools/corvane-sim/Options.h"
#include "tools/corvane-sim/ReplayFile.h"
#include "tools/corvane-sim/SimServer.h"
#include "tools/corvane-sim/TrafficPlan.h"

#include <winsock2.h>

#include <cstdio>

using namespace corvane_sim;

int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvane-sim: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    ReplayParse replay;
    if (!options.replay.empty()) {
        replay = ReadReplayFile(options.replay);
        if (!replay.error.empty()) {
            std::fprintf(stderr, "corvane-sim: %s\n", replay.error.c_str());
            return 2;
        }
    }
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        std::fputs("corvane-sim: Windows Sockets did not start\n", stderr);
        return 1;
    }
    const TrafficPlan plan(options, std::move(replay.frames));
    SimServer server(plan, options.rate);
    std::string error = server.Listen(options.bind, options.port);
    if (error.empty())
        error = server.Run();
    std::fprintf(stderr, "corvane-sim: %s\n", error.c_str());
    return 1;
}
