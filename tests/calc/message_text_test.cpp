/*
 * Checks that DecimalCommaText writes a value with a comma as the decimal mark, and 1e6 as plain
 * digits without grouping or an exponent.
 */
#include <gtest/gtest.h>

#include "calc/message_text.h"

namespace tavrolen {
namespace {

// The examples of calc/message_text.h.
TEST(DecimalCommaText, WritesTheGeneralFormatWithAComma) {
    const std::pair<double, const char*> rows[] = {
        {0.01, "0,01"},
        {1e6, "1000000"},
        {90.25, "90,25"},
        {-0.5, "-0,5"},
    };
    for (const auto& [value, text] : rows) {
        EXPECT_EQ(DecimalCommaText(Extended(value)), text) << value;
    }
}

}  // namespace
}  // namespace tavrolen
