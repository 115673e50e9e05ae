// The heard list's sort cycle: each click on a column title moves the whole list from unsorted to
// ascending by that column, then to descending by the column clicked next, then back to the
// order of first hearing.
#pragma once

namespace heard {

enum SortState { kUnsorted = 0, kDescending = 1, kAscending = 2 };

// "First Heard": the order a reset click returns to.
constexpr int kFirstHeardColumn = 3;

// Images of the arrows in the list's header.
enum ArrowImage { kNoArrow = -1, kArrowUp = 0, kArrowDown = 1 };

struct SortStep {
    int state;
    int column;
};

// The state and sort column after a click on `clickedColumn` in `state`.
SortStep NextSortStep(int state, int clickedColumn);

// The arrow that the sorted column's title shows in the state.
ArrowImage ArrowFor(int state);

}  // namespace heard
