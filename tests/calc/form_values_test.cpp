#include <gtest/gtest.h>

#include "calc/form_values.h"

namespace tavrolen {
namespace {

TEST(ParseCountText, WholeNumbersWithOptionalSpacesAndSign) {
    const std::pair<const char*, std::optional<std::int32_t>> rows[] = {
        {"0", 0},
        {"12", 12},
        {" 7 ", 7},
        {"-3", -3},
        {"+4", 4},
        {"0009", 9},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"2,5", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"\t3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(ParseCountText(text), expected) << "'" << text << "'";
    }
}

TEST(FormValueSource, ACountThatIsNotAWholeNumberReadsZeroAndShowsZero) {
    FormValues values;
    values.count(CountField::WindowCount) = "abc";
    values.count(CountField::DoorCount) = "-5";
    FormValueSource source(values);
    EXPECT_EQ(source.ReadCount(CountField::WindowCount), 0);
    EXPECT_EQ(values.count(CountField::WindowCount), "0");
    // A whole number outside the field's range is read as it is.
    EXPECT_EQ(source.ReadCount(CountField::DoorCount), -5);
    EXPECT_EQ(values.count(CountField::DoorCount), "-5");
}

TEST(FormValues, StartValuesAreTheWindowsStartValues) {
    FormValues values;
    EXPECT_EQ(values.text(TextField::BuildingLength), "7");
    EXPECT_EQ(values.text(TextField::BuildingWidth), "8");
    EXPECT_EQ(values.text(TextField::WallThicknessBlocks), "0,5");
    EXPECT_EQ(values.text(TextField::BlockPrice), "0");
    EXPECT_EQ(values.meshIntervalIndex, 5);
    EXPECT_EQ(FieldName(TextField::BlockPrice), "BlockPrice");
    EXPECT_EQ(FieldName(SwitchField::UseDoorTotalArea), "UseDoorTotalArea");
}

}  // namespace
}  // namespace tavrolen
