// The system's save, print, font and colour dialogs, answered by pressing their buttons.
#include "framework/CommonDialogs.h"
#include "framework/Gdi.h"
#include "framework/String.h"

#include "tests/support/DialogAnswerer.h"
#include "tests/support/TempFiles.h"

#include <gtest/gtest.h>

#include <winspool.h>

#include <cstring>
#include <string>
#include <thread>

using testing_support::DialogAnswerer;

namespace {

// Opens the real system dialogs through their wrapper classes and checks what the wrappers hand
// back. DoModal blocks the test's thread until its dialog closes, so a DialogAnswerer must exist
// beforehand; it takes the buttons to press, in the order in which the dialogs appear, and keeps a
// record in Answered. The results are read from the dialog object after DoModal returns. The save
// tests share one base path, whose variants are deleted before and after each test so that a
// leftover file cannot raise the replace question.
class SaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = testing_support::TempPath("vorn-save-test");
        Remove();
    }
    void TearDown() override { Remove(); }
    void Remove()
    {
        // The bare name and both extensions used by the tests. Deleting a file that is not there
        // merely fails, and the result is ignored.
        for (const char* ext : {"", ".rtf", ".txt"})
            DeleteFileA((base_ + ext).c_str());
    }
    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string base_;
};

TEST_F(SaveDialogTest, NameWithoutExtensionGetsTheDefaultOne)
{
    for (const char* ext : {"rtf", "txt"}) {
        CFileDialog dialog(FALSE, ext, base_.c_str());
        DialogAnswerer answerer({IDOK});
        ASSERT_EQ(IDOK, dialog.DoModal()) << ext;
        EXPECT_STREQ((base_ + "." + ext).c_str(), dialog.GetPathName());
    }
}

TEST_F(SaveDialogTest, NameWithAnExtensionKeepsIt)
{
    CFileDialog dialog(FALSE, "rtf", (base_ + ".txt").c_str());
    DialogAnswerer answerer({IDOK});
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ((base_ + ".txt").c_str(), dialog.GetPathName());
}

TEST_F(SaveDialogTest, ReplacingAnExistingFileAsksFirst)
{
    const std::string existing = base_ + ".rtf";
    // Closed at once, since the file only has to exist.
    CloseHandle(CreateFileA(existing.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
    {
        CFileDialog dialog(FALSE, "rtf", base_.c_str());
        // OK answers the save dialog and Yes the question that it raises, so entry 1 of the record
        // is the question.
        DialogAnswerer answerer({IDOK, IDYES});
        ASSERT_EQ(IDOK, dialog.DoModal());
        ASSERT_EQ(2u, answerer.Answered().size());
        EXPECT_NE(std::string::npos, answerer.Answered()[1].text.find("already exists"))
            << answerer.Answered()[1].text;
    }
    {
        // No leaves the save dialog open; a second person then cancels it.
        CFileDialog dialog(FALSE, "rtf", base_.c_str());
        DialogAnswerer answerer({IDOK, IDNO});
        // Needs its own thread, as DoModal holds this one. It waits for both earlier answers, so
        // that Cancel cannot hit the first showing of the save dialog or the question.
        std::thread canceller([&] {
            const ULONGLONG deadline = GetTickCount64() + 20000;
            while (answerer.Answered().size() < 2 && GetTickCount64() < deadline)
                Sleep(20);
            DialogAnswerer second({IDCANCEL});
            // The second answerer has to stay alive until it has pressed its button. Both loops
            // share one deadline of 20 seconds.
            while (second.Answered().empty() && GetTickCount64() < deadline)
                Sleep(20);
        });
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        // The thread uses answerer by reference, so it must finish before that goes out of scope.
        canceller.join();
        EXPECT_EQ(2u, answerer.Answered().size());
    }
}

TEST_F(SaveDialogTest, CancelChoosesNothing)
{
    CFileDialog dialog(FALSE, "rtf", base_.c_str());
    DialogAnswerer answerer({IDCANCEL});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_FALSE(Exists(base_ + ".rtf"));
}

bool HasPrinter()
{
    DWORD needed = 0, count = 0;
    // With no buffer the call only reports the size it would need; more than zero bytes means that
    // there is a printer to list.
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, NULL, 2, NULL, 0, &needed, &count);
    return needed > 0;
}

constexpr DWORD kMonitorPrintFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;

TEST(PrintDialogTest, OkHandsBackAContextOfThePrinter)
{
    if (!HasPrinter())
        GTEST_SKIP() << "no printer in this prefix";
    CPrintDialog dialog(FALSE, kMonitorPrintFlags);
    DialogAnswerer answerer({IDOK});
    ASSERT_EQ(IDOK, dialog.DoModal());
    ASSERT_NE(nullptr, dialog.GetPrinterDC());
    CDC dc;
    // The context from the dialog belongs to the caller; DeleteDC below releases it.
    dc.Attach(dialog.GetPrinterDC());
    // Tells a printer's context from one of the screen.
    EXPECT_EQ(DT_RASPRINTER, dc.GetDeviceCaps(TECHNOLOGY));
    EXPECT_GT(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_GT(dc.GetDeviceCaps(VERTRES), 0);
    EXPECT_TRUE(dc.DeleteDC());
}

TEST(PrintDialogTest, CancelHandsBackNoContext)
{
    if (!HasPrinter())
        GTEST_SKIP() << "no printer in this prefix";
    CPrintDialog dialog(FALSE, kMonitorPrintFlags);
    DialogAnswerer answerer({IDCANCEL});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(nullptr, dialog.GetPrinterDC());
}

LOGFONTA Font(const char* face, LONG height)
{
    LOGFONTA font = {};
    // A negative height, such as -16, asks for the height of the characters and not of the whole
    // cell.
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // Cuts the name to 31 characters and always terminates it.
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

int CALLBACK KeepFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM face)
{
    // Keeps TrueType faces and leaves out those with a leading '@', the variants for vertical
    // text. Each match overwrites the one before, so the last remains.
    if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != '@')
        *reinterpret_cast<std::string*>(face) = font->lfFaceName;
    // Zero would end the enumeration at the first font.
    return 1;
}

// The last screen font family that the system lists, which the dialog does not select by itself.
std::string AnInstalledFace()
{
    std::string face;
    LOGFONTA any = {};
    any.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(NULL);
    EnumFontFamiliesExA(screen, &any, KeepFace, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(NULL, screen);
    return face;
}

TEST(FontDialogTest, OkGivesTheChosenFontAfterTheDialogClosed)
{
    const std::string face = AnInstalledFace();
    ASSERT_FALSE(face.empty());
    const LOGFONTA initial = Font(face.c_str(), -16);
    CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS);
    DialogAnswerer answerer({IDOK});
    ASSERT_EQ(IDOK, dialog.DoModal());
    LOGFONTA chosen;
    // Read after the dialog has closed, so the wrapper must have kept the choice itself.
    dialog.GetCurrentFont(&chosen);
    EXPECT_STREQ(face.c_str(), chosen.lfFaceName);
    EXPECT_NE(0, chosen.lfHeight);
}

TEST(FontDialogTest, CancelKeepsTheInitialFontOrNone)
{
    {
        const LOGFONTA initial = Font("Tahoma", -13);
        CFontDialog dialog(&initial, CF_SCREENFONTS | CF_EFFECTS);
        DialogAnswerer answerer({IDCANCEL});
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        LOGFONTA held;
        dialog.GetCurrentFont(&held);
        // Compares the whole structure, including the bytes behind the face name, which Font has
        // zeroed.
        EXPECT_EQ(0, memcmp(&initial, &held, sizeof held));
    }
    {
        CFontDialog dialog(NULL, CF_SCREENFONTS | CF_EFFECTS);
        DialogAnswerer answerer({IDCANCEL});
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        LOGFONTA held;
        // The filler shows that GetCurrentFont really writes zeros when there was no initial font,
        // and does not just leave the buffer alone.
        memset(&held, 0x5A, sizeof held);
        dialog.GetCurrentFont(&held);
        const LOGFONTA zero = {};
        EXPECT_EQ(0, memcmp(&zero, &held, sizeof held));
    }
}

TEST(ColorDialogTest, OkGivesTheColourShown)
{
    // Zero is included because CC_RGBINIT is not set for it, yet black must still come back.
    struct Case { COLORREF initial; } cases[] = {{0}, {RGB(0, 128, 128)}, {RGB(10, 20, 30)}};
    for (const Case& c : cases) {
        CColorDialog dialog(c.initial, 0);
        // Opens the part for custom colours as well, where a colour outside the basic swatches,
        // such as RGB(10, 20, 30), can be shown.
        dialog.m_cc.Flags |= CC_FULLOPEN;
        DialogAnswerer answerer({IDOK});
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.initial, dialog.GetColor());
    }
}

TEST(ColorDialogTest, InitialColourIsSetOnlyWhenNotZeroAndCancelIsReported)
{
    // Zero counts as no initial colour, so the flag stays clear.
    EXPECT_FALSE(CColorDialog(0, 0).m_cc.Flags & CC_RGBINIT);
    EXPECT_TRUE(CColorDialog(RGB(1, 2, 3), 0).m_cc.Flags & CC_RGBINIT);
    CColorDialog dialog(RGB(1, 2, 3), 0);
    DialogAnswerer answerer({IDCANCEL});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

}  // namespace
