#include "tools/corvane-sim/ClientSession.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace corvane_sim {

namespace {

constexpr ULONGLONG kMostMadeUpMicroseconds = 250000;

ULONGLONG NowMicroseconds()
{
    return GetTickCount64() * 1000;
}

}  // namespace

ClientSession::ClientSession(SOCKET client, const TrafficPlan& plan, unsigned rate, std::uint64_t entropy)
    : client_(client), plan_(plan), rate_(rate), feed_(plan.NewFeed(entropy))
{
}

void ClientSession::Run()
{
    for (;;) {
        if (!ServeRequests(MillisecondsToNextBatch()))
            break;
        if (MillisecondsToNextBatch() == 0 && !SendBatch())
            break;
    }
    // For a benchmark or test that compares what the client counted with what it was sent.
    std::printf("client gone after %llu frames\n", static_cast<unsigned long long>(framesSent_));
    std::fflush(stdout);
}

long ClientSession::MillisecondsToNextBatch() const
{
    if (!monitoring_ || feedDone_)
        return -1;
    const ULONGLONG now = NowMicroseconds();
    return now >= dueMicroseconds_ ? 0 : static_cast<long>((dueMicroseconds_ - now + 999) / 1000);
}

bool ClientSession::ServeRequests(long timeoutMs)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(client_, &readable);
    timeval limit = {timeoutMs / 1000, timeoutMs % 1000 * 1000};
    const int ready = select(0, &readable, NULL, NULL, timeoutMs < 0 ? NULL : &limit);
    if (ready == SOCKET_ERROR)
        return false;
    if (ready == 0)
        return true;
    char bytes[512];
    const int received = recv(client_, bytes, sizeof bytes, 0);
    if (received <= 0)
        return false;
    for (std::uint16_t kind : reader_.Feed(bytes, static_cast<std::size_t>(received)))
        if (!Answer(kind))
            return false;
    return true;
}

bool ClientSession::Answer(std::uint16_t kind)
{
    if (kind == KindOf('G'))
        return Send(EncodeFrame(plan_.PortInfoAnswer()));
    if (kind == KindOf('m') && !monitoring_) {
        monitoring_ = true;
        dueMicroseconds_ = NowMicroseconds();
    }
    return true;
}

bool ClientSession::SendBatch()
{
    const Batch batch = feed_->Next();
    if (batch.frames == 0) {
        feedDone_ = true;
        return true;
    }
    for (const std::string& write : batch.writes)
        if (!Send(write))
            return false;
    framesSent_ += static_cast<std::uint64_t>(batch.frames);
    // A batch that goes out late is made up for by the next ones, so the rate holds on average
    // though each wait lasts at least a whole millisecond; after a longer stall (a client that
    // does not read) no more than a quarter of a second is made up.
    if (rate_ > 0) {
        const ULONGLONG now = NowMicroseconds();
        const ULONGLONG earliest = now > kMostMadeUpMicroseconds ? now - kMostMadeUpMicroseconds : 0;
        dueMicroseconds_ = std::max(dueMicroseconds_, earliest) + batch.frames * 1000000ULL / rate_;
    }
    return true;
}

bool ClientSession::Send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const int result = send(client_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (result == SOCKET_ERROR)
            return false;
        sent += static_cast<std::size_t>(result);
    }
    return true;
}

}  // namespace corvane_sim
