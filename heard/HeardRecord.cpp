/*
 * Builds a station's record from one parsed frame and folds later frames into it, with counters
 * that wrap around.
 */
#include "heard/HeardRecord.h"

#include <cstring>

#include "heard/Counters.h"

HeardRecord::HeardRecord(const heard::HeaderFields& frame, const SYSTEMTIME& now)
    : port(frame.port), firstHeard(now), lastHeard(), packets(1), bytes(frame.bytes)
{
    if (frame.hasTime) {
        firstHeard.wHour = frame.hour;
        firstHeard.wMinute = frame.minute;
        firstHeard.wSecond = frame.second;
    }
    // Copied only once the stamp has replaced the clock's time, so a new record's two hearings
    // agree.
    lastHeard = firstHeard;
    std::memcpy(call, frame.call, sizeof call);
    std::memcpy(dest, frame.dest, sizeof dest);
    std::memcpy(digi, frame.digi, sizeof digi);
}

void HeardRecord::Merge(const HeardRecord& later)
{
    bytes = heard::AddWrapping(bytes, later.bytes);
    packets = heard::AddWrapping(packets, 1);
    std::memcpy(digi, later.digi, sizeof digi);
    lastHeard = later.lastHeard;
}
