/*
 * Checks how a table row hands out its cells as int, double, bool or text. Most tests build a
 * one-row table through the CSV reader, ask for column V and compare both the value and the logged
 * warning. A cell of the wrong kind gives a default value and a warning, whereas a missing column
 * throws from the typed getters. The last tests change rows directly and check that copies stay
 * separate from their table.
 */
#include "foundation/CSVData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/CSVReader.h"
#include "support/LogCapture.h"

namespace {

using Imbrel::CSVData;
using Imbrel::CSVMissingColumn;

// The row of a table whose column V holds the field as written.
CSVData RowWith(const std::string& field) {
    // The field is inserted without quoting, so it must not contain commas, quotes or newlines.
    // The second column keeps the line from being blank when the field is empty.
    const Imbrel::CSVReader reader("V,W\n" + field + ",x\n");
    // The row is returned by value and must stay usable after the reader is gone.
    return reader.data().at(0);
}

struct LookupCase {
    std::string field;
    // A double can hold the expectations of both the int and the double tests; the int test casts
    // it.
    double value;
    std::string warning;  // empty: no warning
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class IntValueTest : public testing::TestWithParam<LookupCase> {};

TEST_P(IntValueTest, GivesTheTruncatedNumberOrWarnsAndGivesZero) {
    TestSupport::LogCapture log;
    // The limits of int convert exactly from double, so this cast does not disturb the boundary
    // cases.
    EXPECT_EQ(RowWith(GetParam().field).IntValue("V"), static_cast<int>(GetParam().value));
    if (GetParam().warning.empty()) {
        EXPECT_EQ(log.Warnings(), 0u);
    } else {
        ASSERT_EQ(log.Warnings(), 1u);
        // The message shows the cell as it would be written, not the original field: "true"
        // appears as True and "3e9" as 3000000000.
        EXPECT_EQ(log.entries[0].message, GetParam().warning);
    }
}

// Fractions are cut toward zero before the range matters, so -2147483648.9 becomes the smallest
// int without a warning. Numbers beyond the range are clamped and reported. An empty field gives 0
// silently, but a single blank is text and warns.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntValueTest,
    testing::Values(LookupCase{"2.9", 2, ""}, LookupCase{"-2.9", -2, ""}, LookupCase{"", 0, ""},
                    LookupCase{"007", 7, ""}, LookupCase{"2147483647", 2147483647, ""},
                    LookupCase{"-2147483648", -2147483648.0, ""}, LookupCase{"-2147483648.9", -2147483648.0, ""},
                    LookupCase{"abc", 0, "[CSVData] Failed to extract V of value abc as int."},
                    LookupCase{" ", 0, "[CSVData] Failed to extract V of value   as int."},
                    LookupCase{"true", 0, "[CSVData] Failed to extract V of value True as int."},
                    LookupCase{"3e9", 2147483647,
                               "[CSVData] Value 3000000000 of V is outside the int range; clamped to 2147483647."},
                    LookupCase{"-1e20", -2147483648.0,
                               "[CSVData] Value -1E+20 of V is outside the int range; clamped to -2147483648."}));

class DoubleValueTest : public testing::TestWithParam<LookupCase> {};

TEST_P(DoubleValueTest, GivesTheNumberOrWarnsAndGivesZero) {
    TestSupport::LogCapture log;
    // No range applies here, so -1e20 comes back unchanged where IntValue would clamp it.
    EXPECT_EQ(RowWith(GetParam().field).DoubleValue("V"), GetParam().value);
    if (GetParam().warning.empty()) {
        EXPECT_EQ(log.Warnings(), 0u);
    } else {
        ASSERT_EQ(log.Warnings(), 1u);
        EXPECT_EQ(log.entries[0].message, GetParam().warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleValueTest,
                         testing::Values(LookupCase{"2.9", 2.9, ""}, LookupCase{"-1e20", -1e20, ""},
                                         LookupCase{"", 0, ""},
                                         LookupCase{"abc", 0, "[CSVData] Failed to extract V of value abc as double."},
                                         LookupCase{"FALSE", 0,
                                                    "[CSVData] Failed to extract V of value False as double."}));

TEST(CSVDataTest, IntValueOfNonFiniteNumbers) {
    TestSupport::LogCapture log;
    CSVData row;
    // The values are set directly because the parser keeps fields such as "inf" and "NaN" as text.
    row.Set("N", std::numeric_limits<double>::quiet_NaN());
    row.Set("I", std::numeric_limits<double>::infinity());
    row.Set("M", -std::numeric_limits<double>::infinity());
    // NaN has no nearest int, so it counts as a failed extraction and gives 0, while the
    // infinities are clamped to the ends of the range.
    EXPECT_EQ(row.IntValue("N"), 0);
    EXPECT_EQ(row.IntValue("I"), std::numeric_limits<int>::max());
    EXPECT_EQ(row.IntValue("M"), std::numeric_limits<int>::min());
    ASSERT_EQ(log.Warnings(), 3u);
    EXPECT_EQ(log.entries[0].message, "[CSVData] Failed to extract N of value NaN as int.");
    EXPECT_EQ(log.entries[1].message,
              "[CSVData] Value Infinity of I is outside the int range; clamped to 2147483647.");
}

TEST(CSVDataTest, ItemWritesTheCellAsText) {
    struct Case {
        std::string field;
        std::string text;
    };
    // The text comes from the typed cell, so "007" loses its zeros and " false " its blanks. A
    // text cell like " x " keeps them.
    for (const Case& c : {Case{"007", "7"}, Case{"0.50", "0.5"}, Case{"TRUE", "True"}, Case{" false ", "False"},
                          Case{" x ", " x "}, Case{"1e20", "1E+20"}, Case{"", ""}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(RowWith(c.field).Item("V"), c.text);
    }
}

TEST(CSVDataTest, MissingColumn) {
    TestSupport::LogCapture log;
    const CSVData row = RowWith("1");
    // Item answers with a marker text for a missing column, unlike the typed getters below, which
    // throw.
    EXPECT_EQ(row.Item("v"), "#ERROR");
    // Column names must match exactly, including case and blanks.
    EXPECT_FALSE(row.ContainsKey("v"));
    EXPECT_FALSE(row.ContainsKey(" V"));
    EXPECT_TRUE(row.ContainsKey("V"));
    EXPECT_THROW(row.IntValue("v"), CSVMissingColumn);
    EXPECT_THROW(row.DoubleValue("v"), CSVMissingColumn);
    EXPECT_THROW(row.BoolValue("v"), CSVMissingColumn);
    EXPECT_THROW(row.StringValue("v"), CSVMissingColumn);
    try {
        row.IntValue("Gold");
        ADD_FAILURE() << "no error for a missing column";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(dynamic_cast<const CSVMissingColumn&>(error).column(), "Gold");
    }
    // A missing column is reported by the exception or the marker alone, not by the log as well.
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST(CSVDataTest, BoolValue) {
    struct Case {
        std::string field;
        bool value;
    };
    TestSupport::LogCapture log;
    // Numbers are true unless zero. The text cases agree with a look at the first character alone:
    // "yikes" and "Tuesday" count as true, while " true?" starts with a blank and is false.
    for (const Case& c : {Case{"true", true}, Case{"False", false}, Case{"2", true}, Case{"0", false},
                          Case{"Yes", true}, Case{"yikes", true}, Case{"Tuesday", true}, Case{"no", false},
                          Case{" true?", false}}) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(RowWith(c.field).BoolValue("V"), c.value);
    }
    EXPECT_EQ(log.Warnings(), 0u);
    // An empty field is false as well, but with a warning, in contrast to IntValue, which takes it
    // as 0 silently.
    EXPECT_FALSE(RowWith("").BoolValue("V"));
    ASSERT_EQ(log.Warnings(), 1u);
    EXPECT_EQ(log.entries[0].message, "[CSVData] Failed to extract V of value  as bool.");
}

TEST(CSVDataTest, StringValueIsTheStoredText) {
    TestSupport::LogCapture log;
    EXPECT_EQ(RowWith(" x ").StringValue("V"), " x ");
    EXPECT_EQ(log.Warnings(), 0u);
    // The number is not converted to text; Item is the call that would give "5".
    EXPECT_EQ(RowWith("5").StringValue("V"), "");
    ASSERT_EQ(log.Warnings(), 1u);
    EXPECT_EQ(log.entries[0].message, "[CSVData] Failed to extract V of value 5 as string.");
}

TEST(CSVDataTest, SetAddsOrReplacesACell) {
    CSVData row;
    EXPECT_EQ(row.GetKeyCount(), 0);
    row.Set("B", 1.0);
    row.Set("A", std::string("x"));
    // Setting an existing column replaces the cell even when the kind changes, here from number to
    // boolean, and the key count stays at 2.
    row.Set("B", true);
    EXPECT_EQ(row.GetKeyCount(), 2);
    EXPECT_EQ(row.Item("B"), "True");
    // The keys come back in sorted order, although B was set first.
    EXPECT_EQ(row.GetKeys(), (std::vector<std::string>{"A", "B"}));
}

TEST(CSVDataTest, SetOnOneRowLeavesTheOtherRowsOfItsTable) {
    const Imbrel::CSVReader reader("A,B\n1,2\n3,4\n");
    // This is a copy of the row, so the changes below must stay in it.
    CSVData first = reader.data()[0];
    first.Set("A", 9.0);
    first.Set("C", std::string("new"));
    EXPECT_EQ(first.Item("A"), "9");
    EXPECT_EQ(first.Item("C"), "new");
    EXPECT_EQ(first.GetKeys(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(reader.data()[0].Item("A"), "1");
    // Adding column C to the copy must not widen the table, neither in the row it was copied from
    // nor in its neighbour.
    EXPECT_FALSE(reader.data()[0].ContainsKey("C"));
    EXPECT_FALSE(reader.data()[1].ContainsKey("C"));
    EXPECT_EQ(reader.data()[1].GetKeyCount(), 2);
}

}  // namespace
