/*
 * Plays two confessions on a new game and checks their effect on the sin meters and the purse.
 * Each situation comes from Deal, and AnswerAndCheck works out the expected values from the sin's
 * data row before it passes on the decision. The first is forgiven at the starting difficulty, the
 * second punished at Hard.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "core/RandomSituation.h"
#include "rules/BonusManager.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"
#include "rules/Sin.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::DeadlySin;

// The meters as they stand, by category index.
std::array<int, Vaskor::kDeadlySinCount> Meters(const TestSupport::Parish& parish) {
    std::array<int, Vaskor::kDeadlySinCount> values{};
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) values[i] = parish.Meter(static_cast<DeadlySin>(i));
    return values;
}

// Answers the situation and checks that each meter moved by its row's delta
// scaled by the difficulty (rounded half to even), and the purse by the row's
// gold under "Bribe" or "Alms".
void AnswerAndCheck(TestSupport::Parish& parish, Vaskor::RandomSituation& situation, bool forgive) {
    std::shared_ptr<Vaskor::Sin> sin = situation.GetSin();
    ASSERT_TRUE(sin);
    const Vaskor::SinData& row = *sin->data;
    const float factor = BonusManager::difficulties[static_cast<int>(parish.game.bonuses->difficulty())];
    std::array<int, Vaskor::kDeadlySinCount> expected = Meters(parish);
    bool anyDelta = false;
    for (const auto& modifier : row.modifiers) {
        const int delta = forgive ? modifier.onForgive : modifier.onPunish;
        anyDelta = anyDelta || delta != 0;
        // Each modifier is rounded by itself before it is added, so two on one category are not
        // summed first. A scaled 2.5 becomes 2, and 3.5 becomes 4.
        expected[static_cast<int>(modifier.category->id)] +=
            static_cast<int>(std::nearbyintf(static_cast<float>(delta) * factor));
    }
    // With all deltas at zero the meter comparison would pass without testing anything.
    EXPECT_TRUE(anyDelta) << "the deed moves no meter: " << row.text;
    const int gold = parish.game.purse->goldCoins;
    // Unlike the meter deltas, gold is booked as the row gives it, without the difficulty factor.
    const int booked = forgive ? row.forgiveGoldMod : row.punishGoldMod;

    situation.OnPlayerDecision(forgive);

    EXPECT_EQ(Meters(parish), expected) << row.text;
    EXPECT_EQ(parish.game.purse->goldCoins, gold + booked) << row.text;
    if (booked != 0) {
        const auto& last = parish.game.purse->GetLastDayLog().back();
        EXPECT_EQ(last.description, "Confession of " + situation.person->GetFullName());
        EXPECT_EQ(last.delta, booked);
        // The sign of the forgive gold decides the category for both answers, so punishing a row
        // with positive forgive gold is also booked as "Bribe".
        EXPECT_EQ(last.category, row.forgiveGoldMod > 0 ? "Bribe" : "Alms");
    }
}

TEST(ParishTest, AVillagerConfessesAFittingDeedFromTheShippedTables) {
    TestSupport::LogCapture log;
    TestSupport::Parish parish;
    parish.NewGame();
    ASSERT_GE(parish.game.decks->decks.size(), 6u);
    ASSERT_GT(parish.game.decks->confessions->Count(), 1);

    auto first = parish.Deal();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->IsPlayable());
    EXPECT_TRUE(first->deed->IsCompatible(*first->person));
    AnswerAndCheck(parish, *first, true);

    parish.game.bonuses->SetDifficulty(BonusManager::Difficulty::Hard);
    auto second = parish.Deal();
    ASSERT_TRUE(second);
    ASSERT_TRUE(second->IsPlayable());
    EXPECT_NE(second->person, first->person);
    AnswerAndCheck(parish, *second, false);

    // Warnings are tolerated; only entries of type Error fail the test.
    for (const auto& entry : log.entries) {
        EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
    }
}

}  // namespace
