// One run on the command line's values, as text and as JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_run.h"
#include "calc/form_values.h"
#include "cli/exit_codes.h"
#include "cli/single_run.h"
#include "field_table.h"
#include "report_output.h"

namespace tavrolen::cli {
namespace {

using test::JoinLines;
using test::kFirstBlockOnly;
using test::kStartReport;
using test::ResultLines;

// Runs RunOnce on form values and checks its exit status and what it writes to each stream, as
// plain text and as JSON. RunWith captures both streams, and the expected lines come from the
// shared report lists. Three outcomes are covered: a complete report, a floating-point error that
// keeps the lines before it, and a refusal that prints none. In text mode messages go to the error
// stream; in JSON mode they go into the object and the error stream stays empty.
FormValues ZeroBlockLengthAndHeight() {
    FormValues values;
    values.text(TextField::BlockLength) = "0";
    values.text(TextField::BlockHeight) = "0";
    return values;
}

struct Output {
    int status;
    std::string out;
    std::string err;
};

// Checking is on unless a test turns it off, which the tests with a zero block size or an extreme
// mesh position do to get as far as the calculation.
Output RunWith(FormValues values, bool json, InputCheck check = InputCheck::On) {
    std::ostringstream out, err;
    const int status = RunOnce(values, json, check, out, err);
    return {status, out.str(), err.str()};
}

TEST(SingleRun, StartValuesPrintTheWholeReport) {
    const Output output = RunWith(FormValues{}, false);
    EXPECT_EQ(output.status, kExitOk);
    EXPECT_EQ(output.out, JoinLines(kStartReport));
    EXPECT_EQ(output.err, "");
}

TEST(SingleRun, AFloatErrorKeepsTheLinesBeforeIt) {
    const Output output = RunWith(ZeroBlockLengthAndHeight(), false, InputCheck::Off);
    EXPECT_EQ(output.status, kExitFloatError);
    EXPECT_EQ(output.out, JoinLines(kFirstBlockOnly));
    // The message stands alone here, without the program name that a refusal puts in front.
    EXPECT_EQ(output.err, "Floating point division by zero\n");
}

TEST(SingleRun, ChangedValuesShowInTheReport) {
    FormValues values;
    values.text(TextField::WallHeight) = "2,5";
    const Output output = RunWith(values, false);
    EXPECT_EQ(output.status, kExitOk);
    // A perimeter of 30 m times 2,5 m gives 75 m2, where the start values give 90. The line feeds
    // on both sides make it match a whole line.
    EXPECT_NE(output.out.find("\nПлощадь стен: 75 м2\n"), std::string::npos) << output.out;
}

// Unchecked, any 32-bit mesh position is taken; the extremes still run to
// the end.
TEST(SingleRun, UncheckedMeshIntervalIndexExtremesRun) {
    for (const std::int32_t index : {-2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(index);
        FormValues values;
        values.meshIntervalIndex = index;
        const Output output = RunWith(values, false, InputCheck::Off);
        EXPECT_EQ(output.status, kExitOk) << output.err;
        // Both extremes must end in a mesh length of 0, so neither the lowest nor the highest
        // position may overflow into some other amount.
        EXPECT_NE(output.out.find("\nКоличество кладочной сетки: 0 м\n"), std::string::npos);
    }
}

TEST(SingleRun, JsonHoldsTheLinesAndNullError) {
    const Output output = RunWith(FormValues{}, true);
    EXPECT_EQ(output.status, kExitOk);
    EXPECT_EQ(output.out.rfind("{\"lines\":[\"Периметр ограждающих конструкций: 30 м\",", 0), 0u);
    // The parser skips whitespace at the end, so the closing line feed needs a check of its own.
    ASSERT_EQ(output.out.back(), '\n');
    const auto json = nlohmann::json::parse(output.out);
    EXPECT_EQ(ResultLines(json), kStartReport);
    EXPECT_TRUE(json.at("error").is_null());
    // Two keys, "lines" and "error": neither "id" nor "field" is written for a plain successful
    // run.
    EXPECT_EQ(json.size(), 2u);
    EXPECT_EQ(output.err, "");
}

TEST(SingleRun, JsonCarriesTheErrorMessage) {
    const Output output = RunWith(ZeroBlockLengthAndHeight(), true, InputCheck::Off);
    EXPECT_EQ(output.status, kExitFloatError);
    const auto json = nlohmann::json::parse(output.out);
    EXPECT_EQ(ResultLines(json), kFirstBlockOnly);
    EXPECT_EQ(json.at("error"), "Floating point division by zero");
    EXPECT_EQ(output.err, "");
}

// Windows that take up all of the walls are refused after the area block:
// its lines are not printed either, as text or in JSON.
TEST(SingleRun, ANetAreaRefusalPrintsNoLines) {
    FormValues values;
    // Two windows of 10 by 10 give 200 m2 against 90 m2 of walls.
    values.count(CountField::WindowCount) = "2";
    values.text(TextField::WindowWidth) = "10";
    values.text(TextField::WindowHeight) = "10";
    // Shared by both modes. It holds no quote or backslash, so it can be put into the expected
    // JSON below without escaping.
    const std::string message =
        "Окна (200\u00A0м2) занимают всю площадь стен (90\u00A0м2): класть блоки негде. Уменьшите "
        "количество или размеры окон.";

    const Output text = RunWith(values, false);
    EXPECT_EQ(text.status, kExitInputRefused);
    EXPECT_EQ(text.out, "");
    // Unlike a usage error, a refusal has no line pointing to --help.
    EXPECT_EQ(text.err, "tavrolen-calc: " + message + "\n");

    const Output json = RunWith(values, true);
    EXPECT_EQ(json.status, kExitInputRefused);
    EXPECT_EQ(json.out, R"({"lines":[],"error":")" + message +
                            R"(","field":"WindowCount"})"
                            "\n");
    EXPECT_EQ(json.err, "");
}

}  // namespace
}  // namespace tavrolen::cli
