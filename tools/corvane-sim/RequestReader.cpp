#include "tools/corvane-sim/RequestReader.h"

#include "tools/corvane-sim/Frame.h"

#include <algorithm>

namespace corvane_sim {

std::vector<std::uint16_t> RequestReader::Feed(const char* bytes, std::size_t length)
{
    std::vector<std::uint16_t> kinds;
    std::size_t at = 0;
    while (at < length) {
        if (dataLeft_ > 0) {
            const std::size_t skip = dataLeft_ < length - at ? static_cast<std::size_t>(dataLeft_) : length - at;
            dataLeft_ -= skip;
            at += skip;
            continue;
        }
        const std::size_t take = std::min(kHeaderSize - header_.size(), length - at);
        header_.append(bytes + at, take);
        at += take;
        if (header_.size() == kHeaderSize) {
            const HeaderFields fields = DecodeHeader(reinterpret_cast<const unsigned char*>(header_.data()));
            kinds.push_back(fields.kind);
            dataLeft_ = fields.dataLen;
            header_.clear();
        }
    }
    return kinds;
}

}  // namespace corvane_sim
