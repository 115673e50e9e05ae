#include "tools/inspector/ColourRuns.h"

namespace inspector {

namespace {

// The end of the longest range from start, up to limit, whose characters all have the colour;
// good is an end already known to be within it.
long RunEnd(long start, long good, long limit, std::uint32_t colour, const UniformColour& uniform)
{
    const auto same = [&](long end) {
        const std::optional<std::uint32_t> answer = uniform(start, end);
        return answer && *answer == colour;
    };
    long step = 1;
    long bad = limit + 1;
    while (good < limit) {
        const long probe = good + step > limit ? limit : good + step;
        if (!same(probe)) {
            bad = probe;
            break;
        }
        good = probe;
        step *= 2;
    }
    while (good < limit && bad - good > 1) {
        const long middle = good + (bad - good) / 2;
        if (same(middle))
            good = middle;
        else
            bad = middle;
    }
    return good;
}

}  // namespace

std::vector<ColourRun> FindColourRuns(const std::string& text, const UniformColour& uniform)
{
    const long length = static_cast<long>(text.size());
    std::vector<ColourRun> runs;
    long start = 0;
    while (start < length) {
        const std::uint32_t colour = uniform(start, start + 1).value_or(0);
        long end = start + 1;
        const size_t lineBreak = text.find('\r', start);
        const long lineEnd = lineBreak == std::string::npos ? length : static_cast<long>(lineBreak) + 1;
        if (lineEnd > end) {
            const std::optional<std::uint32_t> line = uniform(start, lineEnd);
            end = line && *line == colour ? lineEnd : RunEnd(start, end, lineEnd, colour, uniform);
        }
        if (end == lineEnd)
            end = RunEnd(start, end, length, colour, uniform);
        if (!runs.empty() && runs.back().colour == colour)
            runs.back().length += end - start;
        else
            runs.push_back({start, end - start, colour});
        start = end;
    }
    return runs;
}

}  // namespace inspector
