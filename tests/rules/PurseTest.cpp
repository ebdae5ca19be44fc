/*
 * Checks the parish purse: its gold, the money log kept day by day, debt, subscriptions and
 * saving. Bookings change the gold and append a line to the log of the clock's current day, while
 * sound and flying coins go to a recording presentation. The purse also reacts to clock events: a
 * day end or season start counts debt and opens a new day, and the start of work or of a season
 * ticks subscriptions. Most tests drive the clock and then read gold and log.
 */
#include "rules/Purse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/MetersGame.h"

namespace {

using Vaskor::GameTime;
using Vaskor::RecurrentTransaction;
using Vaskor::Transaction;
using PeriodType = RecurrentTransaction::PeriodType;

// A night: the clock advances the day, the purse opens the new day.
void EndDay(TestSupport::MetersGame& parish) { parish.game.time->AdvanceDay(); }

TEST(Purse, NewGameHasFiveGoldAndOneBalanceLine) {
    TestSupport::MetersGame parish;
    const Vaskor::Purse& purse = *parish.game.purse;
    EXPECT_EQ(purse.goldCoins, 5);
    EXPECT_EQ(purse.chloroform, 0);
    ASSERT_EQ(purse.theMoneyLog().size(), 1u);
    ASSERT_EQ(purse.GetLastDayLog().size(), 1u);
    const Transaction& line = purse.GetLastDayLog()[0];
    EXPECT_EQ(line.description, "Start of day 1");
    // A start line carries the gold held when the day opens, not a change to it, so summing a
    // day's deltas gives its closing balance.
    EXPECT_EQ(line.delta, 5);
    EXPECT_EQ(line.category, "");
    EXPECT_TRUE(line.isStart);
}

TEST(Purse, TransactionsBookIntoTheDayAndAskForSoundAndCoins) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.AddTransaction("Confession of Oda Brenn", 3, "Alms", false);
    purse.AddTransaction("Family Upkeep", -2, "", true);
    purse.AddTransaction("Nothing at all", 0, "", false);

    // 5 + 3 - 2 + 0 = 6. The zero booking changes nothing but still gets a line, so the day holds
    // the start line and three bookings.
    EXPECT_EQ(purse.goldCoins, 6);
    const auto& day = purse.GetLastDayLog();
    ASSERT_EQ(day.size(), 4u);
    EXPECT_EQ(day[1].description, "Confession of Oda Brenn");
    EXPECT_EQ(day[1].category, "Alms");
    EXPECT_FALSE(day[1].isStart);
    EXPECT_EQ(day[3].delta, 0);
    // Hidden bookings sound as well. The flag is false only for the gain of 3; the payment and the
    // zero booking both give true.
    EXPECT_EQ(parish.presentation->sounds, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(parish.presentation->coins.size(), 1u);  // hidden and zero bookings fly no coins
    EXPECT_EQ(parish.presentation->coins[0].amount, 3);
    EXPECT_FALSE(parish.presentation->coins[0].paying);

    purse.AddTransaction("Bribe", -4, "Bribe", false);
    // Coins carry the size of the amount without its sign; the direction is in the paying flag.
    EXPECT_EQ(parish.presentation->coins.back().amount, 4);
    EXPECT_TRUE(parish.presentation->coins.back().paying);
}

TEST(Purse, DayLogGrowsWhenTheClockIsAhead) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    // Setting the day directly skips the clock's events, so the log still holds only day 1. The
    // booking has to open days 2, 3 and 4 itself, day n being at index n - 1.
    parish.game.time->day = 4;  // e.g. a save whose log stops before the clock's day
    purse.AddTransaction("Alms box", 2, "", true);

    ASSERT_EQ(purse.theMoneyLog().size(), 4u);
    EXPECT_EQ(purse.theMoneyLog()[2][0].description, "Start of day 3");
    EXPECT_TRUE(purse.theMoneyLog()[2][0].isStart);
    EXPECT_EQ(purse.theMoneyLog()[3].back().description, "Alms box");
    EXPECT_EQ(purse.consecutiveDebtDays(), 0);  // opening a day on demand is no day end
}

TEST(Purse, EveryNightOpensTheNextDay) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.AddTransaction("Sold candles", 4, "", true);
    EndDay(parish);
    EndDay(parish);
    ASSERT_EQ(purse.theMoneyLog().size(), 3u);
    EXPECT_EQ(purse.theMoneyLog()[1][0].description, "Start of day 2");
    // 5 at the start plus the 4 for candles is what day 2 opens with.
    EXPECT_EQ(purse.theMoneyLog()[1][0].delta, 9);
    EXPECT_EQ(purse.GetLastDayLog()[0].description, "Start of day 3");
}

// ---- Poverty ---------------------------------------------------------------

struct DebtCase {
    const char* name;
    // Written over the gold just before each night, so bookings play no part in the streak.
    std::vector<int> goldAtNight;  // gold at each day end
    int debtDaysBonus;             // the bonus value debtDays
    // Nights count from 1.
    int endedAtNight;              // 0: never
};

class PovertyStreak : public ::testing::TestWithParam<DebtCase> {};

// Each day end below zero adds one to the streak, and one at zero or above sets it back to 0. The
// game ends when the streak reaches debtDays. For -1, 0, -1, -1, -1 and a limit of 3, the streak
// runs 1, 0, 1, 2, 3 and ends the game on night 5.
TEST_P(PovertyStreak, EndsAfterEnoughDayEndsInARowInDebt) {
    TestSupport::MetersGame parish;
    const DebtCase& c = GetParam();
    parish.game.bonuses->debtDays = c.debtDaysBonus;
    int endedAt = 0;
    for (std::size_t night = 0; night < c.goldAtNight.size(); ++night) {
        parish.game.purse->goldCoins = c.goldAtNight[night];
        EndDay(parish);
        // Only the first ending is recorded, since the loop keeps on through the remaining nights.
        if (endedAt == 0 && parish.game.loop->endGameCount > 0) endedAt = static_cast<int>(night) + 1;
    }
    EXPECT_EQ(endedAt, c.endedAtNight);
    if (c.endedAtNight > 0) {
        EXPECT_EQ(parish.game.loop->lastEndingId, "Poverty");
        EXPECT_EQ(parish.game.loop->lastEndingCategory, nullptr);
        EXPECT_FALSE(parish.game.time->currentTry.has_value());
    }
}

// A limit of zero or less does not end the game while gold is not negative: with limit 0 and gold
// 0, 4, -1 it ends on night 3, the first in debt. The case names become test names, so they must
// be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, PovertyStreak,
    ::testing::Values(DebtCase{"ThirdNightInDebt", {-1, -1, -1}, 3, 3},
                      DebtCase{"BackToZeroResets", {-1, -1, 0, -1, -1}, 3, 0},
                      DebtCase{"StreakAfterReset", {-1, 0, -1, -1, -1}, 3, 5},
                      DebtCase{"NeverInDebt", {5, 0, 2, 1}, 3, 0},
                      DebtCase{"RewardAddsADay", {-3, -3, -3, -3}, 4, 4},
                      DebtCase{"ZeroLimitStillNeedsADebt", {0, 4, -1}, 0, 3},
                      DebtCase{"NegativeLimitStillNeedsADebt", {2, -5}, -2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Purse, SeasonStartCountsAsADayEnd) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.goldCoins = -2;
    EndDay(parish);
    EndDay(parish);
    // Two nights bring the streak to 2, and the season start is the third day end in debt.
    parish.game.time->Raise(GameTime::Event::OnSeasonWillStart);

    EXPECT_EQ(parish.game.loop->lastEndingId, "Poverty");
    ASSERT_EQ(purse.theMoneyLog().size(), 1u);
    EXPECT_EQ(purse.GetLastDayLog()[0].description, "Start of day 1");
    // The log starts over, but the debt is carried into it: the gold stays at -2.
    EXPECT_EQ(purse.GetLastDayLog()[0].delta, -2);
}

TEST(Purse, ResetWithCoinsRestoresTheStartingPurse) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.goldCoins = -7;
    purse.DeltaChloroform(2);
    purse.AddSubscription({"Tithe", -1, PeriodType::Days, 1, 0});
    purse.Reset(true);
    EXPECT_EQ(purse.goldCoins, 5);
    // Reset(true) brings the gold back to 5 and drops subscriptions and streak, but leaves the
    // chloroform alone.
    EXPECT_EQ(purse.chloroform, 2);
    EXPECT_TRUE(purse.subscriptions().empty());
    EXPECT_EQ(purse.theMoneyLog().size(), 1u);
    EXPECT_EQ(purse.consecutiveDebtDays(), 0);
}

// ---- Subscriptions ---------------------------------------------------------

TEST(PurseSubscriptions, EverySecondWorkingDayBooksHidden) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    // The fields are name, delta, type, period and accumulator.
    purse.AddSubscription({"Candle merchant", -1, PeriodType::Days, 2, 0});

    std::vector<int> goldAfterWork;
    for (int day = 1; day <= 5; ++day) {
        parish.game.time->Raise(GameTime::Event::StartWork);
        goldAfterWork.push_back(purse.goldCoins);
        EndDay(parish);
    }
    // Each start of work adds one to the accumulator. It reaches the period of 2 on days 2 and 4,
    // takes one coin and returns to 0.
    EXPECT_EQ(goldAfterWork, (std::vector<int>{5, 4, 4, 3, 3}));
    EXPECT_TRUE(parish.presentation->coins.empty());
    EXPECT_EQ(purse.theMoneyLog()[1].back().description, "Candle merchant");
    EXPECT_EQ(purse.theMoneyLog()[1].back().category, "");
}

TEST(PurseSubscriptions, SeasonSubscriptionsTickOnlyAtSeasonStart) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.AddSubscription({"Bishop's due", -2, PeriodType::Seasons, 1, 0});
    parish.game.time->Raise(GameTime::Event::StartWork);
    EXPECT_EQ(purse.goldCoins, 5);
    parish.game.time->Raise(GameTime::Event::OnSeasonWillStart);
    EXPECT_EQ(purse.goldCoins, 3);
    // The log must be restarted before the subscriptions tick; the other way round, the booking
    // would be wiped with the old season's lines.
    ASSERT_EQ(purse.GetLastDayLog().size(), 2u);  // the new season's first day holds the booking
    EXPECT_EQ(purse.GetLastDayLog()[1].description, "Bishop's due");
}

TEST(PurseSubscriptions, AnAccumulatorPastThePeriodBooksAtTheNextTick) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    // Each subscription is saved as a string that itself holds JSON text, hence the double
    // escaping.
    const auto saved = Engine::Json::ParseText(
        "{\"coins\":5,\"subscriptions\":[\"{\\\"name\\\":\\\"Rent\\\",\\\"delta\\\":-1,\\\"type\\\":0,"
        "\\\"period\\\":2,\\\"accumulator\\\":6}\"]}");
    purse.FromJSON(*saved.value);
    parish.game.time->Raise(GameTime::Event::StartWork);
    // The accumulator goes from 6 to 7, past the period of 2. That books once, not three times,
    // and the surplus is dropped instead of carried over.
    EXPECT_EQ(purse.goldCoins, 4);
    EXPECT_EQ(purse.subscriptions()[0].accumulator, 0);
}

TEST(PurseSubscriptions, PeriodsBelowOneAreRefused) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    TestSupport::LogCapture log;
    purse.AddSubscription({"Never", -1, PeriodType::Days, 0, 0});
    purse.AddSubscription({"Backwards", -1, PeriodType::Days, -3, 0});
    EXPECT_TRUE(purse.subscriptions().empty());
    EXPECT_TRUE(log.Contains("[Purse] Invalid subscription period: 0"));
    EXPECT_TRUE(log.Contains("[Purse] Invalid subscription period: -3"));
}

// ---- Save ------------------------------------------------------------------

TEST(PurseSave, RoundTripKeepsEveryLineInOrder) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    purse.AddTransaction("Confession Service", 1, "Confession Service", false);
    purse.goldCoins = -3;
    EndDay(parish);
    purse.AddTransaction("Confession of Ulf Marr", 2, "Bribe", false);
    purse.DeltaChloroform(1);
    purse.AddSubscription({"Gravedigger", -1, PeriodType::Seasons, 3, 1});
    const Engine::Json saved = purse.ToJSON();

    // The start line has no category, and an empty category is left out of the saved line.
    EXPECT_EQ(saved["moneyLog"][0][0].ToText(),
              "{\"description\":\"Start of day 1\",\"delta\":5,\"isStart\":true}");
    EXPECT_EQ(saved["subscriptions"][0].Text(),
              "{\"name\":\"Gravedigger\",\"delta\":-1,\"type\":1,\"period\":3,\"accumulator\":1}");
    EXPECT_EQ(saved["consecutiveDebtDays"].AsInt(), 1);

    TestSupport::MetersGame other;
    other.game.purse->FromJSON(saved);
    EXPECT_EQ(other.game.purse->ToJSON(), saved);
    // Gold is set to -3 before the night, which makes one debt day, and the bribe of 2 brings it
    // to -1.
    EXPECT_EQ(other.game.purse->goldCoins, -1);
    EXPECT_EQ(other.game.purse->theMoneyLog()[1][1].category, "Bribe");
}

TEST(PurseSave, BadSubscriptionsAndCountersWarn) {
    TestSupport::MetersGame parish;
    Vaskor::Purse& purse = *parish.game.purse;
    // Holds four bad values: text that is not JSON, a period of 0, an unknown type 5 and a
    // negative debt count. The first two lose their subscription, type 5 is read as Days, and the
    // count becomes 0.
    const auto saved = Engine::Json::ParseText(
        "{\"coins\":2,\"subscriptions\":[\"oops\",\"{\\\"name\\\":\\\"Zero\\\",\\\"period\\\":0}\","
        "\"{\\\"name\\\":\\\"Odd\\\",\\\"type\\\":5,\\\"period\\\":1}\"],\"consecutiveDebtDays\":-4}");
    TestSupport::LogCapture log;
    purse.FromJSON(*saved.value);

    ASSERT_EQ(purse.subscriptions().size(), 1u);
    EXPECT_EQ(purse.subscriptions()[0].name, "Odd");
    EXPECT_EQ(purse.subscriptions()[0].type, PeriodType::Days);
    EXPECT_EQ(purse.consecutiveDebtDays(), 0);
    EXPECT_TRUE(purse.theMoneyLog().empty());
    // The save has no money log, so there is no last day; the getter then gives an empty list, and
    // callers must not assume a start line.
    EXPECT_EQ(purse.GetLastDayLog().size(), 0u);
    EXPECT_EQ(log.Warnings(), 4u);

    purse.AddTransaction("Alms", 1, "Alms", false);  // the log opens the clock's day on demand
    EXPECT_EQ(purse.theMoneyLog().size(), 1u);
}

}  // namespace
