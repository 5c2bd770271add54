// JSON strings and result objects as the tool writes them. The parser of
// nlohmann-json serves as the independent check that the output is valid.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "calc/form_values.h"
#include "cli/json_report.h"
#include "field_table.h"
#include "record/json_text.h"
#include "report_output.h"

namespace tavrolen::cli {
namespace {

using record::AppendJsonString;
using record::IsPlainJsonText;

// Checks the JSON the tool writes against fixed texts and against what nlohmann-json reads or
// writes for the same input. The string tests go through JsonString, which starts from an empty
// buffer. The report tests call the append functions directly, and one keeps a single buffer
// across three runs to show that a result lands after the earlier ones. Expected report lines come
// from shared lists, so a change in report wording shows here too.
std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(text, out);
    return out;
}

TEST(JsonString, ValidTextRoundTrips) {
    // The control-character case passes its length, 4, because it ends in a zero byte that a plain
    // literal would lose.
    struct Case {
        const char* name;
        std::string text;
        std::string json;
    } const cases[] = {
        {"empty", "", R"("")"},
        {"ascii", "Floating point overflow", R"("Floating point overflow")"},
        {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
        {"newline and tab", "a\nb\tc", R"("a\nb\tc")"},
        {"other controls", std::string("\x01\x1f\r\0", 4), R"("\u0001\u001f\r\u0000")"},
        {"delete passes", "\x7f", "\"\x7f\""},
        {"cyrillic", "Размер блока: 0.39х0.19х0.188 м", "\"Размер блока: 0.39х0.19х0.188 м\""},
        {"four-byte sequence", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"solidus unescaped", "кг/см2", "\"кг/см2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonString(c.text), c.json);
        EXPECT_EQ(nlohmann::json::parse(JsonString(c.text)).get<std::string>(), c.text);
    }
}

TEST(JsonString, InvalidUtf8BecomesReplacementCharacter) {
    // The number of replacement characters matters: E2 82 is a valid but cut-off start and gives
    // one, while ED A0 80 gives three, because A0 cannot follow ED and each byte is then replaced
    // by itself. Literals such as "a\xFF" "b" are split because the hex escape would take the b as
    // another digit.
    struct Case {
        const char* name;
        std::string text;
        std::string decoded;
    } const cases[] = {
        {"stray byte",
         "a\xFF"
         "b",
         "a\uFFFDb"},
        {"lone continuation", "\x80", "\uFFFD"},
        {"truncated at end", "м\xD0", "м\uFFFD"},
        {"truncated before ascii",
         "\xE2\x82"
         "x",
         "\uFFFDx"},
        {"overlong slash", "\xC0\xAF", "\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parser throws on invalid UTF-8, so a bad byte left in the output fails here too.
        // Comparing decoded text leaves open whether U+FFFD is written raw or escaped.
        EXPECT_EQ(nlohmann::json::parse(JsonString(c.text)).get<std::string>(), c.decoded);
    }
}

TEST(JsonReport, ErrorObjectHasNoLines) {
    std::string out;
    AppendErrorAsJson("неизвестный ключ \"Foo\"", out);
    EXPECT_EQ(out, R"({"lines":[],"error":"неизвестный ключ \"Foo\""})");
}

// A batch appends record after record to one buffer: a report, the lines
// before a floating-point error (unchecked), and a refusal that comes after
// the area block, whose lines are taken back out of the buffer.
TEST(JsonReport, RunAppendsAfterWhatIsInTheBuffer) {
    std::string out = "previous\n";
    FormValues values;
    EXPECT_EQ(AppendRunAsJson(values, InputCheck::On, out), RunOutcome::kReport);
    ASSERT_EQ(out.rfind("previous\n{\"lines\":[", 0), 0u);
    // Skips the nine bytes of "previous\n". The parser rejects trailing text, so the rest must be
    // exactly one object.
    const auto json = nlohmann::json::parse(out.substr(9));
    EXPECT_EQ(test::ResultLines(json), test::kStartReport);
    EXPECT_TRUE(json.at("error").is_null());
    EXPECT_FALSE(json.contains("field"));

    values.text(TextField::BlockLength) = "0";
    values.text(TextField::BlockHeight) = "0";
    // The buffer still holds the first report, so the offset has to be taken before the next
    // append.
    std::size_t start = out.size();
    EXPECT_EQ(AppendRunAsJson(values, InputCheck::Off, out), RunOutcome::kFloatError);
    const auto failed = nlohmann::json::parse(out.substr(start));
    EXPECT_EQ(test::ResultLines(failed), test::kFirstBlockOnly);
    EXPECT_EQ(failed.at("error"), "Floating point division by zero");
    EXPECT_FALSE(failed.contains("field"));

    // Back to the start values, so that the zero block size does not interfere: one door of 10 by
    // 10 gives 100 m2 against 90 m2 of walls.
    values = FormValues{};
    values.count(CountField::DoorCount) = "1";
    values.text(TextField::DoorWidth) = "10";
    values.text(TextField::DoorHeight) = "10";
    start = out.size();
    // The last argument is finished JSON text, quotes included, and becomes the value of "id".
    EXPECT_EQ(AppendRunAsJson(values, InputCheck::On, out, "\"d\""), RunOutcome::kRefused);
    EXPECT_EQ(
        out.substr(start),
        R"({"id":"d","lines":[],"error":"Двери (100)"
        "\u00A0"
        R"(м2) занимают всю площадь стен (90)"
        "\u00A0"
        R"(м2): )"
        R"(класть блоки негде. Уменьшите количество или размеры дверей.","field":"DoorCount"})");
}

// The copy without escaping must give exactly what the serializer gives, for
// any bytes: random texts mixing ASCII, Cyrillic, the characters JSON escapes
// and the edges of UTF-8 (overlong forms, surrogates, U+10FFFF and beyond).
TEST(JsonString, SameBytesAsTheSerializer) {
    // Neighbouring pieces can complete or break each other's sequences: E2 82 followed by 80 is a
    // valid character, followed by "a" it is a truncated one.
    const std::vector<std::string> pieces = {"a",
                                             " ",
                                             "7.5",
                                             "Площадь стен: ",
                                             "м2",
                                             "\"",
                                             "\\",
                                             "\t",
                                             "\n",
                                             std::string(1, '\0'),
                                             "\x1F",
                                             "\x7F",
                                             "\xC2\x80",
                                             "\xC1\xBF",
                                             "\xDF\xBF",
                                             "\xE0\x9F\xBF",
                                             "\xE0\xA0\x80",
                                             "\xED\x9F\xBF",
                                             "\xED\xA0\x80",
                                             "\xEF\xBF\xBF",
                                             "\xF0\x8F\xBF\xBF",
                                             "\xF0\x90\x80\x80",
                                             "\xF4\x8F\xBF\xBF",
                                             "\xF4\x90\x80\x80",
                                             "\xF5\x80\x80\x80",
                                             "\x80",
                                             "\xD0",
                                             "\xE2\x82",
                                             "\xFF",
                                             "0123456789abcdef"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int count = static_cast<int>(random() % 12);
        for (int j = 0; j < count; ++j)
            text += pieces[random() % pieces.size()];
        SCOPED_TRACE(testing::PrintToString(text));
        // ASSERT stops at the first difference instead of reporting thousands. In dump, -1 means
        // compact output, false keeps non-ASCII text unescaped, and the replace handler writes
        // U+FFFD where the default would throw.
        ASSERT_EQ(JsonString(text), nlohmann::json(text).dump(
                                        -1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

// Report lines skip the full check: they are the program's own UTF-8 texts.
// Every line of a few reports is such a text.
TEST(JsonReport, ReportLinesArePlainUtf8) {
    for (const auto* lines : {&test::kStartReport, &test::kFirstBlockOnly,
                              &tavrolen::test::kGablesWindowsAndDoorsEnvelope}) {
        for (const std::string& line : *lines)
            EXPECT_TRUE(IsPlainJsonText(line)) << line;
    }
}

}  // namespace
}  // namespace tavrolen::cli
