// The program's trace call: methods name themselves at entry and teardown points, or pass a
// printf-style format with arguments. Traces are discarded; no caller depends on them.
#pragma once

inline void DebugTrace(const char* /*format*/, ...) {}
