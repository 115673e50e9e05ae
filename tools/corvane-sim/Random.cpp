#include "tools/corvane-sim/Random.h"

namespace corvane_sim {

namespace {

// Spreads the bits of a seed, so that neighbouring seeds start far apart and no state is zero.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) : state_(Mix(seed))
{
    if (state_ == 0)
        state_ = 1;
}

std::uint64_t Random::Next()
{
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
}

std::uint32_t Random::Below(std::uint32_t n)
{
    return static_cast<std::uint32_t>((Next() >> 32) % n);
}

int Random::Between(int low, int high)
{
    return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
}

std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t stream)
{
    return Mix(seed ^ Mix(stream));
}

}  // namespace corvane_sim
