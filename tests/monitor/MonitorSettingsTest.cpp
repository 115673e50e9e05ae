// A new monitor takes its settings from the registry of the test prefix, through the
// application's profile: the defaults, stored values, and stored fonts of every size.
#include "tests/monitor/MonitorWindows.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kSettings[] = "SETTINGS";

class MonitorSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monitor_test::MainFrame();
        // Values stored by one test would otherwise be read by the monitors of the next; the test
        // of the defaults depends on this reset.
        testing_support::ResetVornRegistry();
    }
    void TearDown() override { monitor_test::CloseMonitors(); }

    // The view is a member of its frame, so the reference holds only until the monitor is closed,
    // at the latest in TearDown.
    static MonitorView& NewMonitor()
    {
        CChildFrame* frame = monitor_test::OpenMonitor();
        EXPECT_NE(nullptr, frame);
        return frame->m_wndView;
    }
    static LOGFONTA FontOf(HFONT font)
    {
        LOGFONTA record = {};
        // GetObject returns the number of bytes it stored; anything but the full record means the
        // handle is not a usable font.
        EXPECT_EQ(static_cast<int>(sizeof record), GetObjectA(font, sizeof record, &record));
        return record;
    }
    // The face of the control's default character format, which its font sets.
    static std::string ControlFace(MonitorView& view)
    {
        CHARFORMATA format = {};
        // The control tells the version of the structure by cbSize, so it must be set before the
        // message is sent. SCF_DEFAULT asks for the default format, not that of the selection.
        format.cbSize = sizeof format;
        view.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
        return format.szFaceName;
    }
    // Stores exactly size bytes, whatever the record's own size. For 59 the last byte of the
    // record is dropped; for 61 the 60 bytes are followed by one zero.
    static void StoreFont(const LOGFONTA& font, size_t size)
    {
        std::vector<BYTE> bytes(size, 0);
        memcpy(bytes.data(), &font, std::min(size, sizeof font));
        monitor_test::App().WriteProfileBinary(kSettings, "MONITORTEXTFONT", bytes.data(), static_cast<UINT>(size));
    }
    static LOGFONTA Courier()
    {
        LOGFONTA font = {};
        // A negative height asks for a character height of 20 units, not a cell height. Height,
        // weight and face all differ from the defaults, so the two fonts cannot be mistaken for
        // each other.
        font.lfHeight = -20;
        font.lfWeight = FW_BOLD;
        lstrcpynA(font.lfFaceName, "Courier New", LF_FACESIZE);
        return font;
    }
};

TEST_F(MonitorSettingsTest, WithNothingStoredANewMonitorTakesTheDefaults)
{
    MonitorView& view = NewMonitor();
    EXPECT_STREQ("NOCALL", view.m_szMyCall);
    EXPECT_EQ(1000, view.m_nBufferLines);
    EXPECT_EQ(0xFF0000u, view.m_crHead);
    EXPECT_EQ(0x808000u, view.m_crMy);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), view.m_crText);
    EXPECT_NE(0u, view.GetStyle() & ES_READONLY);

    ASSERT_NE(HFONT(NULL), view.m_hFont);
    EXPECT_STREQ("Fixedsys", ControlFace(view).c_str()) << "the control's font";
    const LOGFONTA font = FontOf(view.m_hFont);
    HDC screen = GetDC(NULL);
    // Nine points in pixels of the screen: at 96 dots per inch MulDiv(9, 96, 72) is 12, so the
    // height is -12.
    EXPECT_EQ(-MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72), font.lfHeight);
    ReleaseDC(NULL, screen);
    EXPECT_STREQ("Fixedsys", font.lfFaceName);
    EXPECT_EQ(FW_NORMAL, font.lfWeight);
    EXPECT_EQ(DEFAULT_CHARSET, font.lfCharSet);
    EXPECT_EQ(FIXED_PITCH | FF_DONTCARE, font.lfPitchAndFamily);
    EXPECT_EQ(0, font.lfWidth);
    // The three flags are joined by OR, so the result is 0 only if none of them is set.
    EXPECT_EQ(0, font.lfItalic | font.lfUnderline | font.lfStrikeOut);
}

TEST_F(MonitorSettingsTest, StoredValuesReachOnlyTheMonitorsMadeAfterwards)
{
    // This monitor is made before the values are written and checked again after them: settings
    // are read at creation, and later changes leave an open monitor alone.
    MonitorView& before = NewMonitor();
    // An empty string that is stored differs from a value that is missing; only the missing one
    // gives "NOCALL".
    monitor_test::App().WriteProfileString(kSettings, "MYCALL", "");
    monitor_test::App().WriteProfileInt(kSettings, "MONITORBUFFERLINES", 50);
    monitor_test::App().WriteProfileInt(kSettings, "MONITORHEADCOLOR", 0x0000FF);
    monitor_test::App().WriteProfileInt(kSettings, "MONITORMYCOLOR", 0x00FF00);
    MonitorView& after = NewMonitor();

    EXPECT_STREQ("", after.m_szMyCall) << "an empty own call, not the default";
    EXPECT_EQ(50, after.m_nBufferLines);
    EXPECT_EQ(0x0000FFu, after.m_crHead);
    EXPECT_EQ(0x00FF00u, after.m_crMy);
    EXPECT_STREQ("NOCALL", before.m_szMyCall);
    EXPECT_EQ(1000, before.m_nBufferLines);
    EXPECT_EQ(0xFF0000u, before.m_crHead);

    // About 50 lines are kept by the new monitor.
    for (int i = 0; i < 120; ++i) {
        const std::string frame = "frame number " + std::to_string(i) + "\r";
        after.AddPacket(frame.data(), static_cast<int>(frame.size()), 0);
    }
    // 120 lines against a limit of 50 force old lines out. The range leaves room for the empty
    // line that the control counts after the last line end.
    const int lines = after.GetRichEditCtrl().GetLineCount();
    EXPECT_GE(lines, 50);
    EXPECT_LE(lines, 52);
}

TEST_F(MonitorSettingsTest, AnOwnCallTooLongForTheFieldIsCut)
{
    monitor_test::App().WriteProfileString(kSettings, "MYCALL", std::string(400, 'C').c_str());
    // 299 characters and the closing NUL make 300; the rest of the 400 is dropped.
    EXPECT_EQ(std::string(299, 'C'), NewMonitor().m_szMyCall);
}

TEST_F(MonitorSettingsTest, AStoredFontIsTheOneFontTheMonitorHoldsAndItGoesWithTheMonitor)
{
    StoreFont(Courier(), sizeof(LOGFONTA));
    CChildFrame* frame = monitor_test::OpenMonitor();
    ASSERT_NE(nullptr, frame);
    // The handle is copied out now because the frame and its view are gone after MDIDestroy.
    const HFONT held = frame->m_wndView.m_hFont;
    ASSERT_NE(HFONT(NULL), held);
    EXPECT_STREQ("Courier New", ControlFace(frame->m_wndView).c_str()) << "the control's font";
    const LOGFONTA font = FontOf(held);
    EXPECT_STREQ("Courier New", font.lfFaceName);
    EXPECT_EQ(-20, font.lfHeight);
    EXPECT_EQ(FW_BOLD, font.lfWeight);

    frame->MDIDestroy();
    // GetObjectType gives 0 for a handle that no longer names a GDI object. TearDown copes with
    // the closed monitor, as CloseMonitors looks windows up by handle.
    EXPECT_EQ(0u, GetObjectType(held)) << "the font is deleted with the view";
}

TEST_F(MonitorSettingsTest, AStoredFontValueShorterThanAFontRecordGivesTheDefaultFontALongerOneItsFirstPart)
{
    // A LOGFONTA has 60 bytes. One byte less is refused even though the missing byte is only a
    // zero behind the face name, one byte more is accepted and the surplus ignored, and an empty
    // value counts as too short.
    const struct {
        size_t size;
        const char* face;
    } cases[] = {
        {59, "Fixedsys"},
        {60, "Courier New"},
        {61, "Courier New"},
        {0, "Fixedsys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a value of " << c.size << " bytes");
        StoreFont(Courier(), c.size);
        MonitorView& view = NewMonitor();
        ASSERT_NE(HFONT(NULL), view.m_hFont);
        EXPECT_STREQ(c.face, FontOf(view.m_hFont).lfFaceName);
        // Both the font the view holds and the one the control shows are checked, as either could
        // be set without the other.
        EXPECT_STREQ(c.face, ControlFace(view).c_str());
    }
}

}  // namespace
