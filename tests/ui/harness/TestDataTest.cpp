/*
 * Checks how the harness reads its deck table and casts the people of its stories. Decks are kept
 * in a map by name, and casting then fills in the roles of the stories those decks hold, so the
 * decks must be in place first.
 */
#include "ui/harness/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameDecks.h"
#include "rules/StoryPerson.h"
#include "story/Story.h"
#include "story/StoryAsset.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"

namespace {

TEST(TestDataTest, DecksAreKeptByNameAndALaterRowReplacesAnEarlierOne) {
    TestSupport::LogCapture logs;
    Vaskor::TestData data;
    data.Load("Deck,ImprovementName\nMill,The Mill\nAbbey,The Abbey\nMill,The New Mill\n");
    // Three rows give two decks, because the second Mill row replaces the first. The map is sorted
    // by name, so Abbey comes first although Mill stands first in the table.
    ASSERT_EQ(data.decks.size(), 2u);
    EXPECT_EQ(data.decks.begin()->first, "Abbey");
    EXPECT_EQ(data.decks.at("Mill")->improvementName, "The New Mill");
}

TEST(TestDataTest, AMissingTableLeavesNoDecksWithAWarning) {
    TestSupport::LogCapture logs;
    Vaskor::TestData data;
    data.Load("");
    EXPECT_TRUE(data.decks.empty());
    EXPECT_EQ(logs.Warnings(), 1u);
}

TEST(TestDataTest, NamedRolesAreCastFromTheCharacterAssets) {
    TestSupport::LogCapture logs;
    Vaskor::TestData data;
    auto deck = std::make_shared<Vaskor::GameDeckDefinition>("Mill");
    auto story = Yarrik::StoryAsset::Read(R"({"characters": [{"name": "wife", "character": "Wife"},
                                                              {"name": "ghost", "character": "Ghost"}],
                                              "stages": [{"name": "Only", "nodes": [{"type": "CardNode"}]}]})",
                                          "test story", "Supper", Yarrik::StoryNodeTypes());
    ASSERT_TRUE(story);
    deck->stories.push_back(story);
    data.decks["Mill"] = deck;
    auto wife = std::make_shared<StoryPerson>();
    wife->name = "Wife";

    // The deck and the test share the same story, so the casting can be seen here. No person
    // called Ghost is given: that role stays null and accounts for the one warning.
    data.CastCharacters({wife});
    EXPECT_EQ(story->characters[0].person, wife);
    EXPECT_EQ(story->characters[1].person, nullptr);
    EXPECT_EQ(logs.Warnings(), 1u);
}

}  // namespace
