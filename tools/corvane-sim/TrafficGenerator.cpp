#include "tools/corvane-sim/TrafficGenerator.h"

#include "tools/corvane-sim/CallSigns.h"
#include "tools/corvane-sim/MonitorText.h"

#include <algorithm>

namespace corvane_sim {

namespace {

// Kinds by how often they come: three in ten 'I', three 'U', two 'S', one 'T', one of the kinds
// that a client drops.
const char kKindMix[] = {'I', 'I', 'I', 'U', 'U', 'U', 'S', 'S', 'T', '?'};
const char kDroppedKinds[] = {'H', 'K', 'C'};
const char* const kSupervisory[] = {"RR", "RNR", "REJ"};
const char* const kLinkControl[] = {"SABM P", "UA F", "DISC P", "DM F"};
const char* const kBeaconDestinations[] = {"CQ", "ID", "BEACON", "APRS", "MAIL", "NODES"};

// Data lines; "{call}" stands for a station's call, "{n}" for a small number.
const char* const kPhrases[] = {
    "hello world!",
    "CQ CQ CQ de {call} pse k",
    "{call} de {call} gm es tnx fer the call",
    "=4903.50N/07201.75W-PHG2360 digi {call}",
    "Node {call} up since {n} days",
    "73 de {call}",
    "test test test",
    "QRV on 144.800 and 433.500",
    "rr ok, qsl via bureau",
    "Mailbox {call} ready, {n} messages",
    "{call}> ",
    "WX: 12.5C 1013hPa wind {n} km/h",
};

// Replaces each placeholder in the text with a value of its own.
template <typename MakeValue>
std::string Fill(std::string text, const std::string& placeholder, MakeValue makeValue)
{
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        const std::string value = makeValue();
        text.replace(at, placeholder.size(), value);
        at += value.size();
    }
    return text;
}

std::string Sequence(Random& random, const char* letter)
{
    return std::string(letter) + std::to_string(random.Below(8));
}

}  // namespace

TrafficGenerator::TrafficGenerator(std::uint64_t seed, int portCount, std::unique_ptr<Clock> clock)
    : random_(seed), portCount_(std::max(portCount, 1)), clock_(std::move(clock))
{
    const int stations = random_.Between(8, 16);
    for (int i = 0; i < stations; ++i)
        stations_.push_back(RandomStation(random_));
    const int digipeaters = random_.Between(3, 6);
    for (int i = 0; i < digipeaters; ++i)
        digipeaters_.push_back(RandomStation(random_));
}

std::optional<Frame> TrafficGenerator::Next()
{
    Frame frame;
    frame.port = static_cast<std::int32_t>(random_.Below(static_cast<std::uint32_t>(portCount_)));
    MonitorHeader header;
    header.port = frame.port;
    header.from = PickStation();
    header.via = PickPath();
    header.time = clock_->Now();
    std::string data;
    bool beacon = false;  // sent to a group call rather than to a connected station
    char kind = random_.Pick(kKindMix);
    if (kind == '?')
        kind = random_.Pick(kDroppedKinds);
    if (kind == 'S') {
        header.description = std::string(random_.Pick(kSupervisory)) + " " + Sequence(random_, "R");
    } else if (kind == 'I') {
        header.description = Sequence(random_, "I R") + " " + Sequence(random_, "S") + " pid=F0";
        data = PickData();
    } else if (random_.OneIn(4)) {
        header.description = random_.Pick(kLinkControl);
    } else {
        header.description = "UI pid=F0";
        data = PickData();
        beacon = random_.OneIn(2);
    }
    header.to = beacon ? random_.Pick(kBeaconDestinations) : PickStation();
    if (header.to == header.from)
        header.to = "CQ";
    frame.kind = KindOf(kind);
    frame.text = MonitorText(header, data);
    return frame;
}

const std::string& TrafficGenerator::PickStation()
{
    return stations_[random_.Below(static_cast<std::uint32_t>(stations_.size()))];
}

// None, one, two or three different digipeaters; those that have repeated the frame carry a star.
std::vector<std::string> TrafficGenerator::PickPath()
{
    std::vector<std::string> path;
    const int length = random_.Between(0, 3);
    const int repeated = random_.Between(0, length);
    const std::size_t first = random_.Below(static_cast<std::uint32_t>(digipeaters_.size()));
    for (int i = 0; i < length; ++i)
        path.push_back(digipeaters_[(first + i) % digipeaters_.size()] + (i < repeated ? "*" : ""));
    return path;
}

std::string TrafficGenerator::PickData()
{
    std::string data;
    const int lines = random_.OneIn(3) ? random_.Between(2, 3) : 1;
    for (int i = 0; i < lines; ++i) {
        std::string line = Fill(random_.Pick(kPhrases), "{call}", [this] { return PickStation(); });
        line = Fill(line, "{n}", [this] { return std::to_string(random_.Between(1, 99)); });
        data += (i == 0 ? "" : "\r") + line;
    }
    return data;
}

}  // namespace corvane_sim
