#include "framework/PaneLayout.h"

#include <algorithm>

namespace fw {

std::vector<PaneSpan> LayoutPanes(int left, int right, const std::vector<int>& widths, int gap)
{
    std::vector<PaneSpan> spans(widths.size());
    int end = right;
    for (size_t i = widths.size(); i-- > 0;) {
        int start = widths[i] ? end - widths[i] : left;
        spans[i] = PaneSpan{std::max(start, left), std::max(end, left)};
        end = start - gap;
    }
    return spans;
}

}  // namespace fw
