/*
 * Checks which texts ParseCountText accepts as a 32-bit count, by comparing a table of texts with
 * the value or the nullopt each one must give.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/numbers.h"

namespace tavrolen {
namespace {

TEST(ParseCountText, WholeNumbersWithOptionalWhiteSpaceAndSign) {
    // A refused text gives nullopt, which keeps it apart from a typed 0. The lowest value is
    // written as -2147483647 - 1 because C++ has no negative literals and 2147483648 alone does
    // not fit an int.
    const std::pair<const char*, std::optional<std::int32_t>> rows[] = {
        {"0", 0},
        {"12", 12},
        {" 7 ", 7},
        {"\t7\r\n", 7},
        {"0\t", 0},
        {"\r7", 7},
        {"-0\n", 0},
        {"-0", 0},
        {"\v\f5", 5},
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
        {"\t\n", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"2,5", std::nullopt},
        {"2,0", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"\xC2\xA0"
         "3",
         std::nullopt},  // a no-break space is no white space here
        {"1\t2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : rows) {
        EXPECT_EQ(ParseCountText(text), expected) << testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace tavrolen
