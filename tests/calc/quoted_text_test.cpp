/*
 * Checks that QuotedText puts a text between « and » so that a reader can see what it holds.
 * Ordinary characters stay, invisible or special ones are written as <U+XXXX>, bytes that are not
 * valid UTF-8 become U+FFFD, and a long text is cut with an ellipsis. One parameterized test
 * compares whole strings and is fed by two tables, the documented examples and the edges of each
 * rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/quoted_text.h"

namespace tavrolen {
namespace {

struct QuoteCase {
    const char* name;
    // A std::string can hold a NUL, but the row has to pass the length, as in
    // std::string("1\0002", 3), or the text would end at the NUL. Some rows split a literal after
    // a hex escape, because "\x1B2" would be read as one escape that takes in the 2.
    std::string text;
    std::string quoted;
};

// Repeats whole strings, not bytes, so a two-byte Cyrillic letter or a written-out code stays
// intact. A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// Expected once for each invalid byte, not once for each broken sequence: the three bytes of a
// surrogate give three of these, and "\xE2\x80" before a "5" gives two and then the 5.
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

class QuotedTextTest : public testing::TestWithParam<QuoteCase> {};

// The cut counts characters of the input, not bytes or characters written. Thirty-one zero width
// spaces therefore give thirty codes of eight characters each and then the ellipsis, and a "5"
// with 100000 stray bytes gives the 5, 29 replacements and the ellipsis.
TEST_P(QuotedTextTest, ShowsEveryCharacterVisibly) {
    const QuoteCase& c = GetParam();
    EXPECT_EQ(QuotedText(c.text), c.quoted) << testing::PrintToString(c.text);
}

// The examples of calc/quoted_text.h.
INSTANTIATE_TEST_SUITE_P(
    Documented, QuotedTextTest,
    testing::Values(QuoteCase{"Letters", "abc", "«abc»"},
                    QuoteCase{"PlainSpaceStays", "1 200", "«1 200»"},
                    QuoteCase{"ZeroWidthSpace", "5\u200B", "«5<U+200B>»"},
                    QuoteCase{"Escape",
                              "1\x1B"
                              "2",
                              "«1<U+001B>2»"},
                    QuoteCase{"RightToLeftOverride",
                              "\u202E"
                              "abc",
                              "«<U+202E>abc»"},
                    QuoteCase{"NoBreakSpace",
                              "\u00A0"
                              "8",
                              "«<U+00A0>8»"},
                    QuoteCase{"StrayContinuationBytes", "5\x80\x80",
                              "«5" + kReplacement + kReplacement + "»"},
                    QuoteCase{"OverlongFive", "\xC0\xB5", "«" + kReplacement + kReplacement + "»"},
                    QuoteCase{"LongTextCut", Repeat("а", 40), "«" + Repeat("а", 30) + "…»"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

// Each kind of character on both sides of its edge, and the cut.
INSTANTIATE_TEST_SUITE_P(
    Edges, QuotedTextTest,
    testing::Values(
        QuoteCase{"Empty", "", "«»"}, QuoteCase{"Cyrillic", "дом", "«дом»"},
        QuoteCase{"FourByteCharacterStays", "\U0001F600", "«\U0001F600»"},
        QuoteCase{"Tab", "1\t2", "«1<U+0009>2»"},
        QuoteCase{"Nul", std::string("1\0002", 3), "«1<U+0000>2»"},
        QuoteCase{"Delete", "\x7F", "«<U+007F>»"}, QuoteCase{"Tilde", "~", "«~»"},
        QuoteCase{"C1ControlSequenceIntroducer", "5\u009B", "«5<U+009B>»"},
        QuoteCase{"InvertedExclamationStays", "\u00A1", "«\u00A1»"},
        QuoteCase{"SoftHyphen", "5\u00AD", "«5<U+00AD>»"},
        QuoteCase{"ByteOrderMark",
                  "\uFEFF"
                  "5",
                  "«<U+FEFF>5»"},
        QuoteCase{"LineSeparator",
                  "5\u2028"
                  "6",
                  "«5<U+2028>6»"},
        QuoteCase{"FirstStrongIsolate", "\u2068", "«<U+2068>»"},
        QuoteCase{"EmDashStays", "\u2014", "«\u2014»"},
        QuoteCase{"VariationSelector", "\uFE0F", "«<U+FE0F>»"},
        QuoteCase{"PrivateUse", "\uE000", "«<U+E000>»"},
        QuoteCase{"Noncharacter", "\uFFFF", "«<U+FFFF>»"},
        QuoteCase{"ReplacementCharacterStays", "\uFFFD", "«\uFFFD»"},
        QuoteCase{"Tag", "\U000E0041", "«<U+E0041>»"},
        QuoteCase{"LastPlaneNoncharacter", "\U0010FFFF", "«<U+10FFFF>»"},
        QuoteCase{"Surrogate", "\xED\xA0\x80", "«" + Repeat(kReplacement, 3) + "»"},
        QuoteCase{"BeyondU10FFFF", "\xF4\x90\x80\x80", "«" + Repeat(kReplacement, 4) + "»"},
        QuoteCase{"SequenceCutShort", "\xD0", "«" + kReplacement + "»"},
        QuoteCase{"SequenceCutByAnAsciiByte",
                  "\xE2\x80"
                  "5",
                  "«" + kReplacement + kReplacement + "5»"},
        QuoteCase{"ThirtyCharactersAreNotCut", Repeat("а", 30), "«" + Repeat("а", 30) + "»"},
        QuoteCase{"ThirtyOneAreCut", Repeat("а", 31), "«" + Repeat("а", 30) + "…»"},
        QuoteCase{"AWrittenOutCharacterCountsOnce", Repeat("\u200B", 31),
                  "«" + Repeat("<U+200B>", 30) + "…»"},
        QuoteCase{"AnInvalidByteCountsOnce", "5" + Repeat("\x80", 100000),
                  "«5" + Repeat(kReplacement, 29) + "…»"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrolen
