/*
 * Splits an item's text at its first tab, then strips the marks from the caption in one pass.
 */
#include "kit/MenuText.h"

#include <cctype>

namespace kit {

MenuText ParseMenuText(const std::string& text)
{
    MenuText parsed;
    std::size_t tab = text.find('\t');
    parsed.caption = text.substr(0, tab);
    if (tab != std::string::npos)
        parsed.shortcut = text.substr(tab + 1);
    const std::string& caption = parsed.caption;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            parsed.label += caption[i];
            continue;
        }
        // Steps past the mark, so "&&" leaves one "&" and a lone "&" at the end is dropped.
        if (++i >= caption.size())
            break;
        parsed.label += caption[i];
        // The first marked character wins: "&Save &As" gives label "Save As" and mnemonic 'S'.
        if (caption[i] != '&' && !parsed.mnemonic)
            parsed.mnemonic = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i])));
    }
    return parsed;
}

}  // namespace kit
