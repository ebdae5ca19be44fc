/*
 * Checks the evaluator of story texts, which computes in doubles and answers NaN for whatever has
 * no value: malformed text, an unknown name or an undecided truth. Evaluate reads the names given
 * through SetConstant and SetVariable, while ParseAssignment turns a text into a variable.
 * GetJSONCache and LoadJSONCache carry the variables through a save, but not the constants, which
 * the host has to set again. Where a warning matters, a LogCapture is created before the call that
 * should log it.
 */
#include "story/EvalEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Json.h"
#include "support/LogCapture.h"

namespace {

using Yarrik::EvalEngine;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Same value, NaN included.
::testing::AssertionResult SameValue(double expected, double actual) {
    // NaN compares unequal even to itself, so that pair is tested on its own. Infinities of one
    // sign do compare equal. There is no tolerance, so the tables keep to values a double holds
    // exactly, such as 1.5 and 2.5.
    if ((std::isnan(expected) && std::isnan(actual)) || expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

// A context as a story has it: the host's constants and a few variables.
class StoryContext : public ::testing::Test {
protected:
    StoryContext() {
        // These numbers carry the expected results below: "Coins + timesPlayed * j" is 12 + 1 * 3
        // = 15. The name k is left unset on purpose, because several cases need a name without a
        // value.
        engine.SetConstant("Coins", 12);
        engine.SetConstant("timesPlayed", 1);
        engine.SetVariable("stage", 2);
        engine.SetVariable("j", 3);
        engine.SetVariable("flag", 0);
    }
    // GoogleTest builds a new fixture for each TEST_F, so a variable set in one test does not
    // reach the next.
    EvalEngine engine;
};

struct Case {
    const char* text;
    double value;
};

TEST_F(StoryContext, ExpressionsEvaluate) {
    // Several rows are chosen so that another grouping would give another result. "1 < 2 = 1" is
    // (1 < 2) = 1, hence 1; grouped the other way it would be 1 < 0, hence 0. "3 = 3 = 1" runs
    // from the left, and "1 | 0 & 0" is 1 because & binds tighter than |. With NaN, logic answers
    // only when the other side settles it: 0 & NaN is 0, but 1 & NaN stays NaN.
    const Case cases[] = {
        // arithmetic and precedence
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"12 / 4 / 3", 1},
        {"7 % 3", 1},
        {"-7 % 3", -1},
        {"7.5 % 2", 1.5},
        {"2 * -3", -6},
        {"- - 2", 2},
        {"-(1 + 2)", -3},
        {"0.5 * 4", 2},
        {"007", 7},
        {"\t1\n+ 2 ", 3},
        // comparisons and equality
        {"3 < 4", 1},
        {"4 <= 4", 1},
        {"5 > 6", 0},
        {"6 >= 7", 0},
        {"stage = 2", 1},
        {"stage == 2", 1},
        {"stage != 2", 0},
        {"1 + 1 = 2", 1},
        {"1 < 2 = 1", 1},
        {"3 = 3 = 1", 1},
        // logic
        {"1 & 0", 0},
        {"1 && 2", 1},
        {"0 | 0", 0},
        {"0 || 3", 1},
        {"1 | 0 & 0", 1},
        {"(1 | 0) & 0", 0},
        {"!0", 1},
        {"!5", 0},
        {"!!5", 1},
        {"!stage = 0", 1},
        {"-1 < 0 & 2 > 1", 1},
        // names
        {"Coins", 12},
        {"Coins >= 10 & stage == 2", 1},
        {"Coins + timesPlayed * j", 15},
        {"flag | j > 2", 1},
        {"k = j + 1", kNaN},   // k is not set
        {"unknown", kNaN},
        {"0 & unknown", kNaN}, // an unknown name spoils the whole text
        {"Stage", kNaN},       // names are case-sensitive
        // IEEE arithmetic and the unknown truth value
        {"1 / 0", kInf},
        {"-1 / 0", -kInf},
        {"1 / 0 > 1000", 1},
        {"0 / 0", kNaN},
        {"5 % 0", kNaN},
        {"0 / 0 > 1", kNaN},
        {"0 / 0 = 0 / 0", kNaN},
        {"!(0 / 0)", kNaN},
        {"0 & 0 / 0", 0},
        {"0 / 0 | 1", 1},
        {"1 & 0 / 0", kNaN},
        {"0 | 0 / 0", kNaN},
        // malformed
        {"", kNaN},
        {"   ", kNaN},
        {"1 +", kNaN},
        {"+1", kNaN},
        {"(1", kNaN},
        {"1)", kNaN},
        {"()", kNaN},
        {"2 3", kNaN},
        {"3x", kNaN},
        {"1e3", kNaN},
        {".5", kNaN},
        {"5.", kNaN},
        {"1 === 1", kNaN},
        {"1 <> 2", kNaN},
        {"1 =< 2", kNaN},
        {"1 ^ 2", kNaN},
        {"$stage$", kNaN},
        {"st\xC3\xA4ge", kNaN},
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists all failing texts by name.
    for (const Case& c : cases) {
        EXPECT_TRUE(SameValue(c.value, engine.Evaluate(c.text))) << "for \"" << c.text << '"';
    }
}

TEST_F(StoryContext, AVariableCountsWhenItIsSetAndAConstantHidesAVariable) {
    EXPECT_EQ(engine.Evaluate("j * 2"), 6);
    engine.SetVariable("j", 5);
    EXPECT_EQ(engine.Evaluate("j * 2"), 10);  // the compiled text does not keep old values

    // The variable is set without complaint, but lookup still finds the constant 12 and not this
    // 1.
    engine.SetVariable("Coins", 1);
    EXPECT_EQ(engine.Evaluate("Coins"), 12);

    // j is 5 by now, so k = j + 1 compares 6 with 6 and yields 1. In the table above the same text
    // gave NaN, because k had no value there.
    engine.SetVariable("k", 6);
    EXPECT_EQ(engine.Evaluate("k = j + 1"), 1);
    EvalEngine other;
    EXPECT_TRUE(std::isnan(other.Evaluate("j * 2")));  // the same text, another context
}

TEST(EvalEngineLimits, OversizedTextsAreRefusedWithoutHarm) {
    EvalEngine engine;
    // The largest double has 309 digits, so 400 nines overflow. The text is refused as NaN and
    // does not evaluate to infinity.
    EXPECT_TRUE(std::isnan(engine.Evaluate(std::string(400, '9'))));  // beyond a double
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    // The limit itself is still allowed; one more pair of parentheses is refused.
    EXPECT_EQ(engine.Evaluate(nested(Yarrik::Expression::kMaxNesting)), 1);
    EXPECT_TRUE(std::isnan(engine.Evaluate(nested(Yarrik::Expression::kMaxNesting + 1))));
    EXPECT_TRUE(std::isnan(engine.Evaluate(std::string(100000, '('))));
    // An even number of signs would cancel out to 1, and so would an even number of negations, so
    // NaN can only mean that the text was refused for its depth.
    EXPECT_TRUE(std::isnan(engine.Evaluate(std::string(100000, '-') + "1")));
    EXPECT_TRUE(std::isnan(engine.Evaluate(std::string(100000, '!') + "1")));

    // A long flat chain is fine: it does not nest.
    std::string sum = "0";
    for (int i = 0; i < 10000; ++i) sum += " + 1";
    EXPECT_EQ(engine.Evaluate(sum), 10000);
    // Every level of precedence holds a value while the next one nests.
    const auto wide = [](int depth) {
        // One level leaves six values waiting, one for each operator from | to *, before its
        // parenthesis opens. Forty levels hold 240 of them and fifty hold 300. The result stays 1
        // at each level: 1 * 1 is 1, 1 + 1 is 2, 1 < 2 is 1, and =, & and | keep it at 1.
        std::string text;
        for (int i = 0; i < depth; ++i) text += "1 | 1 & 1 = 1 < 1 + 1 * (";
        return text + "1" + std::string(depth, ')');
    };
    EXPECT_EQ(engine.Evaluate(wide(40)), 1);
    EXPECT_TRUE(std::isnan(engine.Evaluate(wide(50))));  // beyond the value stack
}

TEST(EvalEngineLists, SettingANameAgainReplacesItInPlace) {
    EvalEngine engine;
    engine.SetVariable("a", 1);
    engine.SetVariable("b", 2);
    engine.SetVariable("a", 3);
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(engine.variables().size(), 2u);
    // The name set again keeps its first position, so the order stays that of first assignment.
    // The saved record lists the variables in this order too.
    EXPECT_EQ(engine.variables()[0].name, "a");
    EXPECT_EQ(engine.variables()[0].value, 3);
    EXPECT_EQ(engine.variables()[1].name, "b");

    engine.SetConstant("Coins", 5);
    engine.SetConstant("FirstRun", 1);
    engine.SetConstant("Coins", 7);
    ASSERT_EQ(engine.constants().size(), 2u);
    EXPECT_EQ(engine.constants()[0].name, "Coins");
    EXPECT_EQ(engine.constants()[0].value, 7);
    EXPECT_EQ(engine.variables().size(), 2u);  // constants are a list of their own
}

TEST(EvalEngineLists, VariablesReadBackAsIntegers) {
    EvalEngine engine;
    // Reading as an integer cuts toward zero, so 2.5 gives 2 and -2.5 gives -2, not -3. NaN
    // becomes 0, and values beyond an int stop at its limits. The clamp matters because converting
    // an out-of-range double to int is undefined in C++.
    const struct {
        const char* assignment;
        int value;
    } cases[] = {
        {"v = 5 / 2", 2},     {"v = -5 / 2", -2},          {"v = 0 / 0", 0},
        {"v = 1 / 0", INT_MAX}, {"v = -1 / 0", INT_MIN},   {"v = 99999999999", INT_MAX},
    };
    TestSupport::LogCapture log;
    for (const auto& c : cases) {
        ASSERT_TRUE(engine.ParseAssignment(c.assignment));
        EXPECT_EQ(engine.GetVariableInt("v"), c.value) << c.assignment;
    }
    // A missing variable stays distinct from one that holds NaN: the former gives null or nullopt,
    // the latter reads as 0.
    EXPECT_EQ(engine.GetVariable("missing"), nullptr);
    EXPECT_EQ(engine.GetVariableInt("missing"), std::nullopt);
}

TEST_F(StoryContext, AssignmentsSetVariablesFromTheirRightSide) {
    // An assignment whose right side is NaN still counts as well formed: it returns true and
    // stores the NaN. That is why the fixture's j = 3 does not help "k = j + 1" here.
    const Case cases[] = {
        {"k = 4", 4},
        {"k=4", 4},
        {"  k   =   2 * 3 ", 6},
        {"k = 5 / 2", 2.5},
        {"k = 1 = 1", 1},      // the first '=' assigns, the second compares
        {"k_2 = -1", -1},
        {"k = j + 1", kNaN},   // the right side sees no variables
        {"k = Coins", kNaN},   // nor constants
        {"k = 0 / 0", kNaN},
    };
    for (const Case& c : cases) {
        // A new capture for each text keeps the warning of an earlier case from counting for this
        // one.
        TestSupport::LogCapture log;
        ASSERT_TRUE(engine.ParseAssignment(c.text)) << c.text;
        const std::string name = std::string(c.text).find("k_2") != std::string::npos ? "k_2" : "k";
        ASSERT_NE(engine.GetVariable(name), nullptr) << c.text;
        EXPECT_TRUE(SameValue(c.value, engine.GetVariable(name)->value)) << "for \"" << c.text << '"';
        // The warning has to appear exactly when the stored value is NaN, so ordinary values must
        // log nothing of the kind.
        EXPECT_EQ(log.Contains("[EvalEngine] The right side of an assignment"), std::isnan(c.value)) << c.text;
    }
}

TEST_F(StoryContext, AMalformedAssignmentIsRefusedWithAWarning) {
    const char* const cases[] = {"k", "", "= 4", "k =", "k == 4", "k != 4", "k <= 4", "k + 1 = 4",
                                 "2k = 4", "k = (", "k = 4 5", "k j = 4", "$k$ = 4"};
    // k gets a value first, so a refused text that wrote to it anyway would be noticed.
    engine.SetVariable("k", 7);
    for (const char* text : cases) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(engine.ParseAssignment(text)) << text;
        EXPECT_TRUE(log.Contains(std::string("[EvalEngine] Malformed assignment, expected name = expression: ") + text))
            << text;
        // Four are the fixture's stage, j and flag plus k. A refused text must not leave a new
        // name behind either.
        ASSERT_EQ(engine.variables().size(), 4u) << text;
        EXPECT_EQ(engine.GetVariable("k")->value, 7) << text;
    }
}

TEST(EvalEngineCache, VariablesSurviveTheSaveInBothForms) {
    EvalEngine engine;
    engine.SetConstant("Coins", 40);
    engine.SetVariable("stage", 2);
    TestSupport::LogCapture log;
    engine.ParseAssignment("half = 5 / 2");
    // j is unknown to the right side, so lost is stored as NaN and puts the hardest value into the
    // record.
    engine.ParseAssignment("lost = j + 1");
    const Engine::Json record = engine.GetJSONCache();
    // JSON has no number for NaN, so it is written as the string "NaN". The constant Coins does
    // not appear in the record.
    EXPECT_EQ(record.ToText(),
              R"({"variables":[{"name":"stage","value":2},{"name":"half","value":2.5},{"name":"lost","value":"NaN"}]})");

    // The record goes through both the text and the binary form, and each copy must restore the
    // same three variables in the same order.
    const auto text = Engine::Json::ParseText(record.ToText());
    const auto binary = Engine::Json::ParseBinary(record.ToBinary());
    ASSERT_TRUE(text && binary);
    for (const Engine::Json& saved : {*text.value, *binary.value}) {
        EvalEngine restored;
        restored.LoadJSONCache(saved);
        ASSERT_EQ(restored.variables().size(), 3u);
        EXPECT_EQ(restored.variables()[0].name, "stage");
        EXPECT_EQ(restored.variables()[0].value, 2);
        EXPECT_EQ(restored.variables()[1].value, 2.5);
        EXPECT_TRUE(std::isnan(restored.variables()[2].value));
        EXPECT_TRUE(restored.constants().empty());  // the host attaches them again
    }
    // Without variables the record still holds the list, only empty.
    EXPECT_EQ(EvalEngine().GetJSONCache().ToText(), R"({"variables":[]})");
}

TEST(EvalEngineCache, LoadingMergesByNameAndSkipsWhatIsBroken) {
    EvalEngine engine;
    engine.SetVariable("a", 1);
    engine.SetVariable("b", 2);
    TestSupport::LogCapture log;
    // Of these seven entries only b and c are usable. The others lack a name, hold the string "x",
    // lack a value, have an object as name, or are no object at all, which makes the five warnings
    // expected below. A broken entry does not stop the ones after it.
    engine.LoadJSONCache(Engine::Json::ParseText(
        R"({"variables":[{"name":"b","value":5},{"name":"c","value":-3},{"value":9},{"name":"d","value":"x"},)"
        R"({"name":"e"},{"name":{},"value":1},7]})").value.value());
    ASSERT_EQ(engine.variables().size(), 3u);
    EXPECT_EQ(engine.GetVariable("a")->value, 1);  // not in the record: kept
    EXPECT_EQ(engine.variables()[1].name, "b");    // replaced in place
    EXPECT_EQ(engine.variables()[1].value, 5);
    EXPECT_EQ(engine.GetVariable("c")->value, -3);
    EXPECT_EQ(log.Warnings(), 5u);
    EXPECT_TRUE(log.Contains("[EvalEngine] Skipped a saved variable without a name or a number: {\"value\":9}"));

    log.Clear();
    // A record without a "variables" entry is an ordinary case, such as a save that holds none,
    // and must pass without a warning.
    for (const char* record : {"null", "{}", R"({"other":1})"}) {
        engine.LoadJSONCache(Engine::Json::ParseText(record).value.value());
    }
    engine.LoadJSONCache(Engine::Json());
    EXPECT_EQ(log.Warnings(), 0u);
    // Here the entry exists but is an object, not a list. That does warn, and a keeps its 1
    // although the object names it with 4.
    engine.LoadJSONCache(Engine::Json::ParseText(R"({"variables":{"name":"a","value":4}})").value.value());
    EXPECT_TRUE(log.Contains("[EvalEngine] Saved variables are not a list; none restored."));
    EXPECT_EQ(engine.variables().size(), 3u);
    EXPECT_EQ(engine.GetVariable("a")->value, 1);
}

}  // namespace
