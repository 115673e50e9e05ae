// The connection as the user drives it: the connect toggle rebuilds the windows from a second
// port information; a host that cannot be reached brings the prompt, whose No leaves the program
// running without windows.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using e2e::Session;
using e2e::WaitFor;

constexpr UINT kConnectToggle = 143;

// Sends the toggle and waits until the program has handled it.
bool Toggle(const Session& session)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(session.MainWindow(), WM_COMMAND, kConnectToggle, 0, SMTO_NORMAL, e2e::kPatience,
                               &answer) != 0;
}

TEST(ConnectionTest, TheToggleTwiceRebuildsTheWindowsFromASecondPortInformation)
{
    const std::vector<std::string> arguments = {"--seed", "7", "--count", "20", "--rate", "0"};
    const long frames = static_cast<long>(e2e::PlainMonitoredFrames(e2e::FramesSentFor(arguments)).size());
    Session session;
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram());
    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == frames; }));
    const std::vector<HWND> first = session.Children();
    const std::optional<inspector::RichEditContents> firstText = session.Monitor("All Ports");
    ASSERT_EQ(first.size(), 4u);

    // Disconnected: the host sees its client go; the windows stay as they were, with their text.
    ASSERT_TRUE(Toggle(session));
    EXPECT_TRUE(WaitFor([&] { return session.HostOutput().find("client gone after 20 frames") != std::string::npos; }));
    EXPECT_EQ(session.Children().size(), first.size());
    for (HWND child : first)
        EXPECT_TRUE(IsWindow(child));
    const std::optional<inspector::RichEditContents> keptText = session.Monitor("All Ports");
    ASSERT_TRUE(keptText && firstText);
    EXPECT_EQ(keptText->text, firstText->text);

    // Connected again: a new set of windows, which the same traffic fills again from the start.
    ASSERT_TRUE(Toggle(session));
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<HWND> now = session.Children();
        return now.size() == first.size() &&
               std::none_of(now.begin(), now.end(), [&](HWND child) {
                   return std::find(first.begin(), first.end(), child) != first.end();
               });
    }));
    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == frames; }));
    const std::optional<inspector::RichEditContents> secondText = session.Monitor("All Ports");
    ASSERT_TRUE(secondText);
    EXPECT_EQ(secondText->text, firstText->text);
    session.Screenshot("connect-toggle");
}

TEST(ConnectionTest, AHostThatCannotBeReachedBringsThePromptAndNoLeavesTheProgramWithoutWindows)
{
    Session session;
    e2e::StoreString("SETTINGS", "ComputerName", "no-such-host.invalid");
    ASSERT_TRUE(session.StartProgram());
    HWND prompt = NULL;
    ASSERT_TRUE(WaitFor([&] { return (prompt = session.ConnectPrompt()) != NULL; }));
    session.Screenshot("unreachable-host");

    // Yes tries again, and fails again.
    const std::string caption = inspector::WindowTitle(prompt);
    ASSERT_TRUE(inspector::PressButton(session.ProgramId(), caption, "Yes"));
    HWND again = NULL;
    ASSERT_TRUE(WaitFor([&] {
        again = session.ConnectPrompt();
        return again != NULL && again != prompt;
    }));

    ASSERT_TRUE(inspector::PressButton(session.ProgramId(), caption, "No"));
    ASSERT_TRUE(WaitFor([&] { return session.ConnectPrompt() == NULL; }));
    EXPECT_TRUE(session.Responsive());
    EXPECT_TRUE(session.ProgramRunning());
    EXPECT_TRUE(session.Children().empty());
}

}  // namespace
