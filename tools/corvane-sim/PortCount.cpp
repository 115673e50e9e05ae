#include "tools/corvane-sim/PortCount.h"

#include <cstdint>

namespace corvane_sim {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int PortCount(const std::string& portInformation)
{
    std::size_t at = portInformation.find_first_not_of(';');
    while (at < portInformation.size() && IsWhiteSpace(portInformation[at]))
        ++at;
    bool negative = false;
    if (at < portInformation.size() && (portInformation[at] == '+' || portInformation[at] == '-'))
        negative = portInformation[at++] == '-';
    std::uint32_t value = 0;
    for (; at < portInformation.size() && portInformation[at] >= '0' && portInformation[at] <= '9'; ++at)
        value = value * 10 + static_cast<std::uint32_t>(portInformation[at] - '0');
    return static_cast<int>(negative ? 0u - value : value);
}

}  // namespace corvane_sim
