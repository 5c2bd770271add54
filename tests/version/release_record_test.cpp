// The version record of this release, as it is linked into every program
// that shows its version.

#include <gtest/gtest.h>

#include "ui/version/release_record.h"
#include "ui/version/version.h"
#include "ui/version/version_query.h"
#include "ui/version/version_record.h"

namespace tavrolen {
namespace {

std::uint32_t Dword(std::span<const std::uint8_t> bytes, std::size_t index) {
    const std::size_t at = 4 * index;
    // The shifted bytes are promoted to int, so the top one is cast first to keep it out of the
    // sign bit. The bytes BD 04 EF FE give 0xFEEF04BD. The caller must make sure that 4 * index +
    // 4 bytes exist.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(ReleaseRecord, TheProgramReadsItsOwnVersion) {
    EXPECT_EQ(ReadVersionText(), "1.0.0.1");
}

// The compiler builds the record with the same code that tests build their
// records with at run time: both must give the same bytes.
TEST(ReleaseRecord, IsTheRecordTheBuilderWritesAtRunTime) {
    FixedFileInfo fixed;
    fixed.file_version = fixed.product_version = {1, 0, 0, 1};
    // Strings with empty values are listed too: the release record has an entry for each of them,
    // and the comparison covers every byte.
    const StringTable table{"041904E3",
                            {{"CompanyName", "Tavrolen"},
                             {"FileDescription", ""},
                             {"FileVersion", "1.0.0.1"},
                             {"InternalName", ""},
                             {"LegalCopyright", ""},
                             {"LegalTrademarks", ""},
                             {"OriginalFilename", ""},
                             {"ProductName", ""},
                             {"ProductVersion", "1.0.0.0"},
                             {"Comments", ""}}};
    const std::vector<std::uint8_t> expected =
        SerializeVersionBlock(MakeVersionInfo(fixed, {{0x0419, 1251}}, {table}));
    const std::span<const std::uint8_t> record = ReleaseVersionRecord();
    // A span has no comparison operator, so the record is copied into a vector.
    EXPECT_EQ(std::vector(record.begin(), record.end()), expected);
}

TEST(ReleaseRecord, FixedPartHoldsVersionOneZeroZeroOne) {
    const std::span<const std::uint8_t> record = ReleaseVersionRecord();
    const auto fixed = QueryVersionValue(record, "\\");
    ASSERT_TRUE(fixed);
    // Stops the test unless all 13 fields of 4 bytes are there, because Dword does not check its
    // index.
    ASSERT_EQ(fixed->bytes.size(), 52u);
    EXPECT_EQ(Dword(fixed->bytes, 0), 0xFEEF04BDu);  // signature
    EXPECT_EQ(Dword(fixed->bytes, 1), 0x00010000u);  // structure version 1.0
    // A version takes two fields of two 16-bit numbers each, the first number in the upper half:
    // 1.0 is 1 << 16 | 0, and the .0.1 after it is 0 << 16 | 1.
    EXPECT_EQ(Dword(fixed->bytes, 2), 0x00010000u);  // file version 1.0 ...
    EXPECT_EQ(Dword(fixed->bytes, 3), 0x00000001u);  // ... .0.1
    EXPECT_EQ(Dword(fixed->bytes, 4), 0x00010000u);  // product version 1.0 ...
    EXPECT_EQ(Dword(fixed->bytes, 5), 0x00000001u);  // ... .0.1
    EXPECT_EQ(Dword(fixed->bytes, 7), 0u);           // no debug or pre-release flag
    EXPECT_EQ(Dword(fixed->bytes, 9), 1u);           // an application
}

TEST(ReleaseRecord, TranslationIsRussianInCodePage1251) {
    const std::span<const std::uint8_t> record = ReleaseVersionRecord();
    const auto translation = QueryVersionValue(record, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    // Two 16-bit numbers with the low byte first: 0x0419 and 0x04E3, which is 1251. Written as hex
    // digits they form the string table's key, 041904E3. The extra parentheses keep the macro from
    // splitting its arguments at the commas in the braces.
    EXPECT_EQ(std::vector(translation->bytes.begin(), translation->bytes.end()),
              (std::vector<std::uint8_t>{0x19, 0x04, 0xE3, 0x04}));
}

TEST(ReleaseRecord, StringTableHoldsTheReleaseStrings) {
    const std::span<const std::uint8_t> record = ReleaseVersionRecord();
    const struct {
        const char* name;
        const char* value;
    } strings[] = {
        {"CompanyName", "Tavrolen"},   {"FileVersion", "1.0.0.1"},
        {"ProductVersion", "1.0.0.0"}, {"ProductName", ""},
        {"FileDescription", ""},       {"InternalName", ""},
        {"LegalCopyright", ""},        {"LegalTrademarks", ""},
        {"OriginalFilename", ""},      {"Comments", ""},
    };
    for (const auto& s : strings) {
        const auto value =
            QueryVersionValue(record, std::string("\\StringFileInfo\\041904E3\\") + s.name);
        // An empty string must still be found: an entry without text and a missing entry are
        // different results.
        ASSERT_TRUE(value) << s.name;
        EXPECT_TRUE(value->text) << s.name;
        EXPECT_EQ(VersionValueText(*value), s.value) << s.name;
    }
    // A query for a table that the record lacks finds nothing; it does not fall back to the
    // Russian table.
    EXPECT_FALSE(QueryVersionValue(record, "\\StringFileInfo\\040904B0"));
}

}  // namespace
}  // namespace tavrolen
