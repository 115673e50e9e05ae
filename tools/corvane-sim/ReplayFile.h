// A file of frames to send in place of made-up ones. One frame per line:
//   KIND PORT TEXT
// KIND is one character (the kind letter, bytes 5 to 7 zero) or 0x and one to eight hex digits
// (bytes 4 to 7 as a little-endian number); PORT is a decimal number, sign allowed; TEXT is the
// rest of the line after the one blank behind PORT, with the escapes \r (CR), \n (LF), \t, \\ and
// \xHH (any byte). Blank lines and lines that start with "#" are skipped; a CR at the end of a line
// (a file with CR LF line ends) is not part of the text. See README.md.
#pragma once

#include "tools/corvane-sim/Frame.h"
#include "tools/corvane-sim/FrameSource.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane_sim {

struct ReplayParse {
    std::vector<Frame> frames;
    std::string error;  // empty when every line was read; else names the line at fault
};

ReplayParse ParseReplay(const std::string& content);
ReplayParse ReadReplayFile(const std::string& path);

// Hands out the frames of a replay file once, in order.
class ReplayFrames : public FrameSource {
public:
    explicit ReplayFrames(std::shared_ptr<const std::vector<Frame>> frames);
    std::optional<Frame> Next() override;

private:
    std::shared_ptr<const std::vector<Frame>> frames_;
    std::size_t next_ = 0;
};

}  // namespace corvane_sim
