// Where the time stamps of the monitored frames come from.
#pragma once

#include "tools/corvane-sim/Random.h"

#include <string>

namespace corvane_sim {

struct TimeOfDay {
    int hour;
    int minute;
    int second;
};

// "hh:mm:ss"
std::string FormatTimeOfDay(const TimeOfDay& time);

class Clock {
public:
    virtual ~Clock() = default;
    // The time of day for the next frame.
    virtual TimeOfDay Now() = 0;
};

// The local time of day, as a host would stamp its frames.
class LocalClock : public Clock {
public:
    TimeOfDay Now() override;
};

// A time of day that starts at a fixed moment and moves on by one to four seconds per frame, so a
// seeded run gives the same stamps every time.
class SteppingClock : public Clock {
public:
    SteppingClock(const TimeOfDay& start, std::uint64_t seed);
    TimeOfDay Now() override;

private:
    int secondOfDay_;
    Random random_;
};

}  // namespace corvane_sim
