/*
 * Checks how a story situation finds its card from a reference, picks the stage and counts plays.
 * A SituationID goes in through FromSituationID, or through the dealer, which also pre-warms the
 * situation; Play and OnPlayerDecision then move the story on. The tests read the effects from the
 * StoryParish fixture's card and story, which the situations share, so a new fixture is built for
 * each test and table row.
 */
#include "core/StorySituation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/SituationDealer.h"
#include "rules/RandomStoryPerson.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "support/StoryParish.h"

namespace {

using TestSupport::MakeStage;
using TestSupport::StoryParish;
using Vaskor::ISituation;
using Vaskor::StoryCard;
using Vaskor::StorySituation;

TEST(StorySituationTest, ReferenceRoundTripFindsTheSameCard) {
    StoryParish f;
    auto first = f.Situation();
    first->FromSituationID(f.StoryRef());
    EXPECT_EQ(first->story, f.card);
    EXPECT_EQ(first->result, ISituation::Result::Story);
    EXPECT_EQ(first->GetID(), "Fox");
    EXPECT_EQ(first->GetPerson(), f.story->characters[0].person);

    auto second = f.Situation();
    // The second situation is built from the ID the first one gives out, so this covers writing
    // the reference as well as reading it.
    second->FromSituationID(first->AsSituationID());
    EXPECT_EQ(second->story, f.card);
    EXPECT_EQ(first->AsSituationID().ToJSON(), f.StoryRef().ToJSON());

    f.story->isSpecialEvent = true;
    // Initialize runs again after the flag is set, and the result then comes out as SpecialEvent
    // where it was Story for the first situation.
    second->Initialize(&f.game, f.card);
    EXPECT_EQ(second->result, ISituation::Result::SpecialEvent);
}

// A null payload becomes nullopt, a null deck leaves the reference's own deck, and a null error
// means the deal must succeed. With payload Field the story moves to Field. Attic names no stage,
// so the call throws and the story stays on Den.
TEST(StorySituationTest, PayloadChoosesTheStageOrRefusesTheDeal) {
    const struct {
        const char* name;
        const char* deck;
        const char* payload;
        const char* error;
        const char* stageAfter;
    } cases[] = {
        {"existing stage", nullptr, "Field", nullptr, "Field"},
        {"missing stage keeps the stage", nullptr, "Attic", "[SituationDealer] Story Fox cannot be played.", "Den"},
        {"other deck", "Nowhere", nullptr, "[SituationDealer] Cannot find story: Fox", "Den"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoryParish f;
        Vaskor::SituationID ref = f.StoryRef(c.payload ? std::optional<std::string>(c.payload) : std::nullopt);
        if (c.deck) ref.deckID = c.deck;
        auto situation = f.Situation();
        if (c.error) {
            try {
                situation->FromSituationID(ref);
                // Reached only when FromSituationID returns without throwing; otherwise control
                // has already left for the catch.
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), c.error);
            }
        } else {
            situation->FromSituationID(ref);
            EXPECT_TRUE(situation->CanBePlayed());
        }
        EXPECT_EQ(f.story->currentStage, c.stageAfter);
    }
}

TEST(StorySituationTest, DealerPreWarmsOnceAndThePlayCountsAPlay) {
    StoryParish f;
    f.card->timesPlayed = 2;
    Vaskor::SituationPtr dealt = f.dealer().CreateSituation(std::make_shared<Vaskor::SituationID>(f.StoryRef()));
    auto situation = std::dynamic_pointer_cast<StorySituation>(dealt);
    ASSERT_TRUE(situation);
    // Creating the situation has already run the pre-warm, so the stage counts one play. The
    // evaluator still sees the card's 2 plays, since the card's own count goes up to 3 only with
    // Play.
    EXPECT_EQ(f.story->stage()->timesPlayed, 1);
    EXPECT_EQ(f.story->evaluator.Evaluate("timesPlayed"), 2.0);
    EXPECT_EQ(f.story->stage()->current(), f.story->stage()->StoryNodeAt(0));

    situation->Play();
    EXPECT_EQ(f.card->timesPlayed, 3);
    situation->OnPlayerDecision(true);
    EXPECT_EQ(f.story->stage()->current(), f.story->stage()->StoryNodeAt(1));
}

TEST(StorySituationTest, PreWarmWithACardRunsNothing) {
    StoryParish f;
    StorySituation situation;
    // Given a card directly, PreWarm takes it and marks itself done without playing the stage, so
    // the stage's count stays at 0.
    situation.PreWarm(f.card);
    EXPECT_TRUE(situation.prewarmed);
    EXPECT_EQ(situation.story, f.card);
    EXPECT_EQ(f.story->stage()->timesPlayed, 0);
}

// Made for play, the story's empty roles are filled: a named character from
// the registry, a villager role with one of the pool's villagers.
TEST(StorySituationTest, MakingTheSituationFillsTheCastsEmptyRoles) {
    StoryParish f;
    auto hedda = std::make_shared<StoryPerson>();
    hedda->name = "Hedda";
    // The registry must be filled before FromSituationID, which does the casting.
    f.game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&f.game);
    f.game.storyCharManager->InitializeSyncForCount({hedda}, "");
    auto villager = std::make_shared<RandomStoryPerson>();
    // The fixture already has a character at index 0, so these take indexes 1 to 3: a registered
    // name, an unregistered name that stays null and is logged, and an unassigned villager.
    f.story->characters.push_back({"wife", nullptr, "Hedda"});
    f.story->characters.push_back({"ghost", nullptr, "Nobody"});
    f.story->characters.push_back({"neighbour", villager, {}});
    ASSERT_FALSE(villager->IsAssigned());

    f.Situation()->FromSituationID(f.StoryRef());
    EXPECT_EQ(f.story->characters[1].person, hedda);
    EXPECT_EQ(f.story->characters[2].person, nullptr);
    EXPECT_TRUE(f.log.Contains("[StorySituation] Story Fox names the character Nobody, who is not registered."));
    EXPECT_TRUE(villager->IsAssigned());
    // Kept to compare after a second situation is made for the same story; a fresh draw would
    // replace it.
    const auto assigned = villager->data;
    f.Situation()->FromSituationID(f.StoryRef());  // a role keeps its villager
    EXPECT_EQ(villager->data, assigned);
}

}  // namespace
