/*
 * Maps the sort state to the next click's step and to the header's arrow.
 */
#include "heard/SortCycle.h"

namespace heard {

SortStep NextSortStep(int state, int clickedColumn)
{
    switch (state) {
    case kAscending:
        return {kDescending, clickedColumn};
    case kDescending:
        // The clicked column is ignored here; the reset always goes to first hearing.
        return {kUnsorted, kFirstHeardColumn};
    default:
        return {kAscending, clickedColumn};
    }
}

ArrowImage ArrowFor(int state)
{
    switch (state) {
    case kAscending:
        return kArrowDown;
    case kDescending:
        return kArrowUp;
    default:
        return kNoArrow;
    }
}

}  // namespace heard
