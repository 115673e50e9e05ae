// Fuzzes the monitor's text work on whole frames: line ends, the header cut, the piece colours.
#include "monitor/MonitorText.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t kMaxFrame = 3000;
    if (size > kMaxFrame)
        return 0;
    // The first byte, when there is one, says how much of the input is also the own call.
    const std::size_t ownLength = size ? data[0] % 12 : 0;
    char ownCall[16] = "";
    std::memcpy(ownCall, data, ownLength < size ? ownLength : size);

    char frame[kMaxFrame + 1];
    std::memcpy(frame, data, size);
    frame[size] = '\0';
    const std::size_t before = std::strlen(frame);
    const int n = monitor::FixLineEnds(frame);
    if (n < 0 || static_cast<std::size_t>(n) > before || std::strlen(frame) != static_cast<std::size_t>(n) ||
        std::memchr(frame, '\r', static_cast<std::size_t>(n)))
        std::abort();
    if (n == 0)
        return 0;

    char header[monitor::kHeaderPieceSize];
    const char* piece = monitor::CutHeader(frame, header);
    const std::size_t headerLength = std::strlen(header);
    if (headerLength < 1 || headerLength > monitor::kMaxHeaderLine + 1 || header[headerLength - 1] != '\n')
        std::abort();
    if (piece && (piece < frame || piece > frame + n))
        std::abort();
    monitor::ChoosePieceColour(header, ownCall);
    if (piece)
        monitor::ChoosePieceColour(piece, ownCall);
    return 0;
}
