/*
 * Checks a card that holds one sin per order and moves a caret between them as the player forgives
 * or punishes. The fixture fills one stream record against a small parish, and the tests build
 * their cards from that record. Forgiving or punishing plays the row under the caret, which
 * changes the parish's meters, and then moves the caret. A save keeps only the stream's id and the
 * caret, so loading has to find the rows again in the decks of the game.
 */
#include "rules/SinStream.h"

#include <gtest/gtest.h>

#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

using Vaskor::DeadlySin;
using Vaskor::SinStream;
using TestSupport::MakeVillager;

// A stream of three rows: order -1 (Envy), 0 (Wrath), 1 (Lust).
class SinStreamCard : public ::testing::Test {
protected:
    SinStreamCard() {
        stream.id = 40;
        stream.deck = "Hamlet";
        stream.sins[-1] = TestSupport::MakeSinRow({.id = 1, .category = "Envy", .forgive = "Envy(2)"}, sins());
        stream.sins[0] = TestSupport::MakeSinRow({.id = 2, .category = "Wrath", .forgive = "Wrath(2)"}, sins());
        stream.sins[1] = TestSupport::MakeSinRow({.id = 3, .category = "Lust", .punish = "Lust(2)"}, sins());
    }

    const Vaskor::DeadlySins* sins() const { return parish.game.sins.get(); }
    int Value(DeadlySin sin) const { return parish.game.sins->GetCategoryByType(sin)->value(); }

    // Writes the requirement into the shared record before the card is built from it. The text
    // stays there until the next call replaces it.
    bool Admits(const std::string& requirement, const std::string& profession) {
        stream.professionRequirement = requirement;
        return SinStream(&parish.game, stream).IsCompatible(*MakeVillager(profession));
    }

    TestSupport::SinGame parish;
    Vaskor::SinStreamData stream;
};

TEST_F(SinStreamCard, IdentityComesFromOrderZero) {
    const SinStream card(&parish.game, stream);
    EXPECT_EQ(card.GetID(), "stream:40");
    EXPECT_EQ(card.GetDeck(), "Hamlet");
    EXPECT_EQ(card.GetDeadlySin(), DeadlySin::Anger);
}

// The caret walks 0, 1, 0, -1, -2. Each meter that is checked belongs to the row the caret stood
// on before the move, which shows that the row is played first and the caret moves afterwards.
TEST_F(SinStreamCard, ForgivingMovesAwayFromZeroAndPunishingTowardsIt) {
    TestSupport::LogCapture log;
    SinStream card(&parish.game, stream);
    card.Forgive();  // plays order 0
    EXPECT_EQ(card.caret, 1);
    EXPECT_GT(Value(DeadlySin::Anger), 50);
    EXPECT_TRUE(log.Contains("[SinStream] Forgiven. Moving from 0 to 1"));
    card.Punish();  // plays order 1
    EXPECT_EQ(card.caret, 0);
    EXPECT_GT(Value(DeadlySin::Lust), 50);
    EXPECT_TRUE(log.Contains("[SinStream] Punished. Moving from 1 to 0"));
    card.Punish();
    // Zero has no side to return to, so punishing there steps down to -1.
    EXPECT_EQ(card.caret, -1);
    card.Forgive();  // plays order -1
    // Forgiving at -1 moves further from zero. The caret is not held within the rows, so it may
    // come to rest at -2, where there is none.
    EXPECT_EQ(card.caret, -2);
    EXPECT_GT(Value(DeadlySin::Envy), 50);
}

TEST_F(SinStreamCard, ACaretWithoutARowPlaysNothing) {
    TestSupport::LogCapture log;
    SinStream card(&parish.game, stream);
    card.caret = 2;
    card.Forgive();
    // With no row to play, the caret stays where it was instead of moving on to 3.
    EXPECT_EQ(card.caret, 2);
    EXPECT_TRUE(log.Contains("[SinStream] Sin doesn't exist at caret: 2"));
}

TEST_F(SinStreamCard, EveryPieceOfTheRequirementMustHold) {
    // The {Deck:Farm} piece is answered from the professions in this deck's wealth tiers, so
    // Farmer has to be listed before the card is asked.
    parish.Deck("Farm").wealthTiers[IPerson::Wealth::Poor] = {{"Farmer", 1, 1}};
    EXPECT_TRUE(Admits("", "Smith"));
    EXPECT_TRUE(Admits("Farmer", "Farmer"));
    EXPECT_FALSE(Admits("Farmer", "Smith"));
    EXPECT_TRUE(Admits("{Deck:Farm}", "Farmer"));
    EXPECT_FALSE(Admits("{Deck:Farm}", "Smith"));
    EXPECT_FALSE(Admits("Farmer,Smith", "Farmer"));  // all pieces, not one of them
    EXPECT_FALSE(Admits("{Holy}", "Farmer"));         // no comparison in it
}

TEST_F(SinStreamCard, AMalformedPieceWarnsAndFails) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(Admits("{Wealth > 2", "Farmer"));
    EXPECT_TRUE(log.Contains("[Sin] Malformed profession requirement: {Wealth > 2"));
    // Both braces are present but in the wrong order, and that is refused as well.
    EXPECT_FALSE(Admits("}Wealth > 2{", "Farmer"));
}

TEST_F(SinStreamCard, TheGenderMustMatch) {
    stream.genderRequirement = IPerson::Gender::Female;
    const SinStream card(&parish.game, stream);
    EXPECT_FALSE(card.IsCompatible(*MakeVillager("Farmer", IPerson::Gender::Male)));
    EXPECT_TRUE(card.IsCompatible(*MakeVillager("Farmer", IPerson::Gender::Female)));
}

TEST_F(SinStreamCard, SaveRoundTrip) {
    // Loading looks the stream up by id among the decks' streams, so it must be registered before
    // FromJSON runs.
    parish.Deck("Hamlet").sinStreams.push_back(stream);
    SinStream saved(&parish.game, stream);
    // Moves the caret off zero, so that a load which ignored the saved caret would be noticed.
    saved.Forgive();
    const Engine::Json json = saved.ToJSON();
    EXPECT_EQ(json.ToText(), R"({"type":"sinStream","id":40,"caret":1})");

    SinStream loaded(&parish.game);
    loaded.FromJSON(json);
    EXPECT_EQ(loaded.caret, 1);
    ASSERT_EQ(loaded.sins.size(), 3u);
    EXPECT_EQ(loaded.sins.at(1)->data, stream.sins.at(1));
    EXPECT_EQ(loaded.ToJSON(), json);
}

// The record is the same as in the round trip but no deck holds it, so the id leads nowhere and
// loading throws instead of leaving a card without rows.
TEST_F(SinStreamCard, LoadingAMissingStreamThrows) {
    SinStream loaded(&parish.game);
    EXPECT_THROW(loaded.FromJSON(SinStream(&parish.game, stream).ToJSON()), std::runtime_error);
}

}  // namespace
