// The host's port information: a port count and one description per port, separated by ";".
#pragma once

namespace portinfo {

constexpr int kMaxPorts = 100;          // ports the window table holds
constexpr int kDescriptionSize = 180;   // 179 characters and the NUL

using Descriptions = char[kMaxPorts][kDescriptionSize];

// Cuts the text in place. The count comes from the first field (decimal; no digits give 0), at
// most kMaxPorts; then as many descriptions as the count, while fields last, go into entries 0,
// 1, ... each cut to 179 characters. Entries beyond the last field read keep what they held.
// Returns the count.
int Parse(char* text, Descriptions& descriptions);

// A port's window title: the part of its description after the first ":", else all of it.
const char* TitleOf(const char* description);

}  // namespace portinfo
