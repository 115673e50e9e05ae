// The program as a Windows user gets it. Run in a fresh prefix of its own (fresh-prefix.sh), where
// the package of this build was unpacked into an empty folder: the folder holds the archive's one
// folder, which holds the program's folder of this build and a README, and the program started
// from there shows its splash, the monitors and the heard list of the stand-in host's traffic.
#include "tests/e2e/Session.h"
#include "tests/e2e/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {

using e2e::Session;
using e2e::WaitFor;

const std::string kUnpackedFolder = testing_support::WindowsPath(UNPACKED_FOLDER);
const std::string kProgramFolder = kUnpackedFolder + "\\" PACKAGE_NAME;

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every file below the folder, by its path from there, with its contents.
void CollectFiles(const std::string& folder, const std::string& relative, std::map<std::string, std::string>& files)
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFiles(folder + "\\" + name, relative + name + "\\", files);
        else
            files[relative + name] = Contents(folder + "\\" + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

std::map<std::string, std::string> FilesBelow(const std::string& folder)
{
    std::map<std::string, std::string> files;
    CollectFiles(folder, "", files);
    return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.first);
    return names;
}

TEST(PackageTest, TheArchiveHoldsOneFolderWithTheProgramsFolderAndAReadmeAndNothingElse)
{
    // The build's own program folder, which every other test runs the program from.
    std::map<std::string, std::string> expected;
    for (const auto& [name, contents] : FilesBelow(testing_support::WindowsPath(VORNMONITOR_DIR)))
        expected[PACKAGE_NAME "\\" + name] = contents;
    ASSERT_EQ(expected.count(PACKAGE_NAME "\\VornMonitor.exe"), 1u);

    std::map<std::string, std::string> unpacked = FilesBelow(kUnpackedFolder);
    const std::string readme = unpacked[PACKAGE_NAME "\\README.txt"];
    unpacked.erase(PACKAGE_NAME "\\README.txt");
    ASSERT_EQ(Names(unpacked), Names(expected));
    for (const auto& [name, contents] : expected)
        EXPECT_TRUE(unpacked[name] == contents) << name << " differs from the build's";

    ASSERT_FALSE(readme.empty());
    // Lines end in CR LF, as every Windows editor shows them.
    for (size_t at = readme.find('\n'); at != std::string::npos; at = readme.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && readme[at - 1] == '\r') << "a line of README.txt ends in LF alone, at " << at;
}

// The splash is made without a size and then sized to its picture.
bool SplashShowsItsPicture(const Session& session)
{
    RECT place = {};
    const HWND splash = session.Splash();
    return splash != NULL && GetWindowRect(splash, &place) && place.right > place.left && place.bottom > place.top;
}

TEST(PackageTest, StartedFromTheUnpackedFolderItShowsItsSplashThenTheHostsTraffic)
{
    const std::vector<std::string> arguments = {"--seed", "7", "--count", "30", "--rate", "0",
                                                "--ports", "2;1:north;2:south"};
    const std::vector<sim_test::WireFrame> frames = e2e::PlainMonitoredFrames(e2e::FramesSentFor(arguments));
    ASSERT_GT(frames.size(), 10u);

    Session session;
    ASSERT_TRUE(session.StartHost(arguments));
    ASSERT_TRUE(session.StartProgram(kProgramFolder));
    // Sized to its picture, which lies in the program's folder, within its five seconds.
    EXPECT_TRUE(WaitFor([&] { return SplashShowsItsPicture(session); }, 5000));

    ASSERT_TRUE(WaitFor([&] { return session.CountedPackets() == static_cast<long>(frames.size()); }))
        << "counted " << session.CountedPackets() << " of " << frames.size();
    const e2e::MonitorColours colours;  // nothing stored: the defaults
    const inspector::RichEditContents expected = e2e::ExpectedMonitor(frames, colours);
    const std::optional<inspector::RichEditContents> all = session.Monitor("All Ports");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->text, expected.text);
    EXPECT_EQ(all->runs, expected.runs);
    const std::vector<std::string> ports = {"north", "south"};
    for (int port = 0; port < static_cast<int>(ports.size()); ++port) {
        const std::optional<inspector::RichEditContents> monitor = session.Monitor(ports[port]);
        ASSERT_TRUE(monitor) << ports[port];
        EXPECT_EQ(monitor->text, e2e::ExpectedMonitor(e2e::PlainMonitoredFrames(frames, port), colours).text)
            << ports[port];
    }
    session.Screenshot("package");

    DWORD exitCode = 1;
    ASSERT_TRUE(session.CloseProgram(&exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(e2e::BarStateStored()) << "the program keeps its layout under its key in the registry";
}

}  // namespace
