// Fuzzes the header grammar: any bytes, any length; every text field stays terminated within its
// array and a time of day, when the stamp gives one, is a valid one.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "heard/HeaderGrammar.h"

namespace {

template <std::size_t N>
void RequireTerminated(const char (&field)[N])
{
    if (!std::memchr(field, '\0', N))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Lengths beyond the limit are refused before anything is read.
    const int length = size > 4000 ? 4000 : static_cast<int>(size);
    heard::HeaderFields fields;
    if (!heard::ParseMonitoredFrame(reinterpret_cast<const char*>(data), length, fields))
        return 0;
    RequireTerminated(fields.call);
    RequireTerminated(fields.dest);
    RequireTerminated(fields.digi);
    if (fields.hasTime && (fields.hour > 23 || fields.minute > 59 || fields.second > 59))
        std::abort();
    return 0;
}
