/*
 * Checks how a story card is written to a JSON record and read back through Factory::CardFromJSON.
 * The tests take a record from the fixture's card, change the record or the live story, load it,
 * and look at the fixture's story. That works because a loaded card points at that same story
 * object, so loading writes the saved state into it. Records that no longer match the story are
 * covered too, with the messages they log.
 */
#include "story/StoryCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "rules/Factory.h"
#include "support/StoryParish.h"

namespace {

using TestSupport::MakeStage;
using TestSupport::StoryParish;
using Vaskor::ISituation;
using Vaskor::StoryCard;
using Vaskor::StorySituation;

TEST(StoryCardRecordTest, RoundTripRestoresTheStoryState) {
    StoryParish f;
    f.story->stages[1].graph->SetCurrent(f.story->stages[1].graph->StoryNodeAt(1));
    f.story->currentStage = "Field";
    f.story->completed = true;
    f.story->evaluator.SetVariable("trust", 3);
    f.card->weight = 11;
    f.card->timesPlayed = 5;
    const Engine::Json record = f.card->ToJSON();
    EXPECT_EQ(record["type"].Text(), "story");

    // The live story is wiped before loading. As the loaded card shares it, the checks below would
    // otherwise pass on state left over from the setup.
    f.story->Reset(true);
    f.story->evaluator = Yarrik::EvalEngine();
    auto loaded = std::dynamic_pointer_cast<StoryCard>(Factory::CardFromJSON(record));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->story, f.story);
    EXPECT_EQ(f.story->currentStage, "Field");
    EXPECT_TRUE(f.story->completed);
    EXPECT_EQ(f.story->evaluator.GetVariableInt("trust"), 3);
    EXPECT_EQ(f.story->stage()->current(), f.story->stage()->StoryNodeAt(1));
    EXPECT_EQ(loaded->weight, 11);
    EXPECT_EQ(loaded->timesPlayed, 5);
    // Writing the loaded card again compares the whole record, including fields not checked one by
    // one above.
    EXPECT_EQ(loaded->ToJSON(), record);
}

TEST(StoryCardRecordTest, StagesThatAreGoneAreSkippedOrReplaced) {
    StoryParish f;
    Engine::Json record = f.card->ToJSON();
    // Attic goes in twice, as the current stage and as an entry of the stage list, and each place
    // logs its own message.
    record.Set("currentStage", "Attic");
    Engine::Json stage = Engine::Json::MakeObject();
    stage.Set("id", "Attic");
    stage.Set("graph", Engine::Json::MakeObject());
    record.At("stages").Add(stage);

    auto loaded = std::dynamic_pointer_cast<StoryCard>(Factory::CardFromJSON(record));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(f.story->currentStage, "Den");
    EXPECT_TRUE(f.log.Contains("[StoryCard] Saved stage Attic of story Fox does not exist"));
    EXPECT_TRUE(f.log.Contains("[StoryCard] Stage Attic was saved, but is not defined in the Story."));
}

TEST(StoryCardRecordTest, StoryNoLongerDealtLoadsNothing) {
    StoryParish f;
    Engine::Json record = f.card->ToJSON();
    record.Set("name", "Hare");
    EXPECT_EQ(Factory::CardFromJSON(record), nullptr);
    EXPECT_EQ(std::count_if(f.log.entries.begin(), f.log.entries.end(),
                            [](const auto& entry) { return entry.message == "[StoryCard] Could not load story card."; }),
              1);
}

}  // namespace
