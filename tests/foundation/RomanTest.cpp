/*
 * Checks the conversion of integers to Roman numerals through two tables, one for numbers that
 * have a numeral and one for the fallback to decimal digits.
 */
#include "foundation/Roman.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct RomanCase {
    int number;
    const char* text;
};

class RomanTest : public testing::TestWithParam<RomanCase> {};

TEST_P(RomanTest, WritesTheNumeral) { EXPECT_EQ(Imbrel::Roman::ToRoman(GetParam().number), GetParam().text); }

// Covers the subtractive pairs, as in 1994 = M + CM + XC + IV, and the upper limit 3999. Zero
// gives an empty text, not the digit 0.
INSTANTIATE_TEST_SUITE_P(Numerals, RomanTest,
                         testing::Values(RomanCase{1, "I"}, RomanCase{4, "IV"}, RomanCase{9, "IX"}, RomanCase{14, "XIV"},
                                         RomanCase{40, "XL"}, RomanCase{90, "XC"}, RomanCase{400, "CD"},
                                         RomanCase{1994, "MCMXCIV"}, RomanCase{3999, "MMMCMXCIX"}, RomanCase{0, ""}));

// Numbers Roman numerals cannot write come back in decimal digits.
INSTANTIATE_TEST_SUITE_P(OutOfRange, RomanTest,
                         testing::Values(RomanCase{4000, "4000"}, RomanCase{-1, "-1"},
                                         RomanCase{std::numeric_limits<int>::min(), "-2147483648"}));

}  // namespace
