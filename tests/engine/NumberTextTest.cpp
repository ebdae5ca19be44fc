/*
 * Fixes how numbers become text and back, independent of the machine's regional settings. A table
 * covers the general format at 7 and 15 digits, the parsers must use the whole text or return
 * nothing, and the last test repeats both directions under a German locale.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

struct FormatCase {
    double value;
    int digits;
    const char* text;
};

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesTheGeneralForm) {
    EXPECT_EQ(Engine::FormatGeneral(GetParam().value, GetParam().digits), GetParam().text);
}

// The digit limit decides the form: 1234567 just fits 7 digits and stays plain, while 12345678 is
// rounded to 1.234568E+07. Small values switch between 0.0001 and 1E-05, and exponents have a sign
// and at least two digits. 0.1f is not exactly 0.1 as a double, but 7 digits hide the difference.
INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneralTest,
                         testing::Values(FormatCase{7, 15, "7"}, FormatCase{0.5, 15, "0.5"},
                                         FormatCase{-2.25, 15, "-2.25"}, FormatCase{1e20, 15, "1E+20"},
                                         FormatCase{1e-5, 15, "1E-05"}, FormatCase{0.0001, 15, "0.0001"},
                                         FormatCase{123456789012345678.0, 15, "1.23456789012346E+17"},
                                         FormatCase{0.1f, 7, "0.1"}, FormatCase{1234567.0, 7, "1234567"},
                                         FormatCase{12345678.0, 7, "1.234568E+07"},
                                         FormatCase{std::numeric_limits<double>::infinity(), 15, "Infinity"},
                                         FormatCase{std::numeric_limits<double>::quiet_NaN(), 15, "NaN"}));

TEST(NumberTextTest, ParsersTakeTheWholeTextOrNothing) {
    EXPECT_EQ(Engine::ParseInt32("540"), 540);
    EXPECT_EQ(Engine::ParseInt32("-7"), -7);
    EXPECT_FALSE(Engine::ParseInt32(""));
    EXPECT_FALSE(Engine::ParseInt32(" 5"));
    EXPECT_FALSE(Engine::ParseInt32("5x"));
    // One past the largest int32 gives no value; it is not clamped.
    EXPECT_FALSE(Engine::ParseInt32("2147483648"));
    EXPECT_EQ(Engine::ParseDouble("0.25"), 0.25);
    EXPECT_FALSE(Engine::ParseDouble("0,25"));
}

TEST(NumberTextTest, RegionalSettingsDoNotChangeTheDecimalPoint) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
    // EXPECT and not ASSERT: a failing ASSERT would leave before the restore below, and later
    // tests would run with the German locale.
    EXPECT_EQ(Engine::FormatDouble(0.5), "0.5");
    EXPECT_EQ(Engine::ParseDouble("0.5"), 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
