/*
 * Checks the card of a single sin: its identity, whom it suits, what its two answers do to the
 * meters, and its save. The fixture builds a bare game with meters and a loop, and its Row helper
 * makes a row and registers it with the game. Forgive and Punish apply the deltas written in the
 * row's text, while a stake is queued in the loop's interrupts. Loading searches the registered
 * rows, so tests that load successfully must register theirs first.
 */
#include "rules/Sin.h"

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/StoryPersonSin.h"
#include "rules/WealthRanges.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

using Vaskor::DeadlySin;
using Vaskor::Sin;
using Vaskor::SinDataPtr;
using TestSupport::MakeSinRow;
using TestSupport::MakeVillager;

class SinCard : public ::testing::Test {
protected:
    // The loop is needed because a stake puts its event into the loop's interrupts. It receives
    // the game once the meters exist.
    SinCard() {
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
    }

    // Adds the row to allSins, which is where FromJSON searches. A row made with MakeSinRow alone
    // can be played and saved but not loaded.
    SinDataPtr Row(const TestSupport::SinRow& row) {
        SinDataPtr data = MakeSinRow(row, game.sins.get());
        game.sins->allSins.push_back(data);
        return data;
    }

    int Value(DeadlySin sin) const { return game.sins->GetCategoryByType(sin)->value(); }

    Vaskor::Game game;
};

TEST_F(SinCard, IdentityComesFromTheRow) {
    const Sin sin(&game, Row({.id = 12, .category = "Gluttony"}));
    EXPECT_EQ(sin.GetID(), "sin:12");
    EXPECT_EQ(sin.GetDeck(), "Hamlet");
    // The row's text and the enum use different names for a category: Gluttony is Consumption
    // here, and Pride is Boast further down.
    EXPECT_EQ(sin.GetDeadlySin(), DeadlySin::Consumption);
    EXPECT_EQ(sin.description(), "Deed 12");

    // A card without a row must still answer: an empty id, the Invalid sin, and no villager it
    // suits.
    const Sin empty(&game);
    EXPECT_EQ(empty.GetID(), "");
    EXPECT_EQ(empty.GetDeadlySin(), DeadlySin::Invalid);
    EXPECT_FALSE(empty.IsCompatible(*MakeVillager("Baker")));
}

// Neutral accepts both genders but does not lift the profession, so the smith is refused even
// there.
TEST_F(SinCard, CompatibilityNeedsGenderAndConstraints) {
    const Sin anyBaker(&game, Row({.gender = "Neutral", .profession = "Baker"}));
    const Sin femaleBaker(&game, Row({.gender = "Female", .profession = "Baker"}));
    const auto man = MakeVillager("Baker", IPerson::Gender::Male);
    const auto woman = MakeVillager("Baker", IPerson::Gender::Female);
    const auto smith = MakeVillager("Smith", IPerson::Gender::Female);
    EXPECT_TRUE(anyBaker.IsCompatible(*man));
    EXPECT_TRUE(anyBaker.IsCompatible(*woman));
    EXPECT_FALSE(anyBaker.IsCompatible(*smith));
    EXPECT_FALSE(femaleBaker.IsCompatible(*man));
    EXPECT_TRUE(femaleBaker.IsCompatible(*woman));
}

TEST_F(SinCard, ForgiveAndPunishMoveTheMetersByTheScaledDeltas) {
    Sin sin(&game, Row({.category = "Pride", .forgive = "Pride(3)\nEnvy(-2)", .punish = "Pride(-5)"}));
    sin.Forgive();
    EXPECT_EQ(Value(DeadlySin::Boast), 50 + DeadlySinCategory::ComputeDifficultyAdjustedDelta(3));
    EXPECT_EQ(Value(DeadlySin::Envy), 50 + DeadlySinCategory::ComputeDifficultyAdjustedDelta(-2));
    sin.Punish();
    // Each delta is scaled on its own and then added, so the sum is written with 3 and -5 apart.
    // Scaling the net -2 once need not give the same number.
    EXPECT_EQ(Value(DeadlySin::Boast), 50 + DeadlySinCategory::ComputeDifficultyAdjustedDelta(3) +
                                           DeadlySinCategory::ComputeDifficultyAdjustedDelta(-5));
    EXPECT_EQ(Value(DeadlySin::Avarice), 50);
}

TEST_F(SinCard, ForgivingWithoutDeltasRaisesNoCallback) {
    int changes = 0;
    std::vector<Engine::Subscription> subscriptions;
    for (const auto& category : game.sins->categories()) {
        subscriptions.push_back(category->onValueChanged.Subscribe([&](DeadlySinCategory*) { ++changes; }));
    }
    // Neither forgive entry moves a meter: Pride has a delta of zero and Gold names no category.
    // The single punish entry must raise exactly one callback.
    Sin sin(&game, Row({.forgive = "Pride(0)\nGold(4)", .punish = "Lust(2)"}));
    sin.Forgive();
    EXPECT_EQ(changes, 0);
    sin.Punish();
    EXPECT_EQ(changes, 1);
}

TEST_F(SinCard, TheStakeIsQueuedForTheEndOfTheSituation) {
    Sin sin(&game, Row({.forgive = "Pride(1)", .punish = "Stake"}));
    Vaskor::LoopInterrupts& interrupts = game.loop->interrupts;
    int played = 0;
    // Counts the events that are really played. It stays at 0 after Punish, because the stake
    // waits for the end of the situation.
    interrupts.player = [&](const Vaskor::GameEventInterrupt&) { ++played; };

    sin.Forgive();
    EXPECT_EQ(interrupts.PeekRoutineCount(Vaskor::LoopInterrupts::Point::SituationEnd), 0);
    sin.Punish();
    EXPECT_EQ(interrupts.PeekRoutineCount(Vaskor::LoopInterrupts::Point::SituationEnd), 1);
    EXPECT_EQ(played, 0);
    // The first routine queued at that point carries the burning event, which does not trigger an
    // ending by itself.
    EXPECT_EQ(interrupts.ToJSON()["routines"][0]["routines"][0]["object"].Text(),
              R"({"type":7,"id":"burn_on_stake","triggersEnding":false,"endingId":""})");
}

// The counter is indexed by the enum value of the row's category, so two uses of a Lust card give
// 2 there and leave Boast at 0.
TEST_F(SinCard, OnWillUseCountsTheCategoryDraw) {
    Sin sin(&game, Row({.category = "Lust"}));
    sin.OnWillUse(*MakeVillager("Baker"));
    sin.OnWillUse(*MakeVillager("Baker"));
    EXPECT_EQ(game.sins->occurences()[static_cast<int>(DeadlySin::Lust)], 2);
    EXPECT_EQ(game.sins->occurences()[static_cast<int>(DeadlySin::Boast)], 0);
}

TEST_F(SinCard, ForgiveIncomeSumsThePositiveForgiveDeltas) {
    // Wealth level 2 is the Commoner row, with a range from 10 to 60.
    WealthRanges ranges("WealthLevel,Minimum,Maximum\n2,10,60\n");
    const Sin sin(&game, Row({.forgive = "Pride(5)\nLust(-3)\nGold(9)", .punish = "Envy(4)"}));
    int components = 0;
    // Pride 5 gives 10 + 5/25 x 50 = 20; Lust -3 counts as 0 and gives 10.
    EXPECT_FLOAT_EQ(sin.GetForgiveIncome(ranges, IPerson::Wealth::Commoner, components), 30.0f);
    // Pride and Lust both count, even though Lust is negative and adds just the minimum. Gold is
    // no category, and the punish text is not read for income.
    EXPECT_EQ(components, 2);
}

TEST_F(SinCard, SaveRoundTrip) {
    // Two rows share id 12 in different decks, and the Hamlet one is registered first. Loading
    // must therefore match the deck as well as the id, or it would return the wrong row.
    Row({.id = 12});
    const SinDataPtr other = MakeSinRow({.id = 12}, game.sins.get(), "Town");
    game.sins->allSins.push_back(other);
    const Sin saved(&game, other);
    const Engine::Json json = saved.ToJSON();
    EXPECT_EQ(json.ToText(), R"({"type":"sin","id":12,"deck":"Town"})");

    Sin loaded(&game);
    loaded.FromJSON(json);
    EXPECT_EQ(loaded.data, other);
    EXPECT_EQ(loaded.ToJSON(), json);
}

TEST_F(SinCard, LoadingAMissingRowThrows) {
    Row({.id = 12});
    Sin loaded(&game);
    // The exception is caught by hand because its message is checked too, which EXPECT_THROW
    // cannot do.
    try {
        loaded.FromJSON(Engine::Json::ParseText(R"({"type":"sin","id":13,"deck":"Hamlet"})").value.value());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find sin with id 13.");
    }
}

TEST_F(SinCard, StoryCharacterSinSavesTheCharactersName) {
    // For this kind of sin the deck field holds the character's name, and it is saved under
    // "deck". The id keeps the ordinary "sin:" prefix.
    const Vaskor::StoryPersonSin sin(&game, MakeSinRow({.id = 3}, game.sins.get(), "Old Mags"));
    EXPECT_EQ(sin.ToJSON().ToText(), R"({"type":"sinStoryPerson","id":3,"deck":"Old Mags"})");
    EXPECT_EQ(sin.GetID(), "sin:3");

    Vaskor::StoryPersonSin loaded(&game);
    try {
        // The game has no such character, so loading fails with a message that names the person as
        // well as the id.
        loaded.FromJSON(sin.ToJSON());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find sin with id 3 in person Old Mags");
    }
}

}  // namespace
