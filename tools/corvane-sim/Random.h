// The stand-in host's own random numbers: a small xorshift generator, so that a seed gives the same
// traffic on every platform and compiler.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane_sim {

class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    // A number from 0 to n - 1; n must be above 0.
    std::uint32_t Below(std::uint32_t n);
    // A number from low to high, both included.
    int Between(int low, int high);
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

    template <typename T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(static_cast<std::uint32_t>(N))];
    }

private:
    std::uint64_t state_;
};

// A seed for an independent stream of numbers, derived from one seed.
std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t stream);

}  // namespace corvane_sim
