/*
 * Checks how raw CSV text is cut into lines and fields, before any header or type is involved. A
 * helper gathers what the tokenizer passes to its callback, and one parameterized test compares
 * that with a table of cases. The cases centre on the edges: line ends, trailing commas, stray
 * carriage returns and quotes that are doubled, unclosed or in mid-field.
 */
#include "foundation/CSVTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::vector<std::string>>;

Lines Tokenize(const std::string& text) {
    Lines lines;
    Imbrel::CSVTokenizer::LoadFromString(text, [&](int lineIndex, const std::vector<std::string>& fields) {
        // Before each push the size equals the number of lines already delivered, so this requires
        // indexes that count up from 0 without gaps or repeats.
        EXPECT_EQ(lineIndex, static_cast<int>(lines.size()));
        lines.push_back(fields);
    });
    return lines;
}

// The name becomes the suffix of the generated test name, so it must be unique and made of letters
// and digits.
struct TokenizeCase {
    const char* name;
    std::string text;
    Lines lines;
};

class CSVTokenizerTest : public testing::TestWithParam<TokenizeCase> {};

TEST_P(CSVTokenizerTest, SplitsLinesAndFields) { EXPECT_EQ(Tokenize(GetParam().text), GetParam().lines); }

// Compare the two cases that end in quotes after a comma: a closed empty pair gives an empty last
// field, while a lone opening quote adds none. A comma as the very last character does add one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSVTokenizerTest,
    testing::Values(
        TokenizeCase{"Empty", "", {}},
        TokenizeCase{"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        TokenizeCase{"FinalLineFeedAddsNoLine", "a\n", {{"a"}}},
        TokenizeCase{"NoFinalLineFeed", "a\nb", {{"a"}, {"b"}}},
        TokenizeCase{"EmptyLineIsOneEmptyField", "a\n\nb", {{"a"}, {""}, {"b"}}},
        TokenizeCase{"CommaEndingTheTextAddsAnEmptyField", "a,b\n1,", {{"a", "b"}, {"1", ""}}},
        TokenizeCase{"CommaBeforeFinalLineFeed", "a,b\n1,\n", {{"a", "b"}, {"1", ""}}},
        TokenizeCase{"CommaBeforeFinalCrLf", "a,b\r\n1,\r\n", {{"a", "b"}, {"1", ""}}},
        // The carriage return after the comma is dropped, so the comma is not
        // the last character and adds no empty field.
        TokenizeCase{"CommaBeforeFinalCarriageReturn", "a,\r", {{"a"}}},
        TokenizeCase{"QuotedCommaAndDoubledQuote", "\"x,\"\"\",y", {{"x,\"", "y"}}},
        TokenizeCase{"QuotedLineBreakLosesCarriageReturn", "\"a\r\nb\"\nc", {{"a\nb"}, {"c"}}},
        TokenizeCase{"CarriageReturnDroppedInsideField", "a\rb", {{"ab"}}},
        TokenizeCase{"QuotedStretchJoinsItsNeighbours", "x\"y,z\"w,v", {{"xy,zw", "v"}}},
        TokenizeCase{"TextAfterClosingQuoteJoinsField", "\"ab\"c,d", {{"abc", "d"}}},
        TokenizeCase{"EmptyQuotedFieldAtEnd", "a,\"\"", {{"a", ""}}},
        TokenizeCase{"ClosingQuoteEndsTheText", "\"a,b\"", {{"a,b"}}},
        TokenizeCase{"UnclosedQuoteRunsToTheEnd", "\"a,b\nc", {{"a,b\nc"}}},
        TokenizeCase{"LoneOpeningQuoteAtEnd", "a,\"", {{"a"}}},
        TokenizeCase{"OtherControlCharactersKept", "a\vb\f", {{"a\vb\f"}}}),
    [](const testing::TestParamInfo<TokenizeCase>& info) { return std::string(info.param.name); });

}  // namespace
