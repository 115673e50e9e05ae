// Monitored frames and what the heard list must read from their header lines: one table for the
// grammar on its own and for the heard-list window that counts the frames.
#pragma once

#include <string>
#include <vector>

namespace heard_test {

struct GrammarCase {
    const char* name;
    std::string text;
    bool counted;
    // What a counted frame gives; a time of -1 stands for the local clock's time of day.
    int port = 0;
    const char* call = "";
    const char* dest = "";
    const char* digi = "";
    int bytes = 0;
    int hour = -1, minute = -1, second = -1;
};

const std::vector<GrammarCase>& GrammarCases();

// The case's name as a test name: letters and digits, the rest "_".
std::string TestName(const GrammarCase& grammarCase);

// A counted frame of exactly `length` bytes: a header line and data to fill it.
std::string FrameOfLength(int length);

}  // namespace heard_test
