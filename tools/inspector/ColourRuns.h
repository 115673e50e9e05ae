// Finding the runs of one text colour in a rich-edit control with few questions: the control
// answers, for a range of characters, whether they all share one colour and which.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace inspector {

struct ColourRun {
    long start;
    long length;
    std::uint32_t colour;  // 0x00BBGGRR

    bool operator==(const ColourRun& other) const
    {
        return start == other.start && length == other.length && colour == other.colour;
    }
};

// The colour shared by the characters from begin up to (not including) end, or none when they
// differ. Asked only for non-empty ranges within the text.
using UniformColour = std::function<std::optional<std::uint32_t>(long begin, long end)>;

// The runs of equal colour that cover the text, in order; neighbouring runs differ in colour.
// Runs tend to end with a line (CR), so each search tries the rest of the line first; the rest
// gallops and halves, O(runs × log(length)) questions at most.
std::vector<ColourRun> FindColourRuns(const std::string& text, const UniformColour& uniform);

}  // namespace inspector
