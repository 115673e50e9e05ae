#include "tests/app/TabTexts.h"

#include "framework/Controls.h"

namespace shell_test {

std::vector<std::string> TabTexts(const CTabCtrl& tabs)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        char text[512] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        tabs.GetItem(i, &item);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace shell_test
