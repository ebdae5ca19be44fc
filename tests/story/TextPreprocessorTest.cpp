/*
 * Checks how texts with names between dollar signs are expanded. A name is looked up in the
 * wildcard map and then among the variables of an evaluator, which the preprocessor fetches
 * through a callback. Inserted text is expanded in turn, so a cap on replacements ends endless
 * recursion. The tests compare both the resulting text and the warnings logged.
 */
#include "story/TextPreprocessor.h"

#include <gtest/gtest.h>

#include <string>

#include "story/EvalEngine.h"
#include "support/LogCapture.h"

namespace {

using Yarrik::EvalEngine;
using Yarrik::TextPreprocessor;

class Wildcards : public ::testing::Test {
protected:
    // The callback reads the member on each call, so a test can swap the evaluator or set it to
    // null after construction.
    Wildcards() : preprocessor([this] { return evaluator; }) {
        preprocessor.wildcards["name"] = "Anna";
        own.SetVariable("x", 3);
        own.ParseAssignment("half = 5 / 2");
    }
    EvalEngine own;
    const EvalEngine* evaluator = &own;
    TextPreprocessor preprocessor;
    TestSupport::LogCapture log;
};

TEST_F(Wildcards, TextsExpand) {
    preprocessor.wildcards["x"] = "the map";
    preprocessor.wildcards["greeting"] = "Dear $name$";
    preprocessor.wildcards["broken"] = "#ERROR";
    // A name that is not found, the empty name in "$$" and a wildcard whose value is "#ERROR" all
    // give "#ERROR" and one warning. A dollar sign without a partner stays in the text, and the
    // warning quotes what follows it.
    const struct {
        const char* text;
        const char* expanded;
        const char* warning;  // empty: none
    } cases[] = {
        {"Hello $name$, how are you?", "Hello Anna, how are you?", ""},
        {"No wildcards here.", "No wildcards here.", ""},
        {"$half$ coins", "2.5 coins", ""},
        {"$x$", "the map", ""},  // the map before the variables
        {"$greeting$!", "Dear Anna!", ""},
        {"$name$$name$", "AnnaAnna", ""},
        {"$$", "#ERROR", "[TextPreprocessor] Cannot find wildcard: "},
        {"$nobody$ came", "#ERROR came", "[TextPreprocessor] Cannot find wildcard: nobody"},
        {"$broken$", "#ERROR", "[TextPreprocessor] Cannot find wildcard: broken"},
        {"It costs 5$", "It costs 5$", "[TextPreprocessor] Missing trail '$' from "},
        {"$name$ paid $ 4", "Anna paid $ 4", "[TextPreprocessor] Missing trail '$' from  4"},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(preprocessor.Run(c.text), c.expanded) << c.text;
        EXPECT_EQ(log.Warnings(), *c.warning ? 1u : 0u) << c.text;
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.text;
        }
    }
}

TEST_F(Wildcards, VariablesComeFromTheEvaluatorOfTheMoment) {
    EXPECT_EQ(preprocessor.Run("$x$ apples"), "3 apples");
    own.SetVariable("x", 4);
    EXPECT_EQ(preprocessor.Run("$x$ apples"), "4 apples");

    EvalEngine renewed;  // a story that got a new evaluator
    renewed.SetVariable("x", 9);
    evaluator = &renewed;
    EXPECT_EQ(preprocessor.Run("$x$ apples"), "9 apples");

    evaluator = nullptr;
    EXPECT_EQ(preprocessor.Run("$x$ apples"), "#ERROR apples");
    EXPECT_EQ(TextPreprocessor().Run("$x$"), "#ERROR");
}

TEST_F(Wildcards, ASelfReferringWildcardStopsAtTheCap) {
    preprocessor.wildcards["loop"] = "x$loop$";
    const std::string looped = preprocessor.Run("a $loop$ b");
    // Each replacement adds one x and leaves "$loop$" behind, so 100 of them give 100 x's and the
    // unexpanded name.
    EXPECT_EQ(looped, "a " + std::string(TextPreprocessor::kMaxReplacements, 'x') + "$loop$ b");
    EXPECT_TRUE(log.Contains("[TextPreprocessor] Stopped after 100 wildcard replacements; a wildcard may refer to "
                             "itself in: a $loop$ b"));

    preprocessor.wildcards["ping"] = "$pong$";
    preprocessor.wildcards["pong"] = "$ping$";
    preprocessor.wildcards["twice"] = "$twice$$twice$";
    log.Clear();
    // The two names alternate, and after the even count of 100 replacements the text is back at
    // "$ping$".
    EXPECT_EQ(preprocessor.Run("$ping$"), "$ping$");
    // Each replacement turns one 7-character name into two, a net gain of one, so 100 replacements
    // leave 101 names or 707 characters.
    EXPECT_EQ(preprocessor.Run("$twice$").size(), (TextPreprocessor::kMaxReplacements + 1) * 7);
    EXPECT_EQ(log.Warnings(), 2u);
}

TEST_F(Wildcards, AsManyReplacementsAsTheCapAreFine) {
    std::string text;
    for (int i = 0; i < TextPreprocessor::kMaxReplacements; ++i) text += "$name$ ";
    const std::string expanded = preprocessor.Run(text);
    EXPECT_EQ(expanded.find('$'), std::string::npos);
    EXPECT_EQ(log.Warnings(), 0u);

    // One name more than the cap: the 101st stays unexpanded and brings the warning.
    EXPECT_NE(preprocessor.Run(text + "$name$").find('$'), std::string::npos);
    EXPECT_EQ(log.Warnings(), 1u);
}

}  // namespace
