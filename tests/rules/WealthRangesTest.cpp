/*
 * Checks the table that turns the strength of a sin into money for each wealth level. A modifier
 * is placed within the level's range as minimum + delta / 25 x (maximum - minimum). The income of
 * a confession is then the average of these amounts over the components that forgiving has.
 */
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/RandomSituation.h"
#include "rules/DeadlySins.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/WealthRanges.h"
#include "support/LogCapture.h"

namespace {

TEST(WealthRangesTest, ReadsRangesAndScalesModifiers) {
    TestSupport::LogCapture log;
    WealthRanges wealth(
        "WealthLevel,Minimum,Maximum\n"
        "0,0,1\n"
        "2,1,5\n"
        "2,2,12\n"
        "9,1,2\n");
    // Four rows leave two levels: level 2 appears twice and 9 is unknown, so it is logged and
    // skipped.
    ASSERT_EQ(wealth.ranges.size(), 2u);
    // A later row of a level replaces the earlier one.
    EXPECT_FLOAT_EQ(wealth.GetModifier(5, IPerson::Wealth::Commoner), 2 + 5.0f / 25 * 10);
    // A delta of 25 reaches the top of the range: 0 + 25/25 x 1 = 1.
    EXPECT_FLOAT_EQ(wealth.GetModifier(25, IPerson::Wealth::Beggar), 1);
    // A level without a row yields 0.
    EXPECT_FLOAT_EQ(wealth.GetModifier(25, IPerson::Wealth::Royalty), 0);
    EXPECT_TRUE(log.Contains("[WealthRanges] Unknown wealth level 9"));
}

TEST(WealthRangesTest, MissingOrBadTableStaysEmpty) {
    TestSupport::LogCapture log;
    EXPECT_TRUE(WealthRanges("").ranges.empty());
    EXPECT_TRUE(log.Contains("[WealthRanges] Cannot load wealth ranges."));
    // The row lacks its third column, so the table is rejected and no range is kept.
    EXPECT_TRUE(WealthRanges("WealthLevel,Minimum,Maximum\n0,1\n").ranges.empty());
    EXPECT_TRUE(log.Contains("Bad CSV format."));
}

TEST(WealthRangesTest, IncomeOfAConfessionAveragesItsForgiveComponents) {
    Vaskor::Game game;
    game.sins = std::make_unique<Vaskor::DeadlySins>();
    WealthRanges wealth("WealthLevel,Minimum,Maximum\n2,2,12\n");
    Vaskor::SinData row;
    // Each entry holds the category, the forgive delta and the punish delta. Envy has 0 for
    // forgiving, so it is not a component and does not lower the average.
    row.modifiers = {{game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast), 5, -1},
                     {game.sins->GetCategoryByType(Vaskor::DeadlySin::Lust), 10, 0},
                     {game.sins->GetCategoryByType(Vaskor::DeadlySin::Envy), 0, 3}};
    auto record = std::make_shared<PersonData>(0);
    record->wealth = IPerson::Wealth::Commoner;
    auto person = std::make_shared<RandomPerson>();
    person->InitializeData(record);
    Vaskor::RandomSituation situation;
    situation.Initialize(&game, person,
                         std::make_shared<Vaskor::Sin>(&game, std::make_shared<const Vaskor::SinData>(row)));
    // (2 + 5/25 x 10) + (2 + 10/25 x 10) = 4 + 6, over two components.
    EXPECT_EQ(wealth.GetIncomeFromConfession(situation), 5);
    // A situation without a person or a sin earns 0.
    EXPECT_EQ(wealth.GetIncomeFromConfession(Vaskor::RandomSituation()), 0);
}

}  // namespace
