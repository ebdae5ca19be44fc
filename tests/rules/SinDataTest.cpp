/*
 * Checks how one table row becomes a SinData. A row reader takes the cells, Explode splits the two
 * modifier cells into named numbers, and these are spread over per-category deltas, gold and stake
 * events; the profession and season cells turn into constraints. Errors are handled at different
 * levels: a bad modifier line or season is dropped with a warning, a bad category or gender drops
 * the row, and a missing column throws. CustomSinLoader reads a table with other columns into the
 * same structure.
 */
#include "rules/SinData.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/CSVReader.h"
#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

using Vaskor::CategoryExtreme;
using Vaskor::DeadlySin;
using Vaskor::SinData;
using Type = ScriptNodes::GameEventNode::Type;

// Deltas in category order: Boast, Avarice, Lust, Anger, Nonchalance, Consumption, Envy.
using Deltas = std::array<int, 7>;

// One pair of modifier cells and what they should turn into. An empty Deltas in a case means zero
// for all categories, because the array is value-initialized.
struct ModifierCase {
    const char* name;
    TestSupport::SinRow row;
    Deltas onForgive;
    Deltas onPunish;
    int forgiveGold;
    int punishGold;
    std::size_t forgiveStakes;
    std::size_t punishStakes;
    // Virtue is expected only if forgiving lowers the row's own category. Lust(-4) on a Lust row
    // is a virtue; Lust(0), a missing own category, or Wrath(-3) on a Lust row all leave Sin.
    CategoryExtreme extreme;
    bool warns;
};

class SinDataModifiers : public ::testing::TestWithParam<ModifierCase> {};

TEST_P(SinDataModifiers, ReadsDeltasGoldStakeAndExtreme) {
    const ModifierCase& c = GetParam();
    TestSupport::LogCapture log;
    // Declared before the row because the row's modifiers point to the category objects owned
    // here.
    Vaskor::DeadlySins sins;
    const Vaskor::SinDataPtr data = TestSupport::MakeSinRow(c.row, &sins);
    ASSERT_NE(data, nullptr);

    // A row read with categories has one modifier for each of them, in category order, including
    // those the cells do not name; their deltas are 0.
    ASSERT_EQ(data->modifiers.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(data->modifiers[i].category, sins.categories()[i].get());
        EXPECT_EQ(data->modifiers[i].onForgive, c.onForgive[i]) << "category " << i;
        EXPECT_EQ(data->modifiers[i].onPunish, c.onPunish[i]) << "category " << i;
    }
    EXPECT_EQ(data->forgiveGoldMod, c.forgiveGold);
    EXPECT_EQ(data->punishGoldMod, c.punishGold);
    EXPECT_EQ(data->forgiveInterrupts.size(), c.forgiveStakes);
    ASSERT_EQ(data->punishInterrupts.size(), c.punishStakes);
    for (const auto& gei : data->punishInterrupts) {
        EXPECT_EQ(gei.type, Type::BurnOnStake);
        EXPECT_EQ(gei.id, "burn_on_stake");
    }
    EXPECT_EQ(data->extreme, c.extreme);
    // Checked in both directions, so a case marked false also proves that its lines are accepted
    // silently, as with the unknown name Charity.
    EXPECT_EQ(log.Contains("[SinData] Unexpected line: "), c.warns);
}

// The cells use older names than the enum: Pride fills slot 0, Wrath 3, Sloth 4 and Gluttony 5. A
// later line replaces an earlier one and does not add to it: Wrath(2) then Wrath(-6) gives -6, and
// Gold(1) then Gold(4) gives 4, not 5. A faulty line costs only itself: after Pride(1.5), which is
// not rounded and leaves 0, and Gold(x), the line Avarice(2) still counts.
INSTANTIATE_TEST_SUITE_P(
    Grammar, SinDataModifiers,
    ::testing::Values(
        ModifierCase{"PrideGoldStake", {.category = "Pride", .forgive = "Pride(3)\nGold(2)", .punish = "Pride(-5)\nStake"},
                     {3, 0, 0, 0, 0, 0, 0}, {-5, 0, 0, 0, 0, 0, 0}, 2, 0, 0, 1, CategoryExtreme::Sin, false},
        ModifierCase{"LustVirtue", {.category = "Lust", .forgive = "Lust(-4)", .punish = "Lust(2)"},
                     {0, 0, -4, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 0}, 0, 0, 0, 0, CategoryExtreme::Virtue, false},
        ModifierCase{"LustZero", {.category = "Lust", .forgive = "Lust(0)"},
                     {}, {}, 0, 0, 0, 0, CategoryExtreme::Sin, false},
        ModifierCase{"OwnCategoryAbsent", {.category = "Lust", .forgive = "Wrath(-3)"},
                     {0, 0, 0, -3, 0, 0, 0}, {}, 0, 0, 0, 0, CategoryExtreme::Sin, false},
        ModifierCase{"EveryOldId",
                     {.category = "Envy",
                      .forgive = "Pride(1)\nAvarice(2)\nLust(3)\nWrath(4)\nSloth(5)\nGluttony(6)\nEnvy(7)"},
                     {1, 2, 3, 4, 5, 6, 7}, {}, 0, 0, 0, 0, CategoryExtreme::Sin, false},
        ModifierCase{"LaterLineReplaces", {.category = "Wrath", .forgive = "Wrath(2)\nWrath(-6)\nGold(1)\nGold(4)"},
                     {0, 0, 0, -6, 0, 0, 0}, {}, 4, 0, 0, 0, CategoryExtreme::Virtue, false},
        ModifierCase{"EmptyLinesAndUnknownNames", {.category = "Sloth", .forgive = "\n\nCharity(9)\n\nSloth(2)\n"},
                     {0, 0, 0, 0, 2, 0, 0}, {}, 0, 0, 0, 0, CategoryExtreme::Sin, false},
        ModifierCase{"StakeOnForgive", {.category = "Pride", .forgive = "Stake", .punish = "Gold(-3)"},
                     {}, {}, 0, -3, 1, 0, CategoryExtreme::Sin, false},
        ModifierCase{"NonIntegerWarns", {.category = "Pride", .forgive = "Pride(1.5)\nGold(x)\nAvarice(2)"},
                     {0, 2, 0, 0, 0, 0, 0}, {}, 0, 0, 0, 0, CategoryExtreme::Sin, true},
        ModifierCase{"MalformedLinesWarn", {.category = "Pride", .forgive = "Gold\nPride(1)(2)\n()\nPride(-1)"},
                     {-1, 0, 0, 0, 0, 0, 0}, {}, 0, 0, 0, 0, CategoryExtreme::Virtue, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SinDataExplode, ParsesNamesNumbersAndStake) {
    TestSupport::LogCapture log;
    // A bare Stake counts as 1 and the empty line is skipped. The unknown name Odd is kept without
    // a warning, so leaving out names that mean nothing is up to whoever reads the map.
    const auto values = SinData::Explode("Pride(3)\nGold(-2)\n\nStake\nOdd(7)");
    EXPECT_EQ(values, (std::map<std::string, int>{{"Gold", -2}, {"Odd", 7}, {"Pride", 3}, {"Stake", 1}}));
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST(SinDataExplode, WithoutCategoriesTheRowKeepsGoldButHasNoDeltas) {
    const Vaskor::SinDataPtr data =
        TestSupport::MakeSinRow({.category = "Lust", .forgive = "Lust(-4)\nGold(3)"}, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->modifiers.empty());
    EXPECT_EQ(data->forgiveGoldMod, 3);
    // With categories the same Lust(-4) would make this a virtue. The extreme is derived from the
    // category deltas, so without them it keeps the value Sin.
    EXPECT_EQ(data->extreme, CategoryExtreme::Sin);
}

TEST(SinDataFromCSV, ReadsTheTextCells) {
    Vaskor::DeadlySins sins;
    const Imbrel::CSVReader table(
        "ID,Sin,Whisper,Group,Forgive,Punish,Category,Gender Requirement,Profession Requirement,"
        "Season Requirement,Forgive Sin Modifiers,Punish Sin Modifiers\n"
        "12,I weighed the bread with my thumb.,$name$ weighs heavy.,7,Go and weigh fairly.,"
        "Bread for the poor a week.,Avarice,Female,Baker,Winter,Avarice(2),Avarice(-1)\n");
    const auto data = SinData::FromCSV(table.data()[0], &sins);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->id, 12);
    // The table has no deck column, and the reader leaves the deck empty instead of failing.
    EXPECT_EQ(data->deck, "");
    EXPECT_EQ(data->text, "I weighed the bread with my thumb.");
    EXPECT_EQ(data->whisper, "$name$ weighs heavy.");
    EXPECT_EQ(data->group, "7");  // a numeric group id stays a group id
    EXPECT_EQ(data->forgiveMessage, "Go and weigh fairly.");
    EXPECT_EQ(data->punishMessage, "Bread for the poor a week.");
    EXPECT_EQ(data->deadlySin, DeadlySin::Avarice);
    EXPECT_EQ(data->genderRequirement, IPerson::Gender::Female);
    EXPECT_EQ(data->seasonRequirement, Vaskor::GameTime::Season::Winter);
    // The profession constraint, then the season constraint.
    EXPECT_EQ(data->constraints.size(), 2u);
}

TEST(SinDataFromCSV, TableWithoutIdColumnGivesMinusOne) {
    const Imbrel::CSVReader table(
        "Sin,Whisper,Group,Forgive,Punish,Category,Gender Requirement,Profession Requirement,"
        "Season Requirement,Forgive Sin Modifiers,Punish Sin Modifiers\n"
        "A deed,,,,,Envy,Male,,Any,,\n");
    const auto data = SinData::FromCSV(table.data()[0], nullptr);
    ASSERT_TRUE(data.has_value());
    // A missing ID column is tolerated and marked with -1, unlike the columns in the next test.
    // The blank profession and the season Any add no constraints.
    EXPECT_EQ(data->id, -1);
    EXPECT_TRUE(data->constraints.empty());
}

TEST(SinDataFromCSV, TableWithoutASinColumnThrows) {
    const Imbrel::CSVReader table("ID,Sin,Category\n1,A deed,Envy\n");
    // Columns such as Whisper are absent here. That is a fault of the whole table, so it throws
    // instead of skipping one row with a warning.
    EXPECT_THROW(SinData::FromCSV(table.data()[0], nullptr), Imbrel::CSVMissingColumn);
}

// A bad row is skipped with a warning; the rest of the table loads.
TEST(SinDataFromCSV, UnreadableRowsAreSkippedOneByOne) {
    struct Case {
        TestSupport::SinRow bad;
        const char* warning;
    };
    // A blank gender is an error and does not stand for Neutral, and names are case-sensitive, so
    // "male" is refused as well.
    const Case cases[] = {
        {{.id = 2, .category = "Vanity"}, "[SinData] Invalid category \"Vanity\" in sin row 2; row skipped."},
        {{.id = 2, .category = ""}, "[SinData] Invalid category \"\" in sin row 2; row skipped."},
        {{.id = 2, .gender = ""}, "[SinData] Unexpected type of gender:  in sin row 2; row skipped."},
        {{.id = 2, .gender = "male"}, "[SinData] Unexpected type of gender: male in sin row 2; row skipped."},
    };
    Vaskor::DeadlySins sins;
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        // The bad row sits between two good ones, which shows that reading goes on after it and
        // that no half-filled row is left in the result.
        const auto rows = TestSupport::ReadSins(TestSupport::SinTable({{.id = 1}, c.bad, {.id = 3}}), &sins);
        ASSERT_EQ(rows.size(), 2u) << c.warning;
        EXPECT_EQ(rows[0]->id, 1);
        EXPECT_EQ(rows[1]->id, 3);
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    }
}

TEST(SinDataFromCSV, GenderNames) {
    EXPECT_EQ(SinData::GenderFromString("Male"), IPerson::Gender::Male);
    EXPECT_EQ(SinData::GenderFromString("Female"), IPerson::Gender::Female);
    EXPECT_EQ(SinData::GenderFromString("Neutral"), IPerson::Gender::Neutral);
    // Any is a valid season but not a gender; a row open to everyone has to say Neutral.
    EXPECT_THROW(SinData::GenderFromString("Any"), std::runtime_error);
}

TEST(SinDataFromCSV, SeasonCell) {
    struct Case {
        const char* cell;
        Vaskor::GameTime::Season season;
        std::size_t constraints;
        bool warns;
    };
    // The table's word is Fall; Autumn is the enum's name and is refused. Unlike a bad gender, an
    // unreadable season keeps the row: it warns, leaves Any and adds no constraint, so the sin can
    // turn up all year.
    const Case cases[] = {
        {"Any", Vaskor::GameTime::Season::Any, 0, false},
        {"", Vaskor::GameTime::Season::Any, 0, true},
        {"Fall", Vaskor::GameTime::Season::Autumn, 1, false},
        {"Autumn", Vaskor::GameTime::Season::Any, 0, true},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const Vaskor::SinDataPtr data = TestSupport::MakeSinRow({.season = c.cell}, nullptr);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->seasonRequirement, c.season) << c.cell;
        EXPECT_EQ(data->constraints.size(), c.constraints) << c.cell;
        EXPECT_EQ(log.Contains("[SeasonSinConstraint] Invalid season constraint: " + std::string(c.cell)), c.warns)
            << c.cell;
    }
}

TEST(CustomSinLoaderTest, ReadsAStoryCharactersRow) {
    Vaskor::DeadlySins sins;
    // There are no Group, Gender Requirement or Profession Requirement columns here, so the loader
    // fills those in itself: an empty group, Neutral, and no profession constraint.
    const Imbrel::CSVReader table(
        "ID,Deck Requirement,Sin,Whisper,Forgive,Punish,Category,Season Requirement,Forgive Sin Modifiers,"
        "Punish Sin Modifiers\n"
        "4,Farm,I kissed the miller's wife.,Whispers.,Peace.,Penance.,Lust,Summer,\"Lust(-4)\nGold(1)\",Stake\n"
        "5,Farm,I shouted.,,,,Shouting,Any,,\n");
    TestSupport::LogCapture log;
    const auto data = CustomSinLoader::Load(table.data()[0], &sins);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->id, 4);
    EXPECT_EQ(data->deck, "Farm");
    EXPECT_EQ(data->text, "I kissed the miller's wife.");
    EXPECT_EQ(data->group, "");
    EXPECT_EQ(data->genderRequirement, IPerson::Gender::Neutral);
    EXPECT_EQ(data->deadlySin, DeadlySin::Lust);
    EXPECT_EQ(data->extreme, CategoryExtreme::Virtue);
    // Index 2 is Lust in category order.
    EXPECT_EQ(data->modifiers[2].onForgive, -4);
    EXPECT_EQ(data->forgiveGoldMod, 1);
    EXPECT_EQ(data->punishInterrupts.size(), 1u);
    // The Farm cell is only stored as the deck. It does not become a deck constraint, or there
    // would be two.
    EXPECT_EQ(data->constraints.size(), 1u);  // the season

    // Row 5 fails on its category just as in the ordinary reader, with the same warning text, and
    // yields an empty optional.
    EXPECT_FALSE(CustomSinLoader::Load(table.data()[1], &sins).has_value());
    EXPECT_TRUE(log.Contains("[SinData] Invalid category \"Shouting\" in sin row 5; row skipped."));
}

}  // namespace
