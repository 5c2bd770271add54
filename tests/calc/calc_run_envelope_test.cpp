/*
 * Checks the first part of a calculation run: the walls, gables, windows and doors, and the net
 * wall area that comes out of them. Most tests fill a FormValues, pass it to RunForm() and compare
 * the first report lines, or lines found by their label, with literal texts. The last two call
 * CalcRun() themselves: one with a recorder that is both input and report, to pin the order of
 * reads and writes, the other twice on one report buffer.
 */
#include <gtest/gtest.h>

#include <variant>

#include "tests/common/core_run.h"
#include "tests/common/expected_reports.h"
#include "tests/common/report_lines.h"

namespace tavrolen {
namespace {

using test::LineWithLabel;
using test::RunForm;
using test::With;

// A house with every kind of opening: a 7 x 8 m building with 3 m walls, two gables 8 m wide
// and 2,5 m high, five 1.90 x 1.15 m windows and two 2 x 0.8 m doors.
FormValues GablesWindowsAndDoors() {
    // Only the openings are set, the building keeps the size With() gives it. Both decimal
    // separators are used on purpose of coverage: "2,5" and "1.90" must each read as a number.
    FormValues v = With({{TextField::GableWidth, "8"},
                         {TextField::GableHeight, "2,5"},
                         {TextField::WindowHeight, "1.90"},
                         {TextField::WindowWidth, "1.15"},
                         {TextField::DoorHeight, "2"},
                         {TextField::DoorWidth, "0.8"}});
    v.count(CountField::GableCount) = "2";
    v.count(CountField::WindowCount) = "5";
    v.count(CountField::DoorCount) = "2";
    return v;
}

// The first `n` lines, or all of them when the report is shorter: a report that ended early then
// fails the comparison instead of being read past its end.
std::vector<std::string> FirstLines(const std::vector<std::string>& lines, std::size_t n) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size()))};
}

TEST(CalcRunEnvelope, GablesWindowsAndDoors) {
    const auto result = RunForm(GablesWindowsAndDoors());
    ASSERT_FALSE(result.error);
    const std::vector<std::string>& expected = test::kGablesWindowsAndDoorsEnvelope;
    EXPECT_EQ(FirstLines(result.lines, expected.size()), expected);
    // This line lies outside the compared envelope lines, so it also shows that the run went on to
    // the blocks.
    EXPECT_EQ(LineWithLabel(result.lines, "Размер блока"), "Размер блока: 0.39х0.19х0.188 м");
}

TEST(CalcRunEnvelope, GablesWindowsAndDoorsWithATotalWallArea) {
    FormValues v = GablesWindowsAndDoors();
    v.flag(SwitchField::UseTotalWallArea) = true;
    v.text(TextField::TotalWallArea) = "120";
    const auto result = RunForm(v);
    ASSERT_FALSE(result.error);
    EXPECT_EQ(LineWithLabel(result.lines, "Периметр ограждающих конструкций"),
              "Периметр ограждающих конструкций: 0 м");
    EXPECT_EQ(LineWithLabel(result.lines, "Площадь стен"), "Площадь стен: 0 м2");
    // Gables are still listed but not added: 120 - 10.925 - 3.2.
    EXPECT_EQ(LineWithLabel(result.lines, "Общая площадь фронтонов"),
              "Общая площадь фронтонов: 20 м2");
    // Windows take 5 x 1.90 x 1.15 = 10.925 and doors 2 x 2 x 0.8 = 3.2, which leaves 105.875,
    // printed with two decimals as 105.88. Adding the gables would give 125.88.
    EXPECT_EQ(LineWithLabel(result.lines, "Общая площадь стен"), "Общая площадь стен: 105.88 м2");
    // Courses, mesh, height and load see a zero perimeter and wall height.
    const std::vector<std::string> tail(result.lines.end() - 6, result.lines.end());
    // The wall thickness keeps its value because it does not depend on the perimeter. The sixth
    // line is the empty one that ends the report.
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "Толщина стены: 190 мм", "Количество рядов с учетом швов: 0 шт",
                        "Количество кладочной сетки: 0 м", "Оптимальная высота стен: 0 мм",
                        "Нагрузка на фундамент от стен: 0 кг/см2", ""}));
}

// One row of the table below. `name` becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct SectionCase {
    const char* name;
    FormValues values;
    std::vector<std::string> expected;  // the lines up to the net wall area
};

class CalcRunSectionsTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(CalcRunSectionsTest, Lines) {
    const auto result = RunForm(GetParam().values);
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_EQ(FirstLines(result.lines, GetParam().expected.size()), GetParam().expected);
}

// Builds a row's input in one expression. Counts are given as text, as the form holds them, so a
// row can also pass one that is not a whole number, such as "2,5". Switches can only be turned on
// here.
FormValues StartWith(std::initializer_list<test::Field> fields,
                     std::initializer_list<std::pair<CountField, const char*>> counts,
                     std::initializer_list<SwitchField> switches = {}) {
    FormValues v = With(fields);
    for (const auto& [field, text] : counts) {
        v.count(field) = text;
    }
    for (SwitchField s : switches) {
        v.flag(s) = true;
    }
    return v;
}

// The lines for the start values: 2 x (7 + 8) = 30 m around, times 3 m of height = 90 m2.
const std::string kWalls[] = {"Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2", ""};

// The rows differ in what reaches the net area. An empty height counts as 0, leaving only the
// gable: 8 x 2.5 / 2 = 10. Openings may exceed the walls: 90 - 10 x 12 = -30, with no clamp at 0.
// A count of 0 drops the section even when its total is checked, while a positive count with the
// total checked uses the total and ignores the sizes: 90 - 5.5 = 84.5. A count of -2 prints no
// gable lines yet still enters the sum: 90 - 2 x 10 = 70.
INSTANTIATE_TEST_SUITE_P(
    Table, CalcRunSectionsTest,
    ::testing::Values(
        SectionCase{"StartValues", {}, {kWalls[0], kWalls[1], "", "Общая площадь стен: 90 м2", ""}},
        SectionCase{
            "EmptyHeight",
            StartWith({{TextField::WallHeight, ""},
                       {TextField::GableWidth, "8"},
                       {TextField::GableHeight, "2.5"}},
                      {{CountField::GableCount, "1"}}),
            {kWalls[0], "Площадь стен: 0 м2", "", "Фронтоны: 1 шт", "Площадь фронтона: 10 м2",
             "Общая площадь фронтонов: 10 м2", "", "Общая площадь стен: 10 м2", ""}},
        SectionCase{"OpeningsLargerThanWalls",
                    StartWith({{TextField::WindowHeight, "3"}, {TextField::WindowWidth, "4"}},
                              {{CountField::WindowCount, "10"}}),
                    {kWalls[0], kWalls[1], "", "Окна: 10 шт", "Площадь окна: 12 м2",
                     "Общая площадь окон: 120 м2", "", "Общая площадь стен: -30 м2", ""}},
        SectionCase{
            "CountZeroWithTotalChecked",
            StartWith({{TextField::DoorTotalArea, "50"}}, {}, {SwitchField::UseDoorTotalArea}),
            {kWalls[0], kWalls[1], "", "Общая площадь стен: 90 м2", ""}},
        SectionCase{"CountWithTotalChecked",
                    StartWith({{TextField::DoorTotalArea, "5,5"}, {TextField::DoorWidth, "9"}},
                              {{CountField::DoorCount, "3"}}, {SwitchField::UseDoorTotalArea}),
                    {kWalls[0], kWalls[1], "", "Общая площадь дверей: 5.5 м2", "",
                     "Общая площадь стен: 84.5 м2", ""}},
        SectionCase{"TotalOfZeroCountsAsZero",
                    StartWith({{TextField::GableTotalArea, ""}}, {{CountField::GableCount, "2"}},
                              {SwitchField::UseGableTotalArea}),
                    {kWalls[0], kWalls[1], "", "Общая площадь фронтонов: 0 м2", "",
                     "Общая площадь стен: 90 м2", ""}},
        SectionCase{"NegativeCountSubtractsSilently",
                    StartWith({{TextField::GableWidth, "8"}, {TextField::GableHeight, "2.5"}},
                              {{CountField::GableCount, "-2"}}),
                    {kWalls[0], kWalls[1], "", "Общая площадь стен: 70 м2", ""}},
        SectionCase{"NotAWholeCountReadsAsZero",
                    StartWith({{TextField::WindowHeight, "1"}, {TextField::WindowWidth, "1"}},
                              {{CountField::WindowCount, "2,5"}}),
                    {kWalls[0], kWalls[1], "", "Общая площадь стен: 90 м2", ""}},
        SectionCase{"LoneMinusPrintsZero",
                    StartWith({{TextField::WallHeight, "-"}}, {}),
                    {kWalls[0], "Площадь стен: 0 м2", "", "Общая площадь стен: 0 м2", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// One thing a run did: read an input, or empty the report or append lines.
struct MeshIntervalIndexRead {
    // The mesh position is a single input, so the type carries no data and any two are equal. The
    // comparison must exist because RunStep values are compared, and std::variant needs it for
    // each alternative.
    bool operator==(const MeshIntervalIndexRead&) const = default;
};
enum class ReportChange { Clear, Lines };
using RunStep =
    std::variant<TextField, CountField, SwitchField, MeshIntervalIndexRead, ReportChange>;

// Records every read and every change of the report, in order.
class RecordingSource final : public CalcInputSource, public Report {
  public:
    // `inner_` is built from the member, not from the parameter, which has been moved from by
    // then. This relies on `values_` being declared before `inner_`.
    explicit RecordingSource(FormValues values) : values_(std::move(values)), inner_(values_) {}
    std::string ReadText(TextField f) override {
        log.push_back(f);
        return inner_.ReadText(f);
    }
    std::int32_t ReadCount(CountField f) override {
        log.push_back(f);
        return inner_.ReadCount(f);
    }
    // Not recorded: a read of the count's text leaves no step in `log`.
    std::string ReadCountText(CountField f) override { return inner_.ReadCountText(f); }
    bool ReadSwitch(SwitchField f) override {
        log.push_back(f);
        return inner_.ReadSwitch(f);
    }
    std::int32_t ReadMeshIntervalIndex() override {
        log.push_back(MeshIntervalIndexRead{});
        return inner_.ReadMeshIntervalIndex();
    }
    void Clear() override { log.push_back(ReportChange::Clear); }
    void Append(ReportLine) override {
        // Lines appended in a row make one step, so the log shows where lines were written but not
        // how many. back() needs a log that is not empty: a read or Clear() must come before the
        // first line.
        if (log.back() != RunStep(ReportChange::Lines)) {
            log.push_back(ReportChange::Lines);
        }
    }
    std::vector<RunStep> log;

  private:
    FormValues values_;
    FormValueSource inner_;
};

TEST(CalcRunEnvelope, ReadsEachInputAtItsStep) {
    FormValues v;
    // A gable and a door make the run read their total switches; the windows stay without a count
    // to show the other path.
    v.count(CountField::GableCount) = "1";
    v.count(CountField::DoorCount) = "1";
    RecordingSource recorder(v);
    // One object in both roles puts reads and report changes into a single sequence.
    CalcRun(recorder, recorder);
    // The wall inputs come before Clear, so a failure in that arithmetic can leave the old report
    // in place. Window sizes are read even though the count is 0, but add no lines. From the wall
    // thickness to the mesh position nothing is written: all remaining inputs are in before the
    // first block line.
    const std::vector<RunStep> expected = {
        TextField::BuildingLength,
        TextField::BuildingWidth,
        TextField::WallHeight,
        TextField::TotalWallArea,
        SwitchField::UseTotalWallArea,
        ReportChange::Clear,
        ReportChange::Lines,
        CountField::GableCount,
        TextField::GableWidth,
        TextField::GableHeight,
        TextField::GableTotalArea,
        SwitchField::UseGableTotalArea,
        ReportChange::Lines,
        // No window switch: the count is 0.
        CountField::WindowCount,
        TextField::WindowHeight,
        TextField::WindowWidth,
        TextField::WindowTotalArea,
        CountField::DoorCount,
        TextField::DoorHeight,
        TextField::DoorWidth,
        TextField::DoorTotalArea,
        SwitchField::UseDoorTotalArea,
        ReportChange::Lines,
        TextField::WallThicknessBlocks,
        TextField::JointThickness,
        TextField::BlockLength,
        TextField::BlockWidth,
        TextField::BlockHeight,
        TextField::BlockWeight,
        TextField::BlockPrice,
        MeshIntervalIndexRead{},
        ReportChange::Lines,
    };
    EXPECT_EQ(recorder.log, expected);
}

TEST(CalcRunEnvelope, EveryRunStartsFromAnEmptyReport) {
    ReportBuffer report;
    FormValues v;
    FormValueSource source(v);
    CalcRun(source, report);
    const auto once = report.lines();
    CalcRun(source, report);
    // Without the Clear at the start of a run, the second report would follow the first in the
    // same buffer. `once` is a copy, so the second run cannot change it.
    EXPECT_EQ(report.lines(), once);
}

}  // namespace
}  // namespace tavrolen
