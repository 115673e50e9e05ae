// The heard list's 32-bit counters: sums that wrap around instead of overflowing, and an order
// that holds across the whole range.
#pragma once

#include <cstdint>

namespace heard {

inline std::int32_t AddWrapping(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// -1, 0 or 1 as a is below, equal to or above b.
inline int CompareNumbers(std::int32_t a, std::int32_t b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace heard
