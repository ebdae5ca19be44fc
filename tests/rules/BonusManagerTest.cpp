/*
 * Checks how reward texts, difficulty, insight and saved JSON change the limits that a
 * BonusManager holds. The first part feeds a table of reward texts to AddBonus, one fresh parish
 * per row, then compares a flat snapshot of the limits and the captured log with the row. The
 * later tests call the manager directly and record its onBonusesChanged notices. The save tests
 * pass whole, partial and bad JSON to FromJSON and look at what falls back to a default.
 */
#include "rules/BonusManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/MetersGame.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::CategoryExtreme;
using Vaskor::DeadlySin;
using MemberID = Vaskor::Family::MemberID;

// ---- Reward texts ----------------------------------------------------------

// What a reward text changed, relative to the defaults.
struct Bonuses {
    // These are the values before any reward, so a row names only what its text changes:
    // {.prideMax = 110} leaves the other eight fields at their defaults. The field order matters,
    // because Read fills the struct by position.
    int prideMax = 100;
    int prideMin = 0;
    int envyMax = 100;
    int debtDays = 3;
    int killer = 70;
    int insubordination = 2;
    int hearts = 8;
    int spouseTolerance = 4;
    int spouseUpkeep = 0;  // filled with the table's cost by the test
};

// The name becomes the last part of the gtest name, so it must be unique in the table and hold
// only letters, digits or underscores.
struct BonusCase {
    const char* name;
    const char* text;
    Bonuses expected;
    const char* warning;  // "" for none
};

// Holds no state of its own: the test body builds a new parish for each row, so no row sees the
// bonuses of another.
class AddBonusGrammar : public ::testing::TestWithParam<BonusCase> {};

// Takes the values in the field order of Bonuses. Since the fields are all int, two swapped
// entries would still compile and the checks would then compare the wrong limits.
Bonuses Read(const BonusManager& bonuses) {
    return {bonuses.GetDeadlySinLimit(DeadlySin::Boast, CategoryExtreme::Sin),
            bonuses.GetDeadlySinLimit(DeadlySin::Boast, CategoryExtreme::Virtue),
            bonuses.GetDeadlySinLimit(DeadlySin::Envy, CategoryExtreme::Sin),
            bonuses.debtDays,
            bonuses.killerCategoryLimits,
            bonuses.insubordinationLimit,
            bonuses.heartsCelebrationCost,
            bonuses.familyTolerances.at(MemberID::Spouse),
            bonuses.familyUpkeeps.at(MemberID::Spouse)};
}

// A row gives the spouse's upkeep as a difference, because the cost comes from the family table.
// FamilyUpkeep(Spouse,3) therefore expects that cost plus 3, and a row that leaves upkeep alone
// expects the cost itself.
TEST_P(AddBonusGrammar, AppliesOrWarns) {
    TestSupport::MetersGame parish;
    const BonusCase& c = GetParam();
    const int spouseCost = parish.game.family->GetMember(MemberID::Spouse)->cost;
    Bonuses expected = c.expected;
    expected.spouseUpkeep += spouseCost;

    // Starts after the parish is built, so that only what AddBonus logs is counted.
    TestSupport::LogCapture log;
    parish.game.bonuses->AddBonus(c.text);
    const Bonuses got = Read(*parish.game.bonuses);

    // Every field is compared in every row, so a reward that also moves a limit it should leave
    // alone fails too.
    EXPECT_EQ(got.prideMax, expected.prideMax);
    EXPECT_EQ(got.prideMin, expected.prideMin);
    EXPECT_EQ(got.envyMax, expected.envyMax);
    EXPECT_EQ(got.debtDays, expected.debtDays);
    EXPECT_EQ(got.killer, expected.killer);
    EXPECT_EQ(got.insubordination, expected.insubordination);
    EXPECT_EQ(got.hearts, expected.hearts);
    EXPECT_EQ(got.spouseTolerance, expected.spouseTolerance);
    EXPECT_EQ(got.spouseUpkeep, expected.spouseUpkeep);
    if (std::string(c.warning).empty()) {
        EXPECT_EQ(log.entries.size(), 0u);
    } else {
        // Exactly one warning: a bad text must not be reported by its own reward and then again as
        // an unknown string. A row without a warning is stricter still and allows no log entry of
        // any level.
        EXPECT_EQ(log.Warnings(), 1u);
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    }
}

// A sin name adds to the maximum (Pride,10: 100 + 10 = 110), while a virtue name subtracts from
// the minimum (Humility,10: 0 - 10 = -10). Pride and Boast reach the same limit. Empty pieces are
// dropped, so "Envy,,5" reads as Envy and 5. Known names with bad arguments get a warning of their
// own; a text without one filled pair of brackets, such as "DebtDay()" or "DebtDay(1)(2)", is
// reported whole as unknown. "None" is a valid reward that changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, AddBonusGrammar,
    ::testing::Values(
        BonusCase{"None", "None", {}, ""},
        BonusCase{"SinNameWidensMax", "SinThreshold(Pride,10)", {.prideMax = 110}, ""},
        BonusCase{"NewSinName", "SinThreshold(Boast,3)", {.prideMax = 103}, ""},
        BonusCase{"VirtueNameWidensMin", "SinThreshold(Humility,10)", {.prideMin = -10}, ""},
        BonusCase{"NegativeNarrows", "SinThreshold(Envy,-5)", {.envyMax = 95}, ""},
        BonusCase{"EmptyPiecesDropped", "SinThreshold(Envy,,5)", {.envyMax = 105}, ""},
        BonusCase{"UnknownBalance", "SinThreshold(Vanity,10)", {},
                  "[BonusManager] SinThreshold bonus has bad params: Vanity,10"},
        BonusCase{"OneArgument", "SinThreshold(Pride)", {}, "[BonusManager] SinThreshold bonus has bad params: Pride"},
        BonusCase{"NotANumber", "SinThreshold(Pride,ten)", {},
                  "[BonusManager] SinThreshold bonus has bad params: Pride,ten"},
        BonusCase{"DebtDay", "DebtDay(2)", {.debtDays = 5}, ""},
        BonusCase{"DebtDayBadNumber", "DebtDay(two)", {}, "[BonusManager] DebtDay bonus has bad params: two"},
        BonusCase{"AssassinLimit", "AssassinLimit(-10)", {.killer = 60}, ""},
        BonusCase{"Insubordination", "Insubordination(1)", {.insubordination = 3}, ""},
        BonusCase{"HeartsCelebrationCost", "HeartsCelebrationCost(-1)", {.hearts = 7}, ""},
        BonusCase{"FamilyTolerance", "FamilyTolerance(Spouse,2)", {.spouseTolerance = 6}, ""},
        BonusCase{"FamilyUpkeep", "FamilyUpkeep(Spouse,3)", {.spouseUpkeep = 3}, ""},
        BonusCase{"FamilyToleranceOneArgument", "FamilyTolerance(Spouse)", {},
                  "[BonusManager] FamilyTolerance bonus has bad params: Spouse"},
        BonusCase{"FamilyUpkeepUnknownMember", "FamilyUpkeep(Uncle,3)", {},
                  "[BonusManager] FamilyUpkeep cannot find member: Uncle"},
        BonusCase{"FamilyToleranceUnknownMember", "FamilyTolerance(Cousin,1)", {},
                  "[BonusManager] FamilyTolerance cannot find member: Cousin"},
        BonusCase{"UnknownName", "Sainthood(1)", {}, "[BonusManager] AddBonus failed. Unknown string: Sainthood(1)"},
        BonusCase{"BareWord", "Sainthood", {}, "[BonusManager] AddBonus failed. Unknown string: Sainthood"},
        BonusCase{"EmptyArguments", "DebtDay()", {}, "[BonusManager] AddBonus failed. Unknown string: DebtDay()"},
        BonusCase{"TooManyPieces", "DebtDay(1)(2)", {}, "[BonusManager] AddBonus failed. Unknown string: DebtDay(1)(2)"},
        BonusCase{"Empty", "", {}, "[BonusManager] AddBonus failed. Unknown string: "}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Difficulty and insight ------------------------------------------------

TEST(BonusManager, DifficultyNamesAndFactors) {
    // Opened before the four exact names, which must log nothing. The lookup is case-sensitive:
    // "hard" is not Hard but falls back to Easy with a log line.
    TestSupport::LogCapture log;
    EXPECT_EQ(BonusManager::GetDifficultyByString("Easy"), BonusManager::Difficulty::Easy);
    EXPECT_EQ(BonusManager::GetDifficultyByString("Medium"), BonusManager::Difficulty::Medium);
    EXPECT_EQ(BonusManager::GetDifficultyByString("Hard"), BonusManager::Difficulty::Hard);
    EXPECT_EQ(BonusManager::GetDifficultyByString("VeryHard"), BonusManager::Difficulty::VeryHard);
    EXPECT_EQ(log.entries.size(), 0u);
    EXPECT_EQ(BonusManager::GetDifficultyByString("hard"), BonusManager::Difficulty::Easy);
    EXPECT_TRUE(log.Contains("[BonusManager] Incorrect difficulty string: hard"));

    BonusManager bonuses(nullptr);
    std::vector<BonusManager::Change> changes;
    // Declared after the vector that the callback writes to, so the handle is destroyed before the
    // vector is.
    auto subscription = bonuses.onBonusesChanged.Subscribe([&](BonusManager::Change c) { changes.push_back(c); });
    EXPECT_FLOAT_EQ(bonuses.GetDifficultyFactor(), 1.2f);
    bonuses.SetDifficulty(BonusManager::Difficulty::VeryHard);
    EXPECT_FLOAT_EQ(bonuses.GetDifficultyFactor(), 1.9f);
    EXPECT_EQ(changes, std::vector<BonusManager::Change>{BonusManager::Change::Difficulty});
}

// The size check expects a notice for each of the five calls, including those made once the level
// already stands at Values. A listener therefore can't take an Insight notice as proof that the
// level rose.
TEST(BonusManager, InsightAdvancesButNeverPastValues) {
    BonusManager bonuses(nullptr);
    std::vector<BonusManager::Change> changes;
    auto subscription = bonuses.onBonusesChanged.Subscribe([&](BonusManager::Change c) { changes.push_back(c); });
    for (int i = 0; i < 5; ++i) bonuses.AdvanceInsightLevel();
    EXPECT_EQ(bonuses.insight(), BonusManager::Insight::Values);
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes.back(), BonusManager::Change::Insight);
}

// Rewards and difficulty outlive a Reset. Debt days stay at 3 + 1 = 4, and Kindness, the virtue
// end of Envy, keeps its minimum at 0 - 4 = -4.
TEST(BonusManager, ResetClearsOnlyTheInsight) {
    TestSupport::MetersGame parish;
    BonusManager& bonuses = *parish.game.bonuses;
    bonuses.SetDifficulty(BonusManager::Difficulty::Hard);
    bonuses.SetInsightLevel(BonusManager::Insight::Direction);
    bonuses.AddBonus("DebtDay(1)");
    bonuses.AddBonus("SinThreshold(Kindness,4)");
    std::vector<BonusManager::Change> changes;
    // Subscribed only after the setup, so the list holds what Reset sends and nothing from the
    // setters or rewards above: a single All.
    auto subscription = bonuses.onBonusesChanged.Subscribe([&](BonusManager::Change c) { changes.push_back(c); });

    bonuses.Reset();

    EXPECT_EQ(bonuses.insight(), BonusManager::Insight::None);
    EXPECT_EQ(bonuses.difficulty(), BonusManager::Difficulty::Hard);
    EXPECT_EQ(bonuses.debtDays, 4);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Envy, CategoryExtreme::Virtue), -4);
    EXPECT_EQ(changes, std::vector<BonusManager::Change>{BonusManager::Change::All});
}

TEST(BonusManager, DefaultsTakeUpkeepsFromTheFamilyTable) {
    TestSupport::MetersGame parish;
    const BonusManager& bonuses = *parish.game.bonuses;
    // Casting the index to an id relies on the member ids running from 0 without gaps. Upkeep is
    // each member's own cost from the table, while the tolerance is 4 for all of them.
    for (int i = 0; i < Vaskor::Family::kMemberCount; ++i) {
        const auto id = static_cast<MemberID>(i);
        EXPECT_EQ(bonuses.familyUpkeeps.at(id), parish.game.family->GetMember(id)->cost);
        EXPECT_EQ(bonuses.familyTolerances.at(id), 4);
    }
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) {
        EXPECT_EQ(bonuses.GetDeadlySinLimit(static_cast<DeadlySin>(i), CategoryExtreme::Virtue), 0);
        EXPECT_EQ(bonuses.GetDeadlySinLimit(static_cast<DeadlySin>(i), CategoryExtreme::Sin), 100);
    }
}

// Asking for a sin that has no limit entry is answered with 0 and a log line, so a caller gets a
// usable number and no exception.
TEST(BonusManager, MissingLimitWarnsAndGivesZero) {
    TestSupport::LogCapture log;
    BonusManager bonuses(nullptr);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Invalid, CategoryExtreme::Sin), 0);
    EXPECT_TRUE(log.Contains("[BonusManager] Cannot find limit for Invalid and Sin"));
}

// ---- Save ------------------------------------------------------------------

TEST(BonusManagerSave, RoundTripKeepsEverything) {
    TestSupport::MetersGame parish;
    BonusManager& bonuses = *parish.game.bonuses;
    bonuses.SetDifficulty(BonusManager::Difficulty::Medium);
    bonuses.SetInsightLevel(BonusManager::Insight::Category);
    // Each reward moves a value off its default, so a saved value that FromJSON failed to read
    // back would show up when the two ToJSON results are compared.
    for (const char* reward : {"SinThreshold(Lust,7)", "SinThreshold(Patience,2)", "DebtDay(1)", "AssassinLimit(5)",
                               "Insubordination(2)", "HeartsCelebrationCost(3)", "FamilyTolerance(Infant,1)",
                               "FamilyUpkeep(SonInLaw,-1)"}) {
        bonuses.AddBonus(reward);
    }
    const Engine::Json saved = bonuses.ToJSON();
    // Each limit is stored as a string that itself holds JSON, placed by the number of its sin.
    // Entry 2 is Lust, whose maximum became 100 + 7 = 107; entry 0 had no reward and shows the
    // plain 0 to 100.
    EXPECT_EQ(saved["sinLimits"][0].Text(), "{\"sin\":0,\"minValue\":0,\"maxValue\":100}");
    EXPECT_EQ(saved["sinLimits"][2].Text(), "{\"sin\":2,\"minValue\":0,\"maxValue\":107}");
    EXPECT_EQ(saved["family"].Count(), 6u);

    // Built on the same game but given none of the rewards, so what it holds after the load beyond
    // the defaults came from the JSON.
    BonusManager restored(&parish.game);
    int notified = 0;
    // A load sends one All when it restores, not one notice per value, so listeners refresh once.
    auto subscription = restored.onBonusesChanged.Subscribe([&](BonusManager::Change c) {
        EXPECT_EQ(c, BonusManager::Change::All);
        ++notified;
    });
    restored.FromJSON(saved);
    EXPECT_EQ(restored.ToJSON(), saved);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(restored.GetDeadlySinLimit(DeadlySin::Anger, CategoryExtreme::Virtue), -2);
}

TEST(BonusManagerSave, MissingLimitsKeepTheDefaults) {
    TestSupport::MetersGame parish;
    BonusManager& bonuses = *parish.game.bonuses;
    // Only sins 3 and 5 have a record, and the one for 5 lacks its maximum. Sin 3 becomes -5 to
    // 120, sin 5 becomes -1 to 100, and the other five stay at 0 to 100, which keeps all seven
    // entries present.
    const auto parsed = Engine::Json::ParseText(
        "{\"difficulty\":2,\"insightLevel\":1,\"sinLimits\":[\"{\\\"sin\\\":3,\\\"minValue\\\":-5,\\\"maxValue\\\":120}\","
        "\"{\\\"sin\\\":5,\\\"minValue\\\":-1}\"],\"debtDays\":3}");
    ASSERT_TRUE(parsed) << parsed.error;
    bonuses.FromJSON(*parsed.value);

    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Anger, CategoryExtreme::Virtue), -5);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Anger, CategoryExtreme::Sin), 120);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Consumption, CategoryExtreme::Virtue), -1);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Consumption, CategoryExtreme::Sin), 100);
    EXPECT_EQ(bonuses.GetDeadlySinLimit(DeadlySin::Boast, CategoryExtreme::Sin), 100);
    EXPECT_EQ(bonuses.sinLimits.size(), 7u);

    // A fresh priest at 50 is not ended by the partial save.
    DeadlySinCategory* category = nullptr;
    // Had an absent maximum been read as 0, a meter standing at 50 would be past it. The empty
    // answer shows that no ending is due.
    EXPECT_EQ(parish.game.sins->EndGameAvailable(category), "");
}

TEST(BonusManagerSave, SectionWithoutLimitsOrFamilyKeepsDefaults) {
    TestSupport::MetersGame parish;
    BonusManager& bonuses = *parish.game.bonuses;
    // Raises the tolerance to 7 before the load. The check for 4 below then proves that a load
    // starts from the defaults and not from what the manager held.
    bonuses.AddBonus("FamilyTolerance(Spouse,3)");
    const auto parsed = Engine::Json::ParseText("{\"family\":[{\"id\":1,\"upkeep\":9}]}");
    TestSupport::LogCapture log;
    bonuses.FromJSON(*parsed.value);

    EXPECT_EQ(log.Warnings(), 0u);
    for (int i = 0; i < Vaskor::kDeadlySinCount; ++i) {
        EXPECT_EQ(bonuses.GetDeadlySinLimit(static_cast<DeadlySin>(i), CategoryExtreme::Sin), 100);
    }
    EXPECT_EQ(bonuses.familyUpkeeps.at(MemberID::Spouse), 9);
    EXPECT_EQ(bonuses.familyTolerances.at(MemberID::Spouse), 4);  // the entry has none: the default
    // A member without an entry in the saved list gets the cost from the family table, just as in
    // a new manager.
    EXPECT_EQ(bonuses.familyUpkeeps.at(MemberID::MotherInLaw),
              parish.game.family->GetMember(MemberID::MotherInLaw)->cost);
    EXPECT_EQ(bonuses.familyTolerances.at(MemberID::SonInLaw), 4);
}

TEST(BonusManagerSave, BadValuesWarnAndGiveNeutralOnes) {
    BonusManager bonuses(nullptr);
    // Holds six faults: difficulty 7, insight -1, a limit text that is no JSON record, a limit for
    // sin 9, and family ids 6 and -1, one on each side of the valid range.
    const auto parsed = Engine::Json::ParseText(
        "{\"difficulty\":7,\"insightLevel\":-1,\"sinLimits\":[\"not a record\",\"{\\\"sin\\\":9}\"],"
        "\"family\":[{\"id\":6,\"upkeep\":1},{\"id\":-1,\"tolerance\":1}]}");
    TestSupport::LogCapture log;
    bonuses.FromJSON(*parsed.value);

    EXPECT_EQ(bonuses.difficulty(), BonusManager::Difficulty::Easy);
    EXPECT_EQ(bonuses.insight(), BonusManager::Insight::None);
    // The two bad limit records neither add an entry nor remove one of the seven defaults.
    EXPECT_EQ(bonuses.sinLimits.size(), 7u);
    EXPECT_TRUE(log.Contains("[BonusManager] Invalid saved difficulty: 7"));
    EXPECT_TRUE(log.Contains("[BonusManager] Invalid saved insight level: -1"));
    EXPECT_TRUE(log.Contains("[BonusManager] Bad saved limit record: not a record"));
    EXPECT_TRUE(log.Contains("[BonusManager] Saved limit record for an unknown category"));
    EXPECT_TRUE(log.Contains("[BonusManager] Saved family entry for an unknown member: 6"));
    // One warning per fault, so a bad value doesn't stop the reading of those after it. The count
    // also covers family id -1, which has no text check of its own.
    EXPECT_EQ(log.Warnings(), 6u);
}

}  // namespace
