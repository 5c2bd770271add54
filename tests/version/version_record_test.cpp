// The byte layout the record builder writes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/version/version_record.h"

namespace tavrolen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small blocks, serializes them and compares the result with bytes written out by hand, so
// the lengths, padding and byte order are pinned exactly. The later tests check the fixed part as
// little-endian 32-bit words and the tree that MakeVersionInfo puts together before it is
// serialized.
TEST(SerializeVersionBlock, TextBlockPadsTheKeyAndCountsTheValueInUnits) {
    VersionBlock block{.key = "A", .text = true, .text_value = "BC"};
    // wLength 18, wValueLength 3 units ("BC" and its zero), wType 1, key "A\0",
    // two bytes of padding, then the value with no padding after it.
    const Bytes expected{18, 0, 3, 0, 1, 0, 'A', 0, 0, 0, 0, 0, 'B', 0, 'C', 0, 0, 0};
    EXPECT_EQ(SerializeVersionBlock(block), expected);
}

TEST(SerializeVersionBlock, ChildrenStartOnFourByteBoundaries) {
    VersionBlock child{.key = "C", .binary_value = {7}};
    VersionBlock parent{.key = "P", .binary_value = {9}, .children = {child, child}};
    const Bytes child_bytes{13, 0, 1, 0, 0, 0, 'C', 0, 0, 0, 0, 0, 7};
    // The parent's header, key and value take 13 bytes, and three zeros bring the first child to
    // offset 16. The length byte stays 0 until the whole size is known.
    Bytes expected{0, 0, 1, 0, 0, 0, 'P', 0, 0, 0, 0, 0, 9, 0, 0, 0};
    expected.insert(expected.end(), child_bytes.begin(), child_bytes.end());
    // The first child ends at 16 + 13 = 29, so three more zeros put the second at 32. They count
    // in the parent's length, not in the child's 13.
    expected.insert(expected.end(), {0, 0, 0});
    expected.insert(expected.end(), child_bytes.begin(), child_bytes.end());
    // 32 + 13 = 45, which fits the low byte of the length.
    expected[0] = static_cast<std::uint8_t>(expected.size());  // no trailing padding
    EXPECT_EQ(SerializeVersionBlock(parent), expected);
}

TEST(SerializeVersionBlock, RejectsABlockLongerThanSixteenBits) {
    // The value alone is one byte more than the largest 16-bit length, 65535.
    VersionBlock block{.key = "Big", .binary_value = Bytes(0x10000)};
    EXPECT_THROW(SerializeVersionBlock(block), std::length_error);
}

TEST(FixedFileInfoBytes, StoresVersionsAsMostAndLeastSignificantPairs) {
    FixedFileInfo fixed;
    fixed.file_version = {1, 2, 3, 4};
    fixed.product_version = {5, 6, 7, 8};
    const Bytes bytes = FixedFileInfoBytes(fixed);
    ASSERT_EQ(bytes.size(), kFixedFileInfoSize);
    // The top byte is made unsigned before the shift, as 0xFE << 24 does not fit a signed int.
    const auto dword = [&](std::size_t i) {
        return bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
               static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    };
    EXPECT_EQ(dword(0), 0xFEEF04BDu);
    EXPECT_EQ(dword(1), 0x00010000u);
    EXPECT_EQ(dword(2), 0x00010002u);
    EXPECT_EQ(dword(3), 0x00030004u);
    EXPECT_EQ(dword(4), 0x00050006u);
    EXPECT_EQ(dword(5), 0x00070008u);
}

TEST(MakeVersionInfo, TranslationListsThePairsLanguageFirst) {
    VersionBlock root = MakeVersionInfo({}, {{0x0419, 1251}, {0x0409, 1200}}, {});
    ASSERT_NE(root.Child("VarFileInfo"), nullptr);
    ASSERT_NE(root.Child("VarFileInfo")->Child("Translation"), nullptr);
    // 1251 is 0x04E3 and 1200 is 0x04B0; each word is stored low byte first.
    const Bytes expected{0x19, 0x04, 0xE3, 0x04, 0x09, 0x04, 0xB0, 0x04};
    EXPECT_EQ(root.Child("VarFileInfo")->Child("Translation")->binary_value, expected);
    EXPECT_EQ(root.Child("StringFileInfo"), nullptr);
}

}  // namespace
}  // namespace tavrolen
