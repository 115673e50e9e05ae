// Where a status bar's panes lie along the bar: the indicators keep their widths and line up from
// the bar's end, a gap apart; a pane of width 0 (the message pane) takes what is left towards the
// bar's start. Panes that do not fit are cut at the bar's start.
#pragma once

#include <vector>

namespace fw {

struct PaneSpan {
    int left;
    int right;
    bool operator==(const PaneSpan& other) const { return left == other.left && right == other.right; }
};

std::vector<PaneSpan> LayoutPanes(int left, int right, const std::vector<int>& widths, int gap);

}  // namespace fw
