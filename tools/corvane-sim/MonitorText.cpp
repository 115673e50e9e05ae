#include "tools/corvane-sim/MonitorText.h"

#include <cstdio>

namespace corvane_sim {

std::string PortLabel(int port)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2d", port + 1);
    return text;
}

std::string MonitorText(const MonitorHeader& header, const std::string& data)
{
    std::string text = PortLabel(header.port) + ":Fm " + header.from + " To " + header.to;
    for (std::size_t i = 0; i < header.via.size(); ++i)
        text += (i == 0 ? " Via " : ",") + header.via[i];
    text += " <" + header.description + " Len=" + std::to_string(data.size()) + " >[" +
            FormatTimeOfDay(header.time) + "]\r";
    if (!data.empty())
        text += data + "\r";
    return text;
}

}  // namespace corvane_sim
