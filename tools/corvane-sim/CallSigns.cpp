#include "tools/corvane-sim/CallSigns.h"

namespace corvane_sim {

namespace {

char RandomLetter(Random& random)
{
    return static_cast<char>('A' + random.Below(26));
}

}  // namespace

std::string RandomCall(Random& random)
{
    std::string call(1, RandomLetter(random));
    if (!random.OneIn(3))
        call += RandomLetter(random);
    call += static_cast<char>('0' + random.Below(10));
    const int suffix = random.Between(1, 3);
    for (int i = 0; i < suffix; ++i)
        call += RandomLetter(random);
    return call;
}

std::string RandomStation(Random& random)
{
    std::string call = RandomCall(random);
    if (random.Below(5) < 2)
        call += "-" + std::to_string(random.Between(1, 15));
    return call;
}

}  // namespace corvane_sim
