// One station of the heard list: where and when it was heard, to whom it sent and over which
// digipeater, how many frames and how many bytes.
#pragma once

#include <windows.h>

#include "heard/HeaderGrammar.h"

struct HeardRecord {
    // The record of a station's first frame, counted at the local time `now`: the date from the
    // clock, the time of day from the frame's stamp when it has a valid one.
    HeardRecord(const heard::HeaderFields& frame, const SYSTEMTIME& now);

    // Counts a later frame of the same station; port, destination and first hearing stay.
    void Merge(const HeardRecord& later);

    int port;
    SYSTEMTIME firstHeard;
    SYSTEMTIME lastHeard;
    char call[heard::HeaderFields::kCallSize];
    char dest[heard::HeaderFields::kCallSize];
    int packets;
    int bytes;
    char digi[heard::HeaderFields::kDigiSize];
};
