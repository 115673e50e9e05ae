#include "tools/corvane-sim/Clock.h"

#include <cstdio>
#include <ctime>

namespace corvane_sim {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

std::string FormatTimeOfDay(const TimeOfDay& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

TimeOfDay LocalClock::Now()
{
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr)
        return TimeOfDay{0, 0, 0};
    return TimeOfDay{local->tm_hour, local->tm_min, local->tm_sec};
}

SteppingClock::SteppingClock(const TimeOfDay& start, std::uint64_t seed)
    : secondOfDay_(start.hour * 3600 + start.minute * 60 + start.second), random_(seed)
{
}

TimeOfDay SteppingClock::Now()
{
    const TimeOfDay now{secondOfDay_ / 3600, secondOfDay_ / 60 % 60, secondOfDay_ % 60};
    secondOfDay_ = (secondOfDay_ + random_.Between(1, 4)) % kSecondsPerDay;
    return now;
}

}  // namespace corvane_sim
