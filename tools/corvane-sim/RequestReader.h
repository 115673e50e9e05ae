// Cuts the bytes that a client sends into its requests: 36-byte headers, each followed by as many
// data bytes as it says, which are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane_sim {

class RequestReader {
public:
    // The kinds (bytes 4 and 5) of the requests that these bytes complete, in order.
    std::vector<std::uint16_t> Feed(const char* bytes, std::size_t length);

private:
    std::string header_;
    std::uint64_t dataLeft_ = 0;
};

}  // namespace corvane_sim
