// The inspector's output: one record a line, fields separated by tabs.
#pragma once

#include <string>
#include <vector>

namespace inspector {

// The text with CR, LF, tab and backslash written as \r, \n, \t and \\, and other control
// characters as \xHH, so that a field never holds a separator.
std::string Escape(const std::string& text);

// The inverse of Escape; an unknown or cut escape is taken as it stands.
std::string Unescape(const std::string& text);

// The fields, each escaped, joined by tabs and ended by a line feed.
std::string Record(const std::vector<std::string>& fields);

// The escaped fields of one record line (without its line feed), unescaped.
std::vector<std::string> SplitRecord(const std::string& line);

}  // namespace inspector
