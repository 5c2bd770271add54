/*
 * Checks two things about a form's values: reading a count through a FormValueSource can rewrite
 * that count's text in the FormValues it was built on, and a fresh FormValues holds the expected
 * start texts and mesh position.
 */
#include <gtest/gtest.h>

#include "calc/form_values.h"

namespace tavrolen {
namespace {

TEST(FormValueSource, ACountThatIsNotAWholeNumberReadsZeroAndShowsZero) {
    FormValues values;
    values.count(CountField::WindowCount) = "abc";
    values.count(CountField::DoorCount) = "-5";
    FormValueSource source(values);
    EXPECT_EQ(source.ReadCount(CountField::WindowCount), 0);
    // The source writes back into `values` itself: reading "abc" as 0 replaces the text.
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
}

}  // namespace
}  // namespace tavrolen
