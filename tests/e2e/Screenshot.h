// A picture of the whole screen, saved for people to look at after a test.
#pragma once

#include <string>

namespace e2e {

// Saves the screen as a BMP file; false when it could not.
bool SaveScreenshot(const std::string& path);

}  // namespace e2e
