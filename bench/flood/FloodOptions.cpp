#include "bench/flood/FloodOptions.h"

#include <cstdlib>
#include <sstream>

namespace flood {

std::vector<unsigned> NumberList(const char* text)
{
    std::vector<unsigned> numbers;
    std::istringstream list(text);
    for (std::string number; std::getline(list, number, ',');)
        numbers.push_back(static_cast<unsigned>(std::atoi(number.c_str())));
    return numbers;
}

std::string PortsText(unsigned ports)
{
    std::string text = std::to_string(ports);
    for (unsigned port = 1; port <= ports; ++port)
        text += ";" + std::to_string(port) + ":p" + std::to_string(port);
    return text;
}

}  // namespace flood
