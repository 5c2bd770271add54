// The version record of this release, as tavrolen_add_version_record links it
// into an executable (print_version_text here, the window's program alike).

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "ui/elf_section.h"
#include "ui/version.h"
#include "ui/version_query.h"

namespace tavrolen {
namespace {

const std::string kProbe = TAVROLEN_VERSION_PROBE;  // path of print_version_text

std::vector<std::uint8_t> ProbeRecord() {
    auto record = ReadElfSectionFromFile(kProbe, kVersionSectionName, 0xFFFF);
    EXPECT_TRUE(record);
    return record.value_or(std::vector<std::uint8_t>{});
}

std::uint32_t Dword(std::span<const std::uint8_t> bytes, std::size_t index) {
    const std::size_t at = 4 * index;
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(ReleaseRecord, TheProgramReadsItsOwnVersion) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(kProbe.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::array<char, 64> line{};
    ASSERT_NE(fgets(line.data(), line.size(), pipe.get()), nullptr);
    EXPECT_STREQ(line.data(), "1.0.0.1\n");
}

TEST(ReleaseRecord, TheExecutableFileGivesTheFileVersion) {
    EXPECT_EQ(ReadVersionTextFromFile(kProbe), "1.0.0.1");
}

TEST(ReleaseRecord, AnExecutableWithoutTheRecordGivesTheEmptyText) {
    // This test program is linked without a version record.
    EXPECT_EQ(ReadVersionText(), "");
    EXPECT_EQ(ReadVersionTextFromFile("/proc/self/exe"), "");
}

TEST(ReleaseRecord, FixedPartHoldsVersionOneZeroZeroOne) {
    const std::vector<std::uint8_t> record = ProbeRecord();
    const auto fixed = QueryVersionValue(record, "\\");
    ASSERT_TRUE(fixed);
    ASSERT_EQ(fixed->bytes.size(), 52u);
    EXPECT_EQ(Dword(fixed->bytes, 0), 0xFEEF04BDu);  // signature
    EXPECT_EQ(Dword(fixed->bytes, 1), 0x00010000u);  // structure version 1.0
    EXPECT_EQ(Dword(fixed->bytes, 2), 0x00010000u);  // file version 1.0 ...
    EXPECT_EQ(Dword(fixed->bytes, 3), 0x00000001u);  // ... .0.1
    EXPECT_EQ(Dword(fixed->bytes, 4), 0x00010000u);  // product version 1.0 ...
    EXPECT_EQ(Dword(fixed->bytes, 5), 0x00000001u);  // ... .0.1
    EXPECT_EQ(Dword(fixed->bytes, 7), 0u);           // no debug or pre-release flag
    EXPECT_EQ(Dword(fixed->bytes, 9), 1u);           // an application
}

TEST(ReleaseRecord, TranslationIsRussianInCodePage1251) {
    const std::vector<std::uint8_t> record = ProbeRecord();
    const auto translation = QueryVersionValue(record, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    EXPECT_EQ(std::vector(translation->bytes.begin(), translation->bytes.end()),
              (std::vector<std::uint8_t>{0x19, 0x04, 0xE3, 0x04}));
}

TEST(ReleaseRecord, StringTableHoldsTheReleaseStrings) {
    const std::vector<std::uint8_t> record = ProbeRecord();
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
        ASSERT_TRUE(value) << s.name;
        EXPECT_TRUE(value->text) << s.name;
        EXPECT_EQ(VersionValueText(*value), s.value) << s.name;
    }
    EXPECT_FALSE(QueryVersionValue(record, "\\StringFileInfo\\040904B0"));
}

}  // namespace
}  // namespace tavrolen
