/*
 * Plays a small story from a string of answers and checks both the outcome returned and the text
 * printed. Each case runs over the same two-card deck, which makes the number of answers decide
 * between an end and a wait, while a wrong letter or an unknown name is refused.
 */
#include "ui/harness/HeadlessPlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/GameDecks.h"
#include "story/Story.h"
#include "story/StoryAsset.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "ui/harness/TestData.h"

namespace {

using Outcome = Vaskor::HeadlessPlay::Outcome;

// One deck "Mill" with a story of two cards in a row.
Vaskor::TestData TwoCardDeck() {
    Vaskor::TestData data;
    auto deck = std::make_shared<Vaskor::GameDeckDefinition>("Mill");
    // Either answer of the first card leads to the second, which has no links, so any two answers
    // end the play.
    auto story = Yarrik::StoryAsset::Read(R"({"stages": [{"name": "Only", "nodes": [
      {"type": "CardNode", "line": "First.", "leftAnswer": "a", "rightAnswer": "b", "links": {"left": [1], "right": [1]}},
      {"type": "CardNode", "line": "Second.", "leftAnswer": "c", "rightAnswer": "d"}]}]})",
                                          "test story", "Grist", Yarrik::StoryNodeTypes());
    EXPECT_TRUE(story);
    deck->stories.push_back(story);
    data.decks["Mill"] = deck;
    return data;
}

TEST(HeadlessPlayTest, TheOutcomeTellsWhetherThePlayReachedItsEnd) {
    struct Case {
        std::string deck;
        std::string story;
        std::string answers;
        Outcome outcome;
        std::string printed;
    };
    // Lower-case letters count as answers too. With LRL the first two reach the end and the third
    // is printed as left over, which still counts as ended; R alone stops at the second card.
    const Case cases[] = {
        {"Mill", "Grist", "lR", Outcome::Ended, "The play reached its end."},
        {"Mill", "Grist", "LRL", Outcome::Ended, "Answers left over: L"},
        {"Mill", "Grist", "R", Outcome::Waiting, "Still waiting for an answer after 1 answers."},
        {"Mill", "Grist", "", Outcome::Waiting, "Card ((nobody)): First."},
        {"Mill", "Grist", "RX", Outcome::Refused, "Answers are L (punish) or R (forgive)"},
        {"Mill", "Chaff", "R", Outcome::Refused, "has no story named \"Chaff\""},
        {"Abbey", "Grist", "R", Outcome::Refused, "No deck named \"Abbey\""},
    };
    const Vaskor::TestData data = TwoCardDeck();
    for (const Case& c : cases) {
        TestSupport::LogCapture logs;
        std::ostringstream out;
        EXPECT_EQ(Vaskor::HeadlessPlay::Run(data, c.deck, {false, c.story}, c.answers, out), c.outcome) << c.answers;
        // The output holds the whole play, so the expected text is searched for within it.
        EXPECT_NE(out.str().find(c.printed), std::string::npos) << out.str();
    }
}

}  // namespace
