// Menu item texts: caption, label, mnemonic and shortcut.
#include "kit/MenuText.h"

#include <gtest/gtest.h>

namespace {

// Runs ParseMenuText over a table of item texts and compares the four parts it returns. The
// caption is what stands before the first tab, the label is the caption without its marks and with
// a doubled & as one, and the shortcut is everything after that tab, later tabs included.
TEST(MenuTextTest, MarksMnemonicsAndShortcutsAreTakenApart)
{
    struct Case {
        const char* text;
        const char* caption;
        const char* label;
        // Upper case even for a small letter: "E&xit" gives 'X'. With two marks the first counts,
        // and 0 means that no character is marked.
        char mnemonic;
        const char* shortcut;
    } cases[] = {
        {"&File", "&File", "File", 'F', ""},
        {"&Copy\tCtrl+C", "&Copy", "Copy", 'C', "Ctrl+C"},
        {"E&xit", "E&xit", "Exit", 'X', ""},
        {"Save...", "Save...", "Save...", 0, ""},
        {"&About VornMonitor...", "&About VornMonitor...", "About VornMonitor...", 'A', ""},
        {"Fish && &Chips", "Fish && &Chips", "Fish & Chips", 'C', ""},
        {"&1 All Ports", "&1 All Ports", "1 All Ports", '1', ""},
        {"Trailing&", "Trailing&", "Trailing", 0, ""},
        {"&Go\tA\tB", "&Go", "Go", 'G', "A\tB"},
        {"\tF5", "", "", 0, "F5"},
        {"", "", "", 0, ""},
        {"&first &second", "&first &second", "first second", 'F', ""},
    };
    for (const Case& c : cases) {
        kit::MenuText parsed = kit::ParseMenuText(c.text);
        EXPECT_EQ(c.caption, parsed.caption) << c.text;
        EXPECT_EQ(c.label, parsed.label) << c.text;
        EXPECT_EQ(c.mnemonic, parsed.mnemonic) << c.text;
        EXPECT_EQ(c.shortcut, parsed.shortcut) << c.text;
    }
}

}  // namespace
