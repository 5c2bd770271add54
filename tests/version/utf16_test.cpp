// The examples of ui/version/utf16.h.

#include <gtest/gtest.h>

#include "ui/version/utf16.h"

namespace tavrolen {
namespace {

TEST(Utf16, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToUtf16("Tavrolen"), u"Tavrolen");
    EXPECT_EQ(Utf8ToUtf16("Тавролен"), u"Тавролен");
    EXPECT_EQ(Utf16ToUtf8(u"1.0.0.1"), "1.0.0.1");
    EXPECT_EQ(Utf16ToUtf8(u"Калькулятор"), "Калькулятор");
    // U+1F9F1 does not fit in one 16-bit unit: less 0x10000 it is 0xF9F1, whose upper and lower
    // ten bits give the pair D83E DDF1.
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F9F1"), "\U0001F9F1");  // a surrogate pair
    EXPECT_EQ(Utf8ToUtf16("\U0001F9F1"), u"\U0001F9F1");
}

// The program's record is encoded by the compiler: a Cyrillic maker's name
// must come out the same there.
TEST(Utf16, ConvertsAtCompileTime) {
    static_assert(Utf8ToUtf16("Тавролен") == u"Тавролен");
    static_assert(Utf16ToUtf8(u"Калькулятор") == "Калькулятор");
    static_assert(Utf8ToUtf16("\xFF") == u"\uFFFD");
}

TEST(Utf16, MalformedInputBecomesTheReplacementCharacter) {
    // A malformed sequence gives one replacement character, not one for each byte: C0 AF and F4 90
    // 80 80 both become a single U+FFFD. The literal with D0 and A is split because A is a hex
    // digit and would join the escape.
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"stray byte", "\xFF", u"\uFFFD"},
        {"cut sequence", "\xD0", u"\uFFFD"},
        {"cut sequence before a letter",
         "\xD0"
         "A",
         u"\uFFFDA"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t{0xD800}}), "\uFFFD");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t{0xDC00}, u'A'}), "\uFFFDA");
}

}  // namespace
}  // namespace tavrolen
