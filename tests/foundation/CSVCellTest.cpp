/*
 * Checks how the text of a CSV field becomes a typed cell, and how a cell is written back as text.
 * A field turns into a boolean or a number only when the whole of it reads as one; otherwise its
 * text is kept unchanged. Tables of fields drive the parsing tests, and a last test repeats a few
 * conversions under another locale.
 */
#include "foundation/CSVCell.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

using Imbrel::CSVCell;

struct CellCase {
    std::string field;
    // Expected texts are written as std::string, so the cell holds text and not whatever a bare
    // character pointer would convert to.
    CSVCell cell;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of CellCase. The quotes
// make blanks in a field visible in failure output.
void PrintTo(const CellCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class ParseCSVCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(ParseCSVCellTest, TypesTheField) { EXPECT_EQ(Imbrel::ParseCSVCell(GetParam().field), GetParam().cell); }

// Case and surrounding blanks are ignored, but the word must be complete: "tru" and "true1" remain
// text.
INSTANTIATE_TEST_SUITE_P(
    Booleans, ParseCSVCellTest,
    testing::Values(CellCase{"true", true}, CellCase{"TRUE", true}, CellCase{" tRuE\t", true},
                    CellCase{"False", false}, CellCase{"tru", std::string("tru")},
                    CellCase{"yes", std::string("yes")}, CellCase{"true1", std::string("true1")}));

// Commas count as thousands separators only in front of groups of exactly three digits, so
// "12,345,678" is a number, while "10,00" and "1234,567" in the next table are not.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseCSVCellTest,
    testing::Values(CellCase{"007", 7.0}, CellCase{"0.50", 0.5}, CellCase{" 12 ", 12.0}, CellCase{"-2.9", -2.9},
                    CellCase{"+3", 3.0}, CellCase{".5", 0.5}, CellCase{"-.5", -0.5}, CellCase{"5.", 5.0},
                    CellCase{"1e3", 1000.0}, CellCase{"1.5E-2", 0.015}, CellCase{"2E+2", 200.0},
                    CellCase{"1,000.5", 1000.5}, CellCase{"12,345,678", 12345678.0}, CellCase{"-1,000", -1000.0},
                    CellCase{"3e9", 3e9}, CellCase{"12345678901234567890", 12345678901234567890.0}));

// Anything that is not a whole decimal number stays text, exactly as written.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseCSVCellTest,
    testing::Values(CellCase{"", std::string("")}, CellCase{"  ", std::string("  ")},
                    CellCase{"abc", std::string("abc")}, CellCase{" 1,5 ", std::string(" 1,5 ")},
                    CellCase{"10,00", std::string("10,00")}, CellCase{"1,0000", std::string("1,0000")},
                    CellCase{"1234,567", std::string("1234,567")}, CellCase{",100", std::string(",100")},
                    CellCase{"1,000,", std::string("1,000,")}, CellCase{"1.000,5", std::string("1.000,5")},
                    CellCase{"1e", std::string("1e")}, CellCase{"e5", std::string("e5")},
                    CellCase{".", std::string(".")}, CellCase{"-", std::string("-")},
                    CellCase{"+-1", std::string("+-1")}, CellCase{"1 000", std::string("1 000")},
                    CellCase{"inf", std::string("inf")}, CellCase{"NaN", std::string("NaN")},
                    CellCase{"0x10", std::string("0x10")}, CellCase{"1e400", std::string("1e400")},
                    CellCase{"5-", std::string("5-")}));

TEST(CSVCellTextTest, WritesEachKindOfCell) {
    EXPECT_EQ(Imbrel::CSVCellText(std::string(" x ")), " x ");
    EXPECT_EQ(Imbrel::CSVCellText(true), "True");
    EXPECT_EQ(Imbrel::CSVCellText(false), "False");
    EXPECT_EQ(Imbrel::CSVCellText(7.0), "7");
    // The sum is 0.30000000000000004 as a double; the text is rounded to fewer digits and so gives
    // "0.3".
    EXPECT_EQ(Imbrel::CSVCellText(0.1 + 0.2), "0.3");
    EXPECT_EQ(Imbrel::CSVCellText(-2.5), "-2.5");
    EXPECT_EQ(Imbrel::CSVCellText(1e20), "1E+20");
    EXPECT_EQ(Imbrel::CSVCellText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(ParseCSVCellLocaleTest, RegionalSettingsDoNotChangeTheNumbers) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The returned string may be overwritten by the next setlocale call, so it is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
    // German swaps the roles of point and comma. A parser that followed the locale would read
    // "0,5" as one half and misread "1,000.5".
    EXPECT_EQ(Imbrel::ParseCSVCell("1,000.5"), CSVCell(1000.5));
    EXPECT_EQ(Imbrel::ParseCSVCell("0,5"), CSVCell(std::string("0,5")));
    EXPECT_EQ(Imbrel::CSVCellText(0.5), "0.5");
    // The locale belongs to the whole process, so later tests depend on it being put back.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
