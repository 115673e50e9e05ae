// Arithmetic of the splash window: the month and day that the minor version number's digits
// give, and the centring on the screen. Plain functions, no Windows types.
#pragma once

namespace splash_layout {

struct MonthDay {
    int month;
    int day;
};

// Three digits give the month from the first and the day from the next two (310: 10 March);
// otherwise the first two give the month and the next two the day (1231: 31 December), and
// digits from the fifth on are ignored. Each part is read as atoi reads it.
MonthDay DateDigits(int versionMinor);

// Where a window of that extent starts so that it is centred on the screen; each half truncates
// before the subtraction.
int CentredStart(int screenExtent, int windowExtent);

}  // namespace splash_layout
