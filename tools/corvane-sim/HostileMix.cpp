#include "tools/corvane-sim/HostileMix.h"

#include "tools/corvane-sim/HostileTexts.h"

#include <climits>
#include <iterator>

namespace corvane_sim {

namespace {

enum Malformation {
    kUnknownKind,
    kKindByte5,
    kStrayKindBytes,
    kPortTooHigh,
    kPortNegative,
    kEmptyText,
    kOversizedText,
    kBrokenGrammar,
    kOddValues,
    kMalformationCount
};

const char kMonitoredKinds[] = {'I', 'S', 'T', 'U'};
const unsigned char kUnknownKinds[] = {'H', 'A', 'X', 'g', 'i', 'm', 0x00, 0x7F, 0xFF};
const std::int32_t kHighPorts[] = {250, 251, 255, 1000, 65536, INT_MAX};
const std::int32_t kNegativePorts[] = {-1, -2, -100, INT_MIN};
const std::size_t kOversizes[] = {2501, 2999, 3000, 3001, 3500, 4096, 6000};
constexpr int kLastHeaderOffset = 35;

}  // namespace

HostileMix::HostileMix(std::unique_ptr<FrameSource> inner, std::uint64_t seed)
    : inner_(std::move(inner)), random_(seed)
{
}

std::optional<Frame> HostileMix::Next()
{
    std::optional<Frame> frame = inner_->Next();
    if (!frame)
        return frame;
    if (random_.OneIn(2))
        Malform(*frame);
    if (frames_++ % 2 == 1)
        CutHeader(*frame);
    return frame;
}

void HostileMix::Malform(Frame& frame)
{
    switch (malformations_++ % kMalformationCount) {
    case kUnknownKind: frame.kind = random_.Pick(kUnknownKinds); break;
    case kKindByte5: frame.kind = KindOf(random_.Pick(kMonitoredKinds)) | random_.Between(1, 255) << 8; break;
    case kStrayKindBytes:
        frame.kind = KindOf(random_.Pick(kMonitoredKinds)) | static_cast<std::uint32_t>(random_.Between(1, 0xFFFF)) << 16;
        break;
    case kPortTooHigh: frame.port = random_.Pick(kHighPorts); break;
    case kPortNegative: frame.port = random_.Pick(kNegativePorts); break;
    case kEmptyText: frame.text.clear(); break;
    case kOversizedText: frame.text = SizedText(frame.text, kOversizes[sizes_++ % std::size(kOversizes)]); break;
    case kBrokenGrammar:
        frame.text = BrokenGrammarText(brokenTexts_++ % kBrokenGrammarVariants, frame.text, random_);
        break;
    default: frame.text = OddValueText(oddTexts_++ % kOddValueVariants, frame.text, random_); break;
    }
}

void HostileMix::CutHeader(Frame& frame)
{
    frame.cutInHeader = nextHeaderCut_;
    nextHeaderCut_ = nextHeaderCut_ % kLastHeaderOffset + 1;
}

}  // namespace corvane_sim
