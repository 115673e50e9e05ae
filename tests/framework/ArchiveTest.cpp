// An object's state written to a file through a storing archive and read back through a loading
// one.
#include "framework/Archive.h"
#include "framework/Object.h"
#include "tests/support/TempFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends a small object through CArchive to a temporary file and back, and checks the bytes on the
// way. One Serialize serves both directions and asks the archive which one applies. The fixture
// supplies the path and the raw file handles; each test opens, closes and reopens the file itself,
// because the archive only borrows the handle.
class Counters : public CObject {
public:
    DWORD values[3] = {};
    BYTE tail[2] = {};

    void Serialize(CArchive& ar) override
    {
        // The two branches must keep the same order and sizes, since the file holds bare bytes
        // with nothing to tell the fields apart.
        if (ar.IsStoring()) {
            ar.Write(values, sizeof values);
            ar.Write(tail, sizeof tail);
        } else {
            ar.Read(values, sizeof values);
            ar.Read(tail, sizeof tail);
        }
    }
};

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = testing_support::TempPath("vorn-archive-test.bin");
    }
    void TearDown() override { DeleteFileA(path_.c_str()); }

    HANDLE Open(DWORD access, DWORD disposition)
    {
        // The share mode is 0, so a handle has to be closed before the file can be opened again or
        // deleted.
        return CreateFileA(path_.c_str(), access, 0, NULL, disposition, 0, NULL);
    }

    std::string path_;
};

TEST_F(ArchiveTest, StoredStateLoadsBackInTheSameOrder)
{
    Counters out;
    out.values[0] = 0x00FF0000, out.values[1] = 7, out.values[2] = 0xFFFFFFFF;
    out.tail[0] = 20, out.tail[1] = 1;
    HANDLE file = Open(GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    {
        CArchive ar(file, CArchive::store);
        EXPECT_TRUE(ar.IsStoring());
        out.Serialize(ar);
    }
    // Three DWORDs and two BYTEs: 3 * 4 + 2 = 14, so the archive adds nothing of its own. The size
    // is read after the archive has gone out of scope.
    EXPECT_EQ(14u, GetFileSize(file, NULL));
    CloseHandle(file);

    Counters in;
    file = Open(GENERIC_READ, OPEN_EXISTING);
    {
        CArchive ar(file, CArchive::load);
        EXPECT_TRUE(ar.IsLoading());
        in.Serialize(ar);
        BYTE beyond;
        // All 14 bytes have been consumed, and reading on yields a count of 0.
        EXPECT_EQ(0u, ar.Read(&beyond, 1));
    }
    CloseHandle(file);
    EXPECT_EQ(0, memcmp(out.values, in.values, sizeof in.values));
    EXPECT_EQ(20, in.tail[0]);
    EXPECT_EQ(1, in.tail[1]);
}

TEST_F(ArchiveTest, AShortFileReadsOnlyWhatItHolds)
{
    HANDLE file = Open(GENERIC_WRITE, CREATE_ALWAYS);
    DWORD written;
    WriteFile(file, "abc", 3, &written, NULL);
    CloseHandle(file);

    file = Open(GENERIC_READ, OPEN_EXISTING);
    CArchive ar(file, CArchive::load);
    // Zeroed so that the three bytes read are followed by a terminator.
    char buffer[8] = {};
    EXPECT_EQ(3u, ar.Read(buffer, sizeof buffer));
    EXPECT_STREQ("abc", buffer);
    CloseHandle(file);
}

TEST_F(ArchiveTest, WritingToAFileOpenedForReadingFails)
{
    // Only creates an empty file for OPEN_EXISTING to find.
    HANDLE file = Open(GENERIC_WRITE, CREATE_ALWAYS);
    CloseHandle(file);
    file = Open(GENERIC_READ, OPEN_EXISTING);
    CArchive ar(file, CArchive::store);
    // The archive is in storing mode, so the refusal comes from the read-only handle.
    EXPECT_FALSE(ar.Write("x", 1));
    CloseHandle(file);
}

}  // namespace
