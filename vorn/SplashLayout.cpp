#include "vorn/SplashLayout.h"

#include <cstdlib>
#include <string>

namespace splash_layout {

namespace {

// The number in digits[first, first + count), cut to the text's end.
int NumberAt(const std::string& digits, std::size_t first, std::size_t count)
{
    return first < digits.size() ? std::atoi(digits.substr(first, count).c_str()) : 0;
}

}  // namespace

MonthDay DateDigits(int versionMinor)
{
    const std::string digits = std::to_string(versionMinor);
    if (digits.size() == 3)
        return {NumberAt(digits, 0, 1), NumberAt(digits, 1, 2)};
    return {NumberAt(digits, 0, 2), NumberAt(digits, 2, 2)};
}

int CentredStart(int screenExtent, int windowExtent)
{
    return screenExtent / 2 - windowExtent / 2;
}

}  // namespace splash_layout
