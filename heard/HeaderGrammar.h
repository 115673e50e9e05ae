// The header line of a monitored frame, as the heard list reads it: port, source, destination,
// the last used digipeater, the length after "Len=" and the time stamp.
#pragma once

#include <cstdint>

namespace heard {

// Fields of one monitored frame's header line. Every text is NUL-terminated within its array;
// a longer token is cut to fit.
struct HeaderFields {
    enum { kCallSize = 10, kDigiSize = 12 };

    std::int32_t port = 0;
    char call[kCallSize] = {};
    char dest[kCallSize] = {};
    char digi[kDigiSize] = {};   // "Direct", or the last digipeater marked with "*", star included
    std::int32_t bytes = 0;
    // The stamp's time of day; hasTime is false when the stamp is too short or gives an
    // impossible time, and the frame then counts with the local clock's time.
    bool hasTime = false;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
};

// Frames longer than this are not parsed.
constexpr int kMaxFrameLength = 3000;

// Reads the header line of a frame of `length` bytes (the text ends at its first NUL byte, if
// any, within them). False when the frame is too long, or its text fails the grammar: then the
// frame is not counted and `fields` must not be used.
bool ParseMonitoredFrame(const char* data, int length, HeaderFields& fields);

}  // namespace heard
