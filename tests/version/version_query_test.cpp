// Path lookups in a version record.

#include <gtest/gtest.h>

#include "record_samples.h"
#include "ui/version/version_query.h"

namespace tavrolen {
namespace {

using namespace tavrolen::testing;

// Looks up paths in one serialized version record and checks which value, if any, comes back. Each
// test gets its own record with two string tables, 041904E3 and 040904B0, but a translation that
// lists just one pair, so a path can reach a table whatever the translation says. Text() turns a
// lookup into a plain string for the table of cases, and the last test feeds hand-made bytes
// straight to the text conversion.
class VersionQuery : public ::testing::Test {
  protected:
    const std::vector<std::uint8_t> record_ =
        Record({kRussian}, {{"041904E3", {{"CompanyName", "Tavrolen"}, {"FileVersion", "1.0.0.1"}}},
                            {"040904B0", {{"FileVersion", "2.0"}}}});

    std::string Text(std::string_view path) {
        const auto value = QueryVersionValue(record_, path);
        return value ? VersionValueText(*value) : "<none>";
    }
};

TEST_F(VersionQuery, RootIsTheFixedPart) {
    for (const char* path : {"\\", ""}) {
        const auto root = QueryVersionValue(record_, path);
        ASSERT_TRUE(root) << path;
        EXPECT_EQ(root->bytes.size(), kFixedFileInfoSize);
        EXPECT_FALSE(root->text);
        // The low byte of the signature 0xFEEF04BD comes first because the record is
        // little-endian.
        EXPECT_EQ(root->bytes[0], 0xBD);
    }
}

TEST_F(VersionQuery, FindsStringsByPath) {
    // Keys match in any letter case, and a missing leading, doubled or trailing backslash changes
    // nothing. A key must match whole, and nothing lies below a string.
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"\\StringFileInfo\\041904E3\\FileVersion", "1.0.0.1"},
        {"\\StringFileInfo\\041904E3\\CompanyName", "Tavrolen"},
        {"\\StringFileInfo\\040904B0\\FileVersion", "2.0"},
        {"\\stringfileinfo\\041904e3\\FILEVERSION", "1.0.0.1"},
        {"StringFileInfo\\\\041904E3\\FileVersion\\", "1.0.0.1"},
        {"\\StringFileInfo\\041904E3\\ProductName", "<none>"},
        {"\\StringFileInfo\\041904E3\\FileVersio", "<none>"},
        {"\\StringFileInfo\\041904E3\\FileVersion\\More", "<none>"},
        {"\\StringFileInfo\\04190000\\FileVersion", "<none>"},
        {"\\StringFileInfo\\041904E3", ""},  // a table has no value of its own
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(c.path), c.text) << c.path;
    }
}

TEST_F(VersionQuery, StringsAreTextAndTranslationIsBinary) {
    const auto version = QueryVersionValue(record_, "\\StringFileInfo\\041904E3\\FileVersion");
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->text);
    EXPECT_EQ(version->bytes.size(), 16u);  // "1.0.0.1" and its zero in UTF-16

    const auto translation = QueryVersionValue(record_, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    EXPECT_FALSE(translation->text);
    // One pair: a 16-bit language and a 16-bit code page.
    EXPECT_EQ(translation->bytes.size(), 4u);
}

TEST(VersionValueText, StopsAtTheZeroOrTheEndOfTheValue) {
    // The X behind the zero must not reach the text.
    const std::uint8_t bytes[] = {'1', 0, '.', 0, '2', 0, 0, 0, 'X', 0};
    EXPECT_EQ(VersionValueText({std::span(bytes), true}), "1.2");
    EXPECT_EQ(VersionValueText({std::span(bytes, 4), true}), "1.");
    EXPECT_EQ(VersionValueText({std::span(bytes, 3), true}), "1");  // odd byte ignored
    EXPECT_EQ(VersionValueText({}), "");
}

}  // namespace
}  // namespace tavrolen
