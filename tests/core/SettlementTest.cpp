/*
 * Checks the settlement's name and wealth generators and its bad omen, a sin category that may be
 * null. The omen is saved by its old id and looked up again on load, and a new one is created only
 * in some seasons.
 */
#include "core/Settlement.h"

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "rules/NameManager.h"
#include "rules/WealthRanges.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"

namespace {

struct SettledParish : TestSupport::MetersGame {
    SettledParish() {
        game.settlement = std::make_unique<Vaskor::Settlement>();
        // The generators exist only after Initialize, so it runs before a test can ask for names
        // or wealth.
        game.settlement->Initialize(&game);
    }
    Vaskor::Settlement& settlement() { return *game.settlement; }
};

TEST(Settlement, InitializeBuildsTheGeneratorsFromTheTables) {
    SettledParish parish;
    ASSERT_NE(parish.settlement().names(), nullptr);
    ASSERT_NE(parish.settlement().wealth(), nullptr);
    EXPECT_FALSE(parish.settlement().names()->maleNames.empty());
    EXPECT_FALSE(parish.settlement().names()->familyNames.empty());
    EXPECT_FALSE(parish.settlement().wealth()->ranges.empty());
    EXPECT_TRUE(parish.settlement().allPeople.empty());
    EXPECT_EQ(parish.settlement().badOmen(), nullptr);
}

TEST(SettlementSave, NoBadOmenIsAnEmptyObjectAndLoadsBackUnchanged) {
    SettledParish parish;
    const Engine::Json saved = parish.settlement().ToJSON();
    EXPECT_EQ(saved.ToText(), "{}");
    parish.settlement().FromJSON(saved);
    EXPECT_EQ(parish.settlement().badOmen(), nullptr);

    // With an omen already set, keeping it and clearing it give different results. With none set,
    // both would end in null.
    DeadlySinCategory* envy = parish.game.sins->GetCategoryByOldId("Envy");
    parish.settlement().SetBadOmen(envy);
    parish.settlement().FromJSON(saved);  // an absent key changes nothing
    EXPECT_EQ(parish.settlement().badOmen(), envy);
}

TEST(SettlementSave, BadOmenRoundTripsByOldId) {
    SettledParish parish;
    parish.settlement().SetBadOmen(parish.game.sins->GetCategoryByOldId("Sloth"));
    const Engine::Json saved = parish.settlement().ToJSON();
    EXPECT_EQ(saved.ToText(), "{\"badOmen\":\"Sloth\"}");

    // The second parish has its own sin categories, so the saved id has to be resolved against the
    // game that loads it.
    SettledParish other;
    other.settlement().FromJSON(saved);
    EXPECT_EQ(other.settlement().badOmen(), other.game.sins->GetCategoryByOldId("Sloth"));
    EXPECT_EQ(other.settlement().ToJSON(), saved);

    other.settlement().Reset();
    EXPECT_EQ(other.settlement().badOmen(), nullptr);
}

TEST(SettlementSave, AnUnknownBadOmenLoadsAsNoneWithAWarning) {
    SettledParish parish;
    // Lust is set first to show that an unknown id clears the omen, unlike an absent key.
    parish.settlement().SetBadOmen(parish.game.sins->GetCategoryByOldId("Lust"));
    const auto parsed = Engine::Json::ParseText("{\"badOmen\":\"Vanity\"}");
    TestSupport::LogCapture log;
    parish.settlement().FromJSON(*parsed.value);
    EXPECT_EQ(parish.settlement().badOmen(), nullptr);
    EXPECT_TRUE(log.Contains("[Settlement] Bad Omen cannot be found: Vanity"));
}

TEST(Settlement, BadOmenComesEveryThirdSeason) {
    SettledParish parish;
    Engine::Random seeded(7);
    Engine::Random::SetShared(&seeded);
    for (int season = 0; season < 9; ++season) {
        // Without the reset, an omen from an earlier season would still be set and the null check
        // below would say nothing about this one.
        parish.settlement().Reset();
        parish.game.time->season = season;
        const bool created = parish.settlement().CreateBadOmen(&parish.game);
        // Seasons count from 0, so of the nine tried, 2, 5 and 8 bring an omen: (2 + 1) % 3 is 0.
        EXPECT_EQ(created, (season + 1) % 3 == 0) << "season " << season;
        EXPECT_EQ(parish.settlement().badOmen() != nullptr, created);
    }
    parish.game.time->currentTry.reset();
    // Season 2 gave an omen in the loop, so the refusal here comes from the missing current try
    // alone.
    parish.game.time->season = 2;
    EXPECT_FALSE(parish.settlement().CreateBadOmen(&parish.game));  // no priest, no season
    // The shared generator points at a local, so it is detached before that local goes out of
    // scope.
    Engine::Random::SetShared(nullptr);
}

}  // namespace
