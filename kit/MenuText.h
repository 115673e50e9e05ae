// The grammar of a menu item's text: "&File", "&Copy\tCtrl+C". An "&" marks the next character as
// the item's mnemonic ("&&" stands for an "&" itself); what follows the first tab is the shortcut.
#pragma once

#include <string>

namespace kit {

struct MenuText {
    std::string caption;    // before the tab, marks kept: what is drawn with its underline
    std::string label;      // the caption without its marks: "Copy"
    char mnemonic = 0;      // the marked character in upper case, 0 when none
    std::string shortcut;   // after the tab: "Ctrl+C"
};

MenuText ParseMenuText(const std::string& text);

}  // namespace kit
