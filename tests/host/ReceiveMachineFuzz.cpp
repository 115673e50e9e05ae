// Fuzzes the receive machine with arbitrary byte streams in arbitrary reads. The input's first
// byte gives how many read-size bytes follow (up to 32, used in turn: 0 a failed read, 1 an empty
// one, else up to seven times the value); the rest is the stream. Every pass must keep the
// machine's invariants and every hand-over within its buffers, and the whole run must hand over
// what the stream holds frame by frame.
#include "tests/host/ReceiveScript.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t planSize = std::min<std::size_t>(data[0] % 33, size - 1);
    const std::vector<std::uint8_t> plan(data + 1, data + 1 + planSize);
    const std::string stream(reinterpret_cast<const char*>(data + 1 + planSize), size - 1 - planSize);

    std::size_t next = 0;
    auto reads = [&](int asked) {
        if (plan.empty())
            return asked;
        const int value = plan[next++ % plan.size()];
        if (value == 0)
            return -1;
        return std::min(asked, value == 1 ? 0 : value * 7);
    };
    auto machine = std::make_unique<CvnReceiveMachine>();
    host_test::ScriptedRun run(*machine, stream, reads);
    run.RunToEnd();
    if (!run.Fault().empty()) {
        std::fprintf(stderr, "receive machine: %s\n", run.Fault().c_str());
        std::abort();
    }
    if (run.HandOvers() != host_test::ExpectedHandOvers(stream)) {
        std::fprintf(stderr, "receive machine: %zu hand-overs, the stream holds %zu\n",
                     run.HandOvers().size(), host_test::ExpectedHandOvers(stream).size());
        std::abort();
    }
    return 0;
}
