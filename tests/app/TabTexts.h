// The texts of a tab control's tabs, in order.
#pragma once

#include <string>
#include <vector>

class CTabCtrl;

namespace shell_test {

std::vector<std::string> TabTexts(const CTabCtrl& tabs);

}  // namespace shell_test
