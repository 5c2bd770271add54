/*
 * Checks the wall and block figures of a run by comparing its Russian report lines with fixed
 * strings, so wording, units and rounding are pinned along with the arithmetic. A test starts from
 * the default FormValues or from the small block, changes a few fields and passes them to RunForm.
 * Three tests compare the whole list after the envelope block; the others pick single lines by
 * label. Most expected numbers rest on the form's default sizes, so changing a default shifts
 * them.
 */
#include <gtest/gtest.h>

#include "tests/common/core_run.h"
#include "tests/common/expected_reports.h"
#include "tests/common/report_lines.h"

namespace tavrolen {
namespace {

using test::LineWithLabel;
using test::RunForm;
using test::With;

// The lines after the envelope block of a 7 x 8 x 3 m building (net 90 m²).
std::vector<std::string> QuantityLines(const FormValues& values) {
    const auto result = RunForm(values);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function returning
    // void. The code below therefore still runs after a failed calculation.
    EXPECT_FALSE(result.error) << *result.error;
    // The report must hold at least the five envelope lines for this range to be valid.
    return {result.lines.begin() + 5, result.lines.end()};
}

// A small brick-sized block with a price.
FormValues SmallPricedBlock() {
    // Wall thickness stays at its default of half a block, which for this block makes a wall one
    // width thick, 120 mm.
    return With({{TextField::BlockLength, "250"},
                 {TextField::BlockWidth, "120"},
                 {TextField::BlockHeight, "65"},
                 {TextField::BlockWeight, "3.6"},
                 {TextField::BlockPrice, "10"}});
}

TEST(CalcRunQuantities, TheStartValues) {
    const std::vector<std::string> quantities(test::kStartReport.begin() + 5,
                                              test::kStartReport.end());
    EXPECT_EQ(QuantityLines(FormValues{}), quantities);
}

TEST(CalcRunQuantities, WallsTwoAndAHalfBlocksThick) {
    FormValues v;
    // The input takes a decimal comma, while the report prints 2.5 with a dot.
    v.text(TextField::WallThicknessBlocks) = "2,5";
    EXPECT_EQ(QuantityLines(v),
              (std::vector<std::string>{"Размер блока: 0.39х0.19х0.188 м",
                                        "Толщина стен: 2.5 бл.",
                                        "Толщина раствора в кладке: 0.01 м",
                                        "",
                                        "Общее количество блоков: 5689 шт",
                                        "Общий вес блоков: 51201 кг",
                                        "Общий объем блоков: 79.252 м3",
                                        "Количество блоков в 1 м3: 72 шт",
                                        "Вес 1 м3 блоков: 648 кг",
                                        "Общая цена блоков: 0 р",
                                        "",
                                        "Общее количество раствора: 9.585 м3",
                                        "Общий вес раствора: 18210.739 кг",
                                        "",
                                        "Общий вес: 69411.739 кг",
                                        "",
                                        "Толщина стены: 990 мм",
                                        "Количество рядов с учетом швов: 15 шт",
                                        "Количество кладочной сетки: 75.76 м",
                                        "Оптимальная высота стен: 2970 мм",
                                        "Нагрузка на фундамент от стен: 0.234 кг/см2",
                                        ""}));
}

TEST(CalcRunQuantities, ASmallPricedBlock) {
    EXPECT_EQ(QuantityLines(SmallPricedBlock()),
              (std::vector<std::string>{"Размер блока: 0.25х0.12х0.065 м",
                                        "Толщина стен: 0.5 бл.",
                                        "Толщина раствора в кладке: 0.01 м",
                                        "",
                                        "Общее количество блоков: 4639 шт",
                                        "Общий вес блоков: 16700.4 кг",
                                        "Общий объем блоков: 9.046 м3",
                                        "Количество блоков в 1 м3: 513 шт",
                                        "Вес 1 м3 блоков: 1846.8 кг",
                                        "Общая цена блоков: 46390 р",
                                        "",
                                        "Общее количество раствора: 1.754 м3",
                                        "Общий вес раствора: 3331.73 кг",
                                        "",
                                        "Общий вес: 20032.13 кг",
                                        "",
                                        "Толщина стены: 120 мм",
                                        "Количество рядов с учетом швов: 40 шт",
                                        "Количество кладочной сетки: 200 м",
                                        "Оптимальная высота стен: 3000 мм",
                                        "Нагрузка на фундамент от стен: 0.556 кг/см2",
                                        ""}));
}

// The mesh length is the 30 m perimeter times the course count, divided by position + 1. The
// course count is not rounded here: 3 / 0.198 = 15.15 courses give 454.55 m at position 0, where
// 15 whole courses would give 450.
TEST(CalcRunCourses, EachMeshPosition) {
    const char* smallBlock[] = {"1200", "600", "400", "300", "240", "200"};
    const char* startBlock[] = {"454.55", "227.27", "151.52", "113.64", "90.91", "75.76"};
    for (int position = 0; position < 6; ++position) {
        SCOPED_TRACE(position);
        FormValues small = SmallPricedBlock();
        small.meshIntervalIndex = position;
        EXPECT_EQ(LineWithLabel(QuantityLines(small), "Количество кладочной сетки"),
                  std::string("Количество кладочной сетки: ") + smallBlock[position] + " м");
        FormValues start;
        start.meshIntervalIndex = position;
        EXPECT_EQ(LineWithLabel(QuantityLines(start), "Количество кладочной сетки"),
                  std::string("Количество кладочной сетки: ") + startBlock[position] + " м");
    }
}

// Whole blocks count by length, a half block by width, with a 10 mm joint between them: 2.5 blocks
// are 2 · 250 + 120 + 2 · 10 = 640 mm.
TEST(CalcRunCourses, WallThicknessForEachListItem) {
    const std::pair<const char*, const char*> rows[] = {
        {"0,5", "120"}, {"1", "250"}, {"1,5", "380"}, {"2", "510"}, {"2,5", "640"}};
    for (const auto& [blocks, millimetres] : rows) {
        FormValues v = SmallPricedBlock();
        v.text(TextField::WallThicknessBlocks) = blocks;
        EXPECT_EQ(LineWithLabel(QuantityLines(v), "Толщина стены"),
                  std::string("Толщина стены: ") + millimetres + " мм")
            << blocks;
    }
}

// Rounding goes to the nearest course, so the result can exceed the wall height: for 250 mm blocks
// 3000 / 260 = 11.54 becomes 12 courses, or 3120 mm.
TEST(CalcRunCourses, OptimalHeightIsTheWholeCoursesThatFit) {
    // 3 m walls and 10 mm joints: the course count rounded, times block and joint.
    const std::pair<const char*, const char*> rows[] = {
        {"65", "3000"},  {"80", "2970"},  {"90", "3000"}, {"188", "2970"},
        {"250", "3120"}, {"300", "3100"}, {"17", "2997"}};
    for (const auto& [height, optimal] : rows) {
        FormValues v;
        v.text(TextField::BlockHeight) = height;
        EXPECT_EQ(LineWithLabel(QuantityLines(v), "Оптимальная высота стен"),
                  std::string("Оптимальная высота стен: ") + optimal + " мм")
            << height;
    }
}

TEST(CalcRunQuantities, NegativeNetAreaIsCarriedThrough) {
    FormValues v = With({{TextField::WindowHeight, "3"}, {TextField::WindowWidth, "4"}});
    v.count(CountField::WindowCount) = "10";  // net -30 m²
    const auto result = RunForm(v);
    ASSERT_FALSE(result.error);
    const auto& lines = result.lines;
    EXPECT_EQ(LineWithLabel(lines, "Общее количество блоков"),
              "Общее количество блоков: -379 шт");  // -379.27 rounds to -379
    // The per-cubic-metre figures depend on the block alone, so they stay positive.
    EXPECT_EQ(LineWithLabel(lines, "Количество блоков в 1 м3"), "Количество блоков в 1 м3: 72 шт");
    EXPECT_EQ(LineWithLabel(lines, "Вес 1 м3 блоков"), "Вес 1 м3 блоков: 648 кг");
    // Lines for the block and mortar weights begin with the same words, so the lookup has to match
    // the whole label.
    EXPECT_EQ(LineWithLabel(lines, "Общий вес"), "Общий вес: -4201.814 кг");
    EXPECT_EQ(LineWithLabel(lines, "Нагрузка на фундамент от стен"),
              "Нагрузка на фундамент от стен: -0.074 кг/см2");
}

// A zero height empties the area but leaves the block sizes that the formulas divide by, so the
// run succeeds.
TEST(CalcRunQuantities, ZeroNetAreaGivesZeroQuantities) {
    FormValues v;
    v.text(TextField::WallHeight) = "0";
    const auto lines = QuantityLines(v);
    EXPECT_EQ(LineWithLabel(lines, "Общее количество блоков"), "Общее количество блоков: 0 шт");
    EXPECT_EQ(LineWithLabel(lines, "Количество блоков в 1 м3"), "Количество блоков в 1 м3: 72 шт");
    EXPECT_EQ(LineWithLabel(lines, "Общий вес"), "Общий вес: 0 кг");
}

}  // namespace
}  // namespace tavrolen
