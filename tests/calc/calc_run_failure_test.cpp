/*
 * Checks how a calculation run ends when its arithmetic fails: which message it gives and how much
 * of the report survives. Each row of a table describes a form that Build() turns into FormValues;
 * RunForm() runs it against a report that already holds one line. Depending on where the failure
 * strikes, that line stays, or the report is emptied and keeps what was written up to then. Two
 * separate tests look at the content of the kept lines and at an extreme mesh position.
 */
#include <gtest/gtest.h>

#include "tests/common/core_run.h"
#include "tests/common/report_lines.h"

namespace tavrolen {
namespace {

using test::LineWithLabel;
using test::RunForm;

// Three kinds of failure are told apart. Invalid covers 0 / 0, infinity times 0, infinity minus
// infinity and figures that cannot be rounded for printing; division is a nonzero value over 0;
// overflow is a finite calculation that leaves the range of a double, about 1.8e308.
constexpr const char* kInvalid = "Invalid floating point operation";
constexpr const char* kDivision = "Floating point division by zero";
constexpr const char* kOverflow = "Floating point overflow";

// One failing form, given as its differences from the start values, with the expected outcome.
// `name` ends up in the test's name and must be unique.
struct FailureCase {
    const char* name;
    std::vector<test::Field> texts;
    std::vector<std::pair<CountField, const char*>> counts;
    std::vector<SwitchField> switches;
    int meshIntervalIndex;
    const char* error;
    std::size_t linesKept;  // -1: the previous report stays untouched
};

// The largest std::size_t, which no report can reach. It has to differ from 0, which means that
// the old report was emptied and the run failed before its first line.
constexpr std::size_t kUntouched = static_cast<std::size_t>(-1);
// Perimeter, wall area, an empty line, net wall area and another empty line.
constexpr std::size_t kEnvelopeLines = 5;  // start form without openings

// Starts from a default form and applies the row's changes. The mesh position is set from every
// row, so a row cannot leave it out to get the start value.
FormValues Build(const FailureCase& c) {
    FormValues v;
    for (const auto& f : c.texts) {
        v.text(f.field) = f.text;
    }
    for (const auto& [field, text] : c.counts) {
        v.count(field) = text;
    }
    for (SwitchField s : c.switches) {
        v.flag(s) = true;
    }
    v.meshIntervalIndex = c.meshIntervalIndex;
    return v;
}

class CalcRunFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CalcRunFailureTest, EndsWithTheMessageAndKeepsTheLinesBefore) {
    const FailureCase& c = GetParam();
    // The line put in beforehand shows whether the run emptied the report before it failed.
    ReportBuffer previous;
    previous.Append("previous report");

    const auto full = RunForm(Build(c), previous);
    // Must stop the test here, since the next line reads the error.
    ASSERT_TRUE(full.error) << "the run did not fail";
    EXPECT_EQ(*full.error, c.error);

    if (c.linesKept == kUntouched) {
        EXPECT_EQ(full.lines, std::vector<std::string>{"previous report"});
        return;
    }
    // Only the number of lines is compared; TheLinesKeptAreTheFirstLinesOfTheReport looks at their
    // text.
    EXPECT_EQ(full.lines.size(), c.linesKept);
}

// The wall height shows the stages: 30 x 1e307 overflows before the report is emptied, while 30 x
// 1e16 = 3e17 is a valid area that fails only when its line is rounded, after the perimeter line.
// With a block height of -10 the joint cancels the height and the divisor is 0; a zero perimeter
// turns that into 0 / 0, hence the other message. Likewise an empty building gives 0 / 0, but a
// gable makes the dividend nonzero. Its four extra lines (count, area, total, empty) raise the
// kept lines from 5 to 9.
INSTANTIATE_TEST_SUITE_P(
    Table, CalcRunFailureTest,
    ::testing::Values(
        // Before the report is emptied.
        FailureCase{"PerimeterOverflows",
                    {{TextField::BuildingLength, "1e308"}, {TextField::BuildingWidth, "1e308"}},
                    {},
                    {},
                    5,
                    kOverflow,
                    kUntouched},
        FailureCase{"WallAreaOverflows",
                    {{TextField::WallHeight, "1e307"}},
                    {},
                    {},
                    5,
                    kOverflow,
                    kUntouched},
        FailureCase{"InfinityTimesZero",
                    {{TextField::BuildingLength, "+INF"}, {TextField::WallHeight, "0"}},
                    {},
                    {},
                    5,
                    kInvalid,
                    kUntouched},
        // While the envelope lines are written.
        FailureCase{"InfinitePerimeterCannotBeRounded",
                    {{TextField::BuildingLength, "+INF"}},
                    {},
                    {},
                    5,
                    kInvalid,
                    0},
        FailureCase{
            "WallAreaTooLargeToRound", {{TextField::WallHeight, "1e16"}}, {}, {}, 5, kInvalid, 1},
        FailureCase{"GableAreaOverflows",
                    {{TextField::GableWidth, "1e308"}, {TextField::GableHeight, "1e308"}},
                    {{CountField::GableCount, "1"}},
                    {},
                    5,
                    kOverflow,
                    3},
        FailureCase{"WindowTotalIsInfinite",
                    {{TextField::WindowTotalArea, "+INF"}},
                    {{CountField::WindowCount, "1"}},
                    {SwitchField::UseWindowTotalArea},
                    5,
                    kInvalid,
                    3},
        FailureCase{"NetAreaTooLargeToRound",
                    {{TextField::TotalWallArea, "1e17"}},
                    {},
                    {SwitchField::UseTotalWallArea},
                    5,
                    kInvalid,
                    3},
        FailureCase{"NetAreaInfinityMinusInfinity",
                    {{TextField::TotalWallArea, "+INF"},
                     {TextField::DoorHeight, "-INF"},
                     {TextField::DoorWidth, "1"}},
                    {{CountField::DoorCount, "-1"}},
                    {SwitchField::UseTotalWallArea},
                    5,
                    kInvalid,
                    3},
        // Blocks and mortar: nothing after the envelope is written.
        FailureCase{"WallThicknessZero",
                    {{TextField::WallThicknessBlocks, "0"}},
                    {},
                    {},
                    5,
                    kDivision,
                    kEnvelopeLines},
        FailureCase{"BlockLengthAndHeightZero",
                    {{TextField::BlockLength, "0"}, {TextField::BlockHeight, "0"}},
                    {},
                    {},
                    5,
                    kDivision,
                    kEnvelopeLines},
        FailureCase{"ZeroDividedByZeroBlocks",
                    {{TextField::BlockLength, "0"},
                     {TextField::BlockHeight, "0"},
                     {TextField::WallHeight, "0"}},
                    {},
                    {},
                    5,
                    kInvalid,
                    kEnvelopeLines},
        FailureCase{"OnlyBlockWidthZero",
                    {{TextField::BlockWidth, "0"}},
                    {},
                    {},
                    5,
                    kDivision,
                    kEnvelopeLines},
        FailureCase{"PriceOverflows",
                    {{TextField::BlockPrice, "1e306"}},
                    {},
                    {},
                    5,
                    kOverflow,
                    kEnvelopeLines},
        // Courses, mesh and load.
        FailureCase{"BlockHeightIsMinusTheJoint",
                    {{TextField::BlockHeight, "-10"}},
                    {},
                    {},
                    5,
                    kDivision,
                    kEnvelopeLines},
        FailureCase{"MinusJointWithTotalArea",
                    {{TextField::BlockHeight, "-10"}},
                    {},
                    {SwitchField::UseTotalWallArea},
                    5,
                    kInvalid,
                    kEnvelopeLines},
        FailureCase{"NoPerimeterNoMasonry",
                    {{TextField::BuildingLength, "0"}, {TextField::BuildingWidth, "0"}},
                    {},
                    {},
                    5,
                    kInvalid,
                    kEnvelopeLines},
        FailureCase{"NoPerimeterWithGables",
                    {{TextField::BuildingLength, "0"},
                     {TextField::BuildingWidth, "0"},
                     {TextField::GableWidth, "8"},
                     {TextField::GableHeight, "2"}},
                    {{CountField::GableCount, "1"}},
                    {},
                    5,
                    kDivision,
                    9},
        FailureCase{"NoMeshIntervalSelected", {}, {}, {}, -1, kDivision, kEnvelopeLines},
        // A figure too large to round fails at its own line; earlier lines stay.
        FailureCase{"PriceTooLargeToRound",
                    {{TextField::BlockPrice, "1e300"}},
                    {},
                    {},
                    5,
                    kInvalid,
                    kEnvelopeLines + 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Two forms that differ only in the block price, one too large to round and one ordinary, must
// give the same lines up to the point of failure.
TEST(CalcRunFailure, TheLinesKeptAreTheFirstLinesOfTheReport) {
    FormValues failing;
    failing.text(TextField::BlockPrice) = "1e300";
    const auto failed = RunForm(failing);
    FormValues priced;
    priced.text(TextField::BlockPrice) = "1";
    const auto full = RunForm(priced);
    // The 5 envelope lines and 9 more, as in the PriceTooLargeToRound row. The check must stop the
    // test when it fails, because the next one reads nine lines from this report.
    ASSERT_EQ(failed.lines.size(), 14u);
    EXPECT_TRUE(std::equal(failed.lines.begin(), failed.lines.begin() + 9, full.lines.begin()));
    // The last line written before the price fails, so the figures ahead of it are already in the
    // report.
    EXPECT_EQ(failed.lines.back(), "Вес 1 м3 блоков: 648 кг");
}

TEST(CalcRunFailure, ANumberTooLargeForAnInt64MeshPositionIsStillDefined) {
    FormValues v;
    // The largest 32-bit position, where adding 1 in the same type would overflow. Unlike -1,
    // which ends in a division by zero, it must run to the end and give a mesh length of 0 m.
    v.meshIntervalIndex = std::numeric_limits<std::int32_t>::max();
    const auto result = RunForm(v);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(LineWithLabel(result.lines, "Количество кладочной сетки"),
              "Количество кладочной сетки: 0 м");
}

}  // namespace
}  // namespace tavrolen
