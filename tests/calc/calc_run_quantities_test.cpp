#include <gtest/gtest.h>

#include "run_helpers.h"
#include "tests/common/expected_reports.h"

namespace tavrolen {
namespace {

using test::RunForm;
using test::With;

// The lines after the envelope block of a 7 x 8 x 3 m building (net 90 m²).
std::vector<std::string> QuantityLines(const FormValues& values) {
    const auto result = RunForm(values);
    EXPECT_FALSE(result.error) << *result.error;
    return {result.lines.begin() + 5, result.lines.end()};
}

FormValues ColumnC() {
    return With({{TextField::BlockLength, "250"},
                 {TextField::BlockWidth, "120"},
                 {TextField::BlockHeight, "65"},
                 {TextField::BlockWeight, "3.6"},
                 {TextField::BlockPrice, "10"}});
}

TEST(CalcRunQuantities, ColumnAIsTheStartForm) {
    const std::vector<std::string> quantities(test::kStartReport.begin() + 5,
                                              test::kStartReport.end());
    EXPECT_EQ(QuantityLines(FormValues{}), quantities);
}

TEST(CalcRunQuantities, ColumnBIsTwoAndAHalfBlocksThick) {
    FormValues v;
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
                                        "Оптимальная высота стен: 3000 мм",
                                        "Нагрузка на фундамент от стен: 0.234 кг/см2",
                                        ""}));
}

TEST(CalcRunQuantities, ColumnCIsASmallPricedBlock) {
    EXPECT_EQ(QuantityLines(ColumnC()),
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

// Line 19 of the quantities is the mesh line, line 16 the wall thickness.
constexpr std::size_t kWallThicknessLine = 16;
constexpr std::size_t kMeshLine = 18;

TEST(CalcRunCourses, EachMeshPosition) {
    const char* column_c[] = {"1200", "600", "400", "300", "240", "200"};
    const char* column_a[] = {"454.55", "227.27", "151.52", "113.64", "90.91", "75.76"};
    for (int position = 0; position < 6; ++position) {
        FormValues c = ColumnC();
        c.meshIntervalIndex = position;
        EXPECT_EQ(QuantityLines(c)[kMeshLine],
                  std::string("Количество кладочной сетки: ") + column_c[position] + " м");
        FormValues a;
        a.meshIntervalIndex = position;
        EXPECT_EQ(QuantityLines(a)[kMeshLine],
                  std::string("Количество кладочной сетки: ") + column_a[position] + " м");
    }
}

TEST(CalcRunCourses, WallThicknessForEachListItem) {
    const std::pair<const char*, const char*> rows[] = {
        {"0,5", "120"}, {"1", "250"}, {"1,5", "380"}, {"2", "510"}, {"2,5", "640"}};
    for (const auto& [blocks, millimetres] : rows) {
        FormValues v = ColumnC();
        v.text(TextField::WallThicknessBlocks) = blocks;
        EXPECT_EQ(QuantityLines(v)[kWallThicknessLine],
                  std::string("Толщина стены: ") + millimetres + " мм")
            << blocks;
    }
}

TEST(CalcRunCourses, OptimalHeightFollowsTheWallNotTheBlocks) {
    for (const char* height : {"65", "80", "188", "300"}) {
        FormValues v;
        v.text(TextField::BlockHeight) = height;
        EXPECT_EQ(QuantityLines(v)[19], "Оптимальная высота стен: 3000 мм") << height;
    }
}

TEST(CalcRunQuantities, NegativeNetAreaIsCarriedThrough) {
    FormValues v = With({{TextField::WindowHeight, "3"}, {TextField::WindowWidth, "4"}});
    v.count(CountField::WindowCount) = "10";  // net -30 m²
    const auto result = RunForm(v);
    ASSERT_FALSE(result.error);
    const std::vector<std::string> lines(result.lines.begin() + 9, result.lines.end());
    EXPECT_EQ(lines[4], "Общее количество блоков: -379 шт");  // -379.27 rounds to -379
    EXPECT_EQ(lines[7], "Количество блоков в 1 м3: 72 шт");
    EXPECT_EQ(lines[8], "Вес 1 м3 блоков: 648 кг");
    EXPECT_EQ(lines[14], "Общий вес: -4201.814 кг");
    EXPECT_EQ(lines[20], "Нагрузка на фундамент от стен: -0.074 кг/см2");
}

TEST(CalcRunQuantities, ZeroNetAreaGivesZeroQuantities) {
    FormValues v;
    v.text(TextField::WallHeight) = "0";
    const auto lines = QuantityLines(v);
    EXPECT_EQ(lines[4], "Общее количество блоков: 0 шт");
    EXPECT_EQ(lines[7], "Количество блоков в 1 м3: 72 шт");
    EXPECT_EQ(lines[14], "Общий вес: 0 кг");
}

}  // namespace
}  // namespace tavrolen
