// The file wrapper against real files in a temporary folder.
#include "vorn/VornFile.h"
#include "tests/support/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

class VornFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = testing_support::TempPath("vornfile_" + name + ".bin");
        DeleteFileA(path_.c_str());
    }
    void TearDown() override { DeleteFileA(path_.c_str()); }

    void WriteBytes(const std::string& bytes)
    {
        HANDLE h = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, h);
        DWORD written = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
        CloseHandle(h);
    }

    std::string ReadBytes()
    {
        HANDLE h = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_EXISTING, 0, NULL);
        if (h == INVALID_HANDLE_VALUE)
            return "<missing>";
        char buffer[256];
        DWORD got = 0;
        ReadFile(h, buffer, sizeof buffer, &got, NULL);
        CloseHandle(h);
        return std::string(buffer, got);
    }

    bool OpenForReading(VornFile& file)
    {
        return file.Open(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, 0);
    }

    std::string path_;
};

TEST_F(VornFileTest, SaveSequenceReplacesTheFileAndWritesEveryBlock)
{
    WriteBytes("old contents that are longer");
    {
        VornFile file;
        ASSERT_TRUE(file.Open(path_.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              CREATE_ALWAYS, 0, 0));
        EXPECT_EQ(5u, file.Write("hello", 5));
        EXPECT_EQ(6u, file.Write(" world", 6));
        EXPECT_TRUE(file.Close());
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ("hello world", ReadBytes());
}

TEST_F(VornFileTest, PictureLoaderSequenceReadsTheWholeFileBySize)
{
    WriteBytes("0123456789");
    VornFile file;
    ASSERT_TRUE(OpenForReading(file));
    DWORD size = GetFileSize(file.handle, NULL);
    ASSERT_EQ(10u, size);
    char buffer[16] = {};
    EXPECT_EQ(10u, file.Read(buffer, size));
    EXPECT_EQ("0123456789", std::string(buffer, 10));
    EXPECT_EQ(0u, file.Read(buffer, 4));  // at the end
}

TEST_F(VornFileTest, FailedOpenLeavesTheObjectClosedEvenAfterAnOpenFile)
{
    WriteBytes("x");
    VornFile file;
    ASSERT_TRUE(OpenForReading(file));
    EXPECT_FALSE(file.Open("C:\\no\\such\\folder\\file.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, 0));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(NULL, file.handle);
    EXPECT_EQ(0u, file.GetError());
    // The first file was closed: it can now be deleted.
    EXPECT_TRUE(DeleteFileA(path_.c_str()));
}

TEST_F(VornFileTest, ClosedObjectAnswersWithoutTouchingTheSystem)
{
    VornFile file;
    char line[4] = "zzz";
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(-1, file.ReadChar());
    EXPECT_EQ(-1, file.ReadLine(line, 3));
    EXPECT_EQ('\0', line[0]);
    EXPECT_EQ(0u, file.Read(line, 3));
    EXPECT_EQ(0u, file.Write("abc", 3));
    EXPECT_EQ(0u, file.Printf("%d", 42));
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(0u, file.Seek(0, FILE_BEGIN));
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(VornFileTest, NullBuffersReadAndWriteNothing)
{
    WriteBytes("abc");
    VornFile file;
    ASSERT_TRUE(file.CreateReadWrite(path_.c_str()));
    EXPECT_EQ(0u, file.Write(NULL, 3));
    EXPECT_EQ(0u, file.Read(NULL, 3));
    file.Close();
    EXPECT_EQ("", ReadBytes());
}

TEST_F(VornFileTest, ReadCharGivesSignedBytesAndMinusOneAtTheEnd)
{
    WriteBytes(std::string("\x41\x80\xff", 3));
    VornFile file;
    ASSERT_TRUE(OpenForReading(file));
    EXPECT_EQ(65, file.ReadChar());
    EXPECT_EQ(-128, file.ReadChar());
    EXPECT_EQ(-1, file.ReadChar());
    EXPECT_EQ(-1, file.ReadChar());
}

struct LineCase {
    const char* name;
    std::string bytes;
    unsigned max;
    std::vector<std::pair<int, std::string>> lines;  // result and text of each call in turn
};

class VornFileReadLine : public VornFileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(VornFileReadLine, EachCallGivesOneLineWithoutCrOrLfCutAtMaxAndMinusOneAtTheEnd)
{
    const LineCase& c = GetParam();
    WriteBytes(c.bytes);
    VornFile file;
    ASSERT_TRUE(OpenForReading(file));
    for (size_t call = 0; call < c.lines.size(); ++call) {
        char buffer[32];
        memset(buffer, 'Z', sizeof buffer);
        int result = file.ReadLine(buffer, c.max);
        EXPECT_EQ(c.lines[call].first, result) << "call " << call;
        EXPECT_EQ(c.lines[call].second, std::string(buffer)) << "call " << call;
        EXPECT_EQ('Z', buffer[c.max + 1]) << "wrote past max + 1 bytes, call " << call;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VornFileReadLine,
    ::testing::Values(
        LineCase{"CrLfThenEndOfFile", "ab\r\ncd", 10, {{2, "ab"}, {2, "cd"}, {-1, ""}}},
        LineCase{"OnlyLf", "\n", 10, {{0, ""}, {-1, ""}}},
        LineCase{"CrInsideLine", "a\rb\n", 10, {{2, "ab"}}},
        LineCase{"LongLineSplitAtMax", "abcdef\n", 3, {{3, "abc"}, {3, "def"}, {0, ""}, {-1, ""}}},
        LineCase{"LineOfExactlyMax", "abc\n", 3, {{3, "abc"}, {0, ""}}},
        LineCase{"MaxZeroReadsNothing", "abc\n", 0, {{0, ""}, {0, ""}}},
        LineCase{"ByteFFEndsLikeEndOfFile", std::string("ab\xff" "cd\n", 6), 10, {{2, "ab"}, {2, "cd"}}},
        LineCase{"ByteFFFirst", std::string("\xff" "a\n", 3), 10, {{-1, ""}, {1, "a"}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(VornFileTest, PrintfFormatsAndSeekMovesThePointer)
{
    VornFile file;
    ASSERT_TRUE(file.CreateReadWrite(path_.c_str()));
    EXPECT_EQ(9u, file.Printf("%s=%d", "Len", 12345));
    EXPECT_EQ(4u, file.Seek(4, FILE_BEGIN));
    EXPECT_EQ('1', file.ReadChar());
    EXPECT_EQ(9u, file.Seek(0, FILE_END));
    file.Close();
    EXPECT_EQ("Len=12345", ReadBytes());
}

TEST_F(VornFileTest, OpenFlushesAndClosesTheEarlierFile)
{
    VornFile file;
    ASSERT_TRUE(file.Create(path_.c_str()));
    file.Write("first", 5);
    std::string second = path_ + ".second";
    ASSERT_TRUE(file.Create(second.c_str()));
    EXPECT_EQ("first", ReadBytes());
    EXPECT_TRUE(DeleteFileA(path_.c_str()));  // no longer held open
    file.Close();
    DeleteFileA(second.c_str());
}

}  // namespace
