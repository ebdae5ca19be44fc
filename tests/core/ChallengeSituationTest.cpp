/*
 * Sets up a challenge situation from a saved reference and checks what it plays, saves and books.
 * Initialize looks up the active challenge by the reference's deck id, the person by its id and a
 * sin in the challenge's own dealer; only when all three are found can the situation be played. A
 * decision then reaches the challenge's counters, the meters and the purse of the one game that
 * the fixture owns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ChallengeSituation.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "support/SmallParish.h"

namespace {

using Vaskor::ChallengeSituation;
using Vaskor::ISituation;
using Vaskor::SituationID;

// The small parish with an active challenge "Thieves" whose own dealer holds
// Tutorial's sin 1 (anyone; Avarice +2, gold +3 on forgiving).
struct Fixture {
    // The challenge must be in the active list before a situation is initialized, since that list
    // is where its id is looked up. The log is cleared last, so a test sees only the warnings of
    // its own steps.
    Fixture() {
        small.parish.NewGame();
        challenge = std::make_shared<Vaskor::ConfessionChallenge>(&small.game);
        challenge->id = "Thieves";
        challenge->sinDealer->Append({std::make_shared<Vaskor::Sin>(&small.game, small.game.sins->allSins[0])});
        small.game.challenges->activeConfessionChallenges.push_back(challenge);
        small.log.Clear();
    }
    TestSupport::SmallParish small;
    std::shared_ptr<Vaskor::ConfessionChallenge> challenge;
};

TEST(ChallengeSituationTest, PlaysTheChallengesSinAndCountsTheAnswer) {
    Fixture f;
    ChallengeSituation situation;
    // The payload asks for sin 9, which the challenge's dealer does not hold. Its only sin is
    // dealt instead, so the situation saves "sin:1" below, with weight 0 in place of the 20 given
    // here.
    situation.Initialize(&f.small.game, SituationID{ISituation::Type::Challenge, "Thieves", "Tutorial:1", 20, "sin:9"});
    ASSERT_TRUE(situation.IsPlayable());
    EXPECT_EQ(situation.type, ISituation::Type::Challenge);
    EXPECT_EQ(situation.AsSituationID().ToJSON().ToText(),
              R"({"type":3,"deckID":"Thieves","id":"Tutorial:1","baseWeight":0,"payload":"sin:1"})");

    // Taken before the decision, so the check on the purse holds whatever gold a new game starts
    // with.
    const int gold = f.small.game.purse->goldCoins;
    situation.OnPlayerDecision(true);
    EXPECT_EQ(f.challenge->forgiveness, 1);
    EXPECT_EQ(f.challenge->punishment, 0);
    EXPECT_TRUE(f.challenge->lastDecision);
    EXPECT_EQ(f.small.parish.Meter(Vaskor::DeadlySin::Avarice), 52);  // 2 at Easy: 2.4 rounds to 2
    EXPECT_EQ(f.small.game.purse->goldCoins, gold + 3);
    EXPECT_EQ(situation.result, ISituation::Result::Forgiven);
}

TEST(ChallengeSituationTest, WithoutReferencedPersonDrawsAVillager) {
    Fixture f;
    ChallengeSituation situation;
    situation.Initialize(&f.small.game,
                         SituationID{ISituation::Type::Challenge, "Thieves", std::nullopt, 20, std::nullopt});
    ASSERT_TRUE(situation.IsPlayable());
    EXPECT_NE(situation.GetID(), std::nullopt);
}

TEST(ChallengeSituationTest, UnplayableSetUps) {
    // Each case breaks one link of the set-up: the challenge, the person, then the sin.
    const struct {
        SituationID ref;
        bool emptyDealer;
        const char* warning;
    } cases[] = {
        {{ISituation::Type::Challenge, "Smugglers", "Tutorial:1", 20, std::nullopt},
         false,
         "[ChallengeSituation] Cannot find active situation for id: Smugglers"},
        {{ISituation::Type::Challenge, "Thieves", "Tutorial:9", 20, std::nullopt},
         false,
         "[GameDecks] Cannot find RandomPerson by reference: Tutorial:9"},
        {{ISituation::Type::Challenge, "Thieves", "Tutorial:1", 20, std::nullopt},
         true,
         "[ChallengeSituation] Cannot find sin for given person."},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case, because emptying the dealer would spoil the cases after
        // it.
        Fixture f;
        if (c.emptyDealer) f.challenge->sinDealer->sins.clear();
        ChallengeSituation situation;
        situation.Initialize(&f.small.game, c.ref);
        EXPECT_FALSE(situation.canBePlayed) << c.warning;
        EXPECT_FALSE(situation.IsPlayable()) << c.warning;
        EXPECT_TRUE(f.small.log.Contains(c.warning)) << c.warning;
    }
}

}  // namespace
