// Toolbar resources in both forms, and data that is neither or lies about its count.
#include "kit/ToolbarResource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Packs lists of 16-bit or 32-bit fields into raw bytes and hands them to ParseToolbarResource.
// The classic form has four words before the ids, of which the last three are width, height and
// count; the GNU form has three 32-bit fields, width, height and count. One test expects the parts
// back, the other expects false for data that fits neither form.
template <class Field>
std::vector<unsigned char> Blob(std::vector<Field> fields)
{
    std::vector<unsigned char> bytes(fields.size() * sizeof(Field));
    // An empty vector may give a null pointer, which memcpy must not get even for zero bytes.
    if (!fields.empty())
        std::memcpy(bytes.data(), fields.data(), bytes.size());
    return bytes;
}

TEST(ToolbarResourceTest, BothFormsGiveTheImageSizeAndTheButtonsWithSeparators)
{
    struct Case {
        const char* name;
        // The GNU case with width 1 begins like the classic form. Read as words it is 1, 0, 16, 0,
        // so a classic count of 0 would need 8 bytes, not the 16 given.
        std::vector<unsigned char> data;
        unsigned width, height;
        std::vector<unsigned> items;
    } cases[] = {
        {"classic form", Blob<std::uint16_t>({1, 16, 15, 4, 32794, 0, 143, 57664}), 16, 15, {32794, 0, 143, 57664}},
        {"GNU form", Blob<std::uint32_t>({16, 16, 3, 57607, 0, 32805}), 16, 16, {57607, 0, 32805}},
        {"GNU form without buttons", Blob<std::uint32_t>({24, 24, 0}), 24, 24, {}},
        {"GNU form whose width is 1", Blob<std::uint32_t>({1, 16, 1, 143}), 1, 16, {143}},
    };
    for (const Case& c : cases) {
        kit::ToolbarResource toolbar;
        ASSERT_TRUE(kit::ParseToolbarResource(c.data.data(), c.data.size(), toolbar)) << c.name;
        EXPECT_EQ(c.width, toolbar.imageWidth) << c.name;
        EXPECT_EQ(c.height, toolbar.imageHeight) << c.name;
        EXPECT_EQ(c.items, toolbar.items) << c.name;
    }
}

TEST(ToolbarResourceTest, DataThatIsNeitherFormOrWhoseCountLiesIsRefused)
{
    struct Case {
        const char* name;
        // The count must match the size exactly: five ids need 12 + 4 * 5 = 32 bytes where 20 are
        // given, and one id needs 16 where 20 are given.
        std::vector<unsigned char> data;
    } cases[] = {
        {"empty", {}},
        {"shorter than a header", Blob<std::uint32_t>({16, 16})},
        {"count beyond the data", Blob<std::uint32_t>({16, 16, 5, 1, 2})},
        {"count short of the data", Blob<std::uint32_t>({16, 16, 1, 1, 2})},
        // 12 + 4 * 0x40000000 wraps to 12 in 32 bits: a count that only a wrapping check accepts.
        {"count whose size wraps", Blob<std::uint32_t>({16, 16, 0x40000000u})},
        {"count whose size wraps with one id", Blob<std::uint32_t>({16, 16, 0x40000001u, 7})},
        {"classic count beyond the data", Blob<std::uint16_t>({1, 16, 16, 9, 1})},
        {"a part of an id", {16, 0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 7, 0}},
        {"image width 0", Blob<std::uint32_t>({0, 16, 1, 143})},
        {"image height 0", Blob<std::uint16_t>({1, 16, 0, 1, 143})},
    };
    for (const Case& c : cases) {
        kit::ToolbarResource toolbar;
        EXPECT_FALSE(kit::ParseToolbarResource(c.data.data(), c.data.size(), toolbar)) << c.name;
    }
}

}  // namespace
