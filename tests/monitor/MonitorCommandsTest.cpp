// Save, Save as Text and Print of the active monitor, through the main frame's command route
// and the system's dialogs answered as a person would: real files read back, and the printer
// queue's PDF read back as text.
#include "tests/monitor/MonitorWindows.h"
#include "tests/support/DialogAnswerer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/support/PrinterQueue.h"
#include "tests/support/SaveDialogTyper.h"
#include "tests/support/TempFiles.h"

namespace {

using monitor_test::MainFrame;
using monitor_test::OpenMonitor;
using testing_support::DefaultPrinter;
using testing_support::DialogAnswerer;
using testing_support::FileExists;
using testing_support::Pages;
using testing_support::PdfText;
using testing_support::Pdfs;
using testing_support::ReadFileBytes;
using testing_support::SaveDialogTyper;
using testing_support::WaitForNewPdf;

// A COLORREF keeps red in the low byte and blue in the high one, so 0xFF0000 is pure blue and
// 0x808000 is green and blue at 128 each.
const COLORREF kHead = 0xFF0000;
const COLORREF kOwn = 0x808000;

class MonitorCommandsTest : public ::testing::Test {
protected:
    // The monitor opened last is the active one, so frame_ receives the commands and other_ holds
    // text that must not turn up in a file or on paper. With the default own call NOCALL, the
    // first header line takes the own colour and the second the header colour, which puts both
    // colours into the saved text.
    void SetUp() override
    {
        base_ = testing_support::TempPath("vorn-monitor-save");
        // Files left by a run that was broken off would bring up the replace question and change
        // the number of dialogs counted.
        Remove();
        other_ = OpenMonitor();
        frame_ = OpenMonitor();
        // A fatal failure here leaves SetUp and skips the test body, so Add never gets a null
        // frame; TearDown still runs.
        ASSERT_TRUE(other_ && frame_);
        Add(other_, "text of the other monitor\r");
        Add(frame_, " 1:Fm AB1CD To NOCALL <UI>[14:03:27]\rown line\r");
        Add(frame_, " 2:Fm AB2EF To AB3GH <UI>[14:03:28]\rplain data\r");
        // A selection: the whole text is saved all the same.
        frame_->m_wndView.GetRichEditCtrl().SetSel(2, 6);
    }
    void TearDown() override
    {
        monitor_test::CloseMonitors();
        Remove();
    }
    void Remove()
    {
        // The empty extension covers a file written under the bare name. Deleting a name that does
        // not exist merely fails, and that result is ignored.
        for (const char* ext : {"", ".rtf", ".txt", ".log"})
            DeleteFileA((base_ + ext).c_str());
    }
    static void Add(CChildFrame* frame, const std::string& text)
    {
        frame->m_wndView.AddPacket(text.data(), static_cast<int>(text.size()), 0);
    }
    // Runs the command of the active monitor through the main frame while the typer answers.
    void Command(UINT id, const std::string& path, std::vector<int> prompts = {}, int* seen = nullptr)
    {
        // SendMessage returns only when the command has ended, its modal dialogs included, so the
        // typer has to be in place before it. The prompts answer the dialogs that follow the save
        // dialog, and the count is read while the typer still exists.
        SaveDialogTyper typer(path, std::move(prompts));
        MainFrame().SendMessage(WM_COMMAND, id);
        if (seen)
            *seen = typer.DialogsSeen();
    }

    std::string base_;
    CChildFrame* other_ = nullptr;
    CChildFrame* frame_ = nullptr;
};

// The colour table of an RTF text, as "\redR\greenG\blueB" entries.
std::string ColourEntry(COLORREF colour)
{
    // kHead gives "\red0\green0\blue255" and kOwn "\red0\green128\blue128".
    return "\\red" + std::to_string(GetRValue(colour)) + "\\green" + std::to_string(GetGValue(colour)) +
           "\\blue" + std::to_string(GetBValue(colour));
}

TEST_F(MonitorCommandsTest, SaveWritesTheWholeTextAsRichTextWithItsColours)
{
    Command(ID_FILE_SAVE, base_);
    ASSERT_TRUE(FileExists(base_ + ".rtf")) << "a name without extension gets \".rtf\"";
    const std::string rtf = ReadFileBytes(base_ + ".rtf");
    // Position 0, not merely found: the RTF signature has to open the file.
    EXPECT_EQ(0u, rtf.find("{\\rtf")) << rtf.substr(0, 80);
    const size_t table = rtf.find("\\colortbl");
    ASSERT_NE(std::string::npos, table) << rtf;
    // The search is narrowed to the group from "\colortbl" to its closing brace, so a colour
    // counts only as an entry of the table.
    const std::string colours = rtf.substr(table, rtf.find('}', table) - table);
    EXPECT_NE(std::string::npos, colours.find(ColourEntry(kHead))) << colours;
    EXPECT_NE(std::string::npos, colours.find(ColourEntry(kOwn))) << colours;
    // Each piece lies within one line of the text and has no brace or backslash, which RTF would
    // escape, so it stands in the file unchanged.
    for (const char* text : {"AB2EF To AB3GH", "own line", "plain data"})
        EXPECT_NE(std::string::npos, rtf.find(text)) << text;
    EXPECT_EQ(std::string::npos, rtf.find("other monitor")) << "the active monitor's text only";
}

TEST_F(MonitorCommandsTest, SaveAsTextWritesTheCharactersAloneAndReplacesAnExistingFile)
{
    // The temporary stream is closed at the end of this statement, so the file is complete and no
    // longer held open when the command runs.
    std::ofstream(base_ + ".txt") << "an older, longer content that must not stay behind the new one";
    int seen = 0;
    // The typed name has no extension, yet the question about replacing comes: ".txt" is added
    // before the check for an existing file. IDYES answers that second dialog.
    Command(ID_FILE_SAVE_AS_TEXT, base_, {IDYES}, &seen);
    EXPECT_EQ(2, seen) << "the dialog asks before the file is replaced";
    const std::string text = ReadFileBytes(base_ + ".txt");
    // The whole content is compared, so left-over old text, a missing line or a file cut down to
    // the selection would all show. Each "\r" that came in with a packet is written as "\r\n".
    EXPECT_EQ(" 1:Fm AB1CD To NOCALL <UI>[14:03:27]\r\nown line\r\n 2:Fm AB2EF To AB3GH <UI>[14:03:28]\r\n"
              "plain data\r\n",
              text);

    // No answers are passed, because SetUp removed any ".log" file and so no replace question is
    // due.
    Command(ID_FILE_SAVE_AS_TEXT, base_ + ".log");
    EXPECT_TRUE(FileExists(base_ + ".log")) << "a name with an extension keeps it";
    EXPECT_FALSE(FileExists(base_ + ".log.txt"));
}

TEST_F(MonitorCommandsTest, ASaveThatCannotCreateItsFileShowsNothingAndWritesNothing)
{
    // The system's process folder takes no new files.
    const std::string path = "Z:\\proc\\vorn-monitor-save.rtf";
    int seen = 0;
    Command(ID_FILE_SAVE, path, {}, &seen);
    // The one dialog is the save dialog itself; an error box or a replace question would make it
    // two.
    EXPECT_EQ(1, seen) << "no message after the save dialog";
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(IsWindow(frame_->m_hWnd)) << "the monitor lives on";
}

TEST_F(MonitorCommandsTest, EachCommandsDialogRunsWhileTheOwnerHoldsForTheMonitor)
{
    using Call = monitor_test::MonitorsOwner::Call;
    std::vector<UINT> commands = {ID_FILE_SAVE, ID_FILE_SAVE_AS_TEXT};
    // Print joins the list only where a default printer exists, so the two save commands are still
    // tested without one.
    if (!DefaultPrinter().empty())
        commands.push_back(ID_FILE_PRINT);
    for (UINT command : commands) {
        SCOPED_TRACE(command);
        // The main frame is shared by the tests and its record keeps growing, so each command
        // starts from an empty one.
        MainFrame().calls.clear();
        std::vector<Call> whileOpen;
        {
            // The callback copies the record while the dialog is up. That copy is the only view of
            // the moment between begin and end, since SendMessage comes back after both.
            DialogAnswerer answerer({IDCANCEL}, [&](HWND) { whileOpen = MainFrame().calls; });
            MainFrame().SendMessage(WM_COMMAND, command);
            EXPECT_EQ(1u, answerer.Answered().size());
        }
        // While the dialog is open the begin is noted and the end is not. An end sent too early,
        // or a begin sent after the dialog, would change this copy even if the final record looked
        // right.
        EXPECT_EQ((std::vector<Call>{{'b', frame_}}), whileOpen);
        EXPECT_EQ((std::vector<Call>{{'b', frame_}, {'e', frame_}}), MainFrame().calls);
    }
}

TEST_F(MonitorCommandsTest, CancelledSaveWritesNothing)
{
    DialogAnswerer answerer({IDCANCEL});
    MainFrame().SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_EQ(1u, answerer.Answered().size());
    // SetUp removed this name, so a file found here could only come from the cancelled command.
    EXPECT_FALSE(FileExists(base_ + ".rtf"));
}

// ---- Printing

TEST_F(MonitorCommandsTest, PrintSendsTheActiveMonitorsTextToThePrinter)
{
    if (DefaultPrinter().empty())
        GTEST_SKIP() << "no printer queue in this prefix";
    // The PDFs present before the job are noted first; the new one is recognised by not being
    // among them.
    const std::set<std::string> earlier = Pdfs();
    {
        DialogAnswerer answerer({IDOK});
        MainFrame().SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_EQ(1u, answerer.Answered().size());
    }
    const std::string pdf = WaitForNewPdf(earlier);
    ASSERT_FALSE(pdf.empty()) << "the queue made no PDF";
    EXPECT_NE(std::string::npos, pdf.find("VornMonitor")) << "the job is named after the program: " << pdf;
    const std::string printed = PdfText(pdf);
    // The first and third pieces leave out the blank that begins their lines, so the check does
    // not depend on how leading blanks come back from the PDF.
    for (const char* text : {"1:Fm AB1CD To NOCALL", "own line", "2:Fm AB2EF To AB3GH", "plain data"})
        EXPECT_NE(std::string::npos, printed.find(text)) << text << " in " << printed;
    EXPECT_EQ(std::string::npos, printed.find("other monitor"));
    EXPECT_EQ(1u, Pages(printed));
}

TEST_F(MonitorCommandsTest, AnEmptyMonitorPrintsOnePageAndACancelledPrintNone)
{
    if (DefaultPrinter().empty())
        GTEST_SKIP() << "no printer queue in this prefix";
    // This third monitor becomes the active one and gets no packet, so the print command meets an
    // empty text although the other two monitors hold some.
    CChildFrame* empty = OpenMonitor();
    ASSERT_NE(nullptr, empty);
    std::set<std::string> earlier = Pdfs();
    {
        // The cancelled print goes first, after the PDFs were noted, so a page made by it would
        // not pass as an earlier one.
        DialogAnswerer answerer({IDCANCEL});
        MainFrame().SendMessage(WM_COMMAND, ID_FILE_PRINT);
        EXPECT_EQ(1u, answerer.Answered().size());
    }
    {
        DialogAnswerer answerer({IDOK});
        MainFrame().SendMessage(WM_COMMAND, ID_FILE_PRINT);
    }
    const std::string pdf = WaitForNewPdf(earlier);
    ASSERT_FALSE(pdf.empty()) << "the queue made no PDF";
    EXPECT_EQ(1u, Pages(PdfText(pdf)));
    EXPECT_EQ(earlier, Pdfs()) << "one job only: the cancelled print made none";
}

}  // namespace
