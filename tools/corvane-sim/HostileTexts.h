// Frame texts that a client must survive, made from a well-formed monitored-frame text. A text
// whose parts cannot be found (a replayed text of another shape) comes back as it was.
#pragma once

#include "tools/corvane-sim/Random.h"

#include <cstddef>
#include <string>

namespace corvane_sim {

// Texts that break the header grammar: no "Len=", no ":", a line that ends after the source call, a
// line that ends before the ">" of the description, "Via" with no "<" anywhere, separators only,
// bytes of every value but ":".
constexpr int kBrokenGrammarVariants = 7;
std::string BrokenGrammarText(int variant, const std::string& wellFormed, Random& random);

// Texts that follow the grammar with values past what a client keeps or expects: calls longer
// than 9 characters, a time of day of 25:61:99, a stamp of five characters, a length beyond 32
// bits, a negative length, "VIA" in capitals, LF and CR LF line ends, odd port numbers.
constexpr int kOddValueVariants = 10;
std::string OddValueText(int variant, const std::string& wellFormed, Random& random);

// The text cut to, or filled with data lines up to, exactly size bytes.
std::string SizedText(const std::string& wellFormed, std::size_t size);

}  // namespace corvane_sim
