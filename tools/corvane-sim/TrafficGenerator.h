// Made-up packet-radio traffic: a few stations that call each other, send beacons and connect
// over digipeaters, on the ports of the port information.
#pragma once

#include "tools/corvane-sim/Clock.h"
#include "tools/corvane-sim/FrameSource.h"
#include "tools/corvane-sim/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane_sim {

class TrafficGenerator : public FrameSource {
public:
    // Frames go to ports 0 to portCount - 1 (port 0 alone when portCount is below 1).
    TrafficGenerator(std::uint64_t seed, int portCount, std::unique_ptr<Clock> clock);

    std::optional<Frame> Next() override;

private:
    const std::string& PickStation();
    std::vector<std::string> PickPath();
    std::string PickData();

    Random random_;
    int portCount_;
    std::unique_ptr<Clock> clock_;
    std::vector<std::string> stations_;
    std::vector<std::string> digipeaters_;
};

}  // namespace corvane_sim
