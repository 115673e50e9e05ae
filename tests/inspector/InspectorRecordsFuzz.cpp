// Any bytes: escaping gives one field without separators that reads back as it was, and any line
// or command line is read without a fault.
#include "tools/inspector/InspectorOutput.h"
#include "tools/inspector/InspectorRequest.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string escaped = inspector::Escape(text);
    if (escaped.find_first_of("\t\r\n") != std::string::npos || inspector::Unescape(escaped) != text)
        std::abort();
    inspector::SplitRecord(text);

    std::vector<std::string> args;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            args.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    inspector::ParseRequest(args);
    return 0;
}
