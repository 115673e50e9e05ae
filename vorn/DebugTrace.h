// The program's trace: methods name themselves at entry and teardown points, or pass a
// printf-style format with arguments. In a Debug build each trace goes to the debugger's output
// as one line; in a Release build the calls compile to nothing. No caller depends on them.
#pragma once

#ifdef NDEBUG
inline void DebugTrace(const char* /*format*/, ...) {}
#else
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif
