/*
 * Checks which people a sin's requirements let through. Most tests go the whole way: a requirement
 * cell is parsed into a SinData's constraints, and CheckConstraints is then asked about villagers
 * of a given profession and wealth. Deck and season constraints also depend on the state of the
 * game, so those tests build a Game and vary its decks or its clock. The empty alternative list
 * and the game without decks are checked on the constraint classes directly.
 */
#include "rules/SinConstraints.h"

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "rules/SinData.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

using Wealth = IPerson::Wealth;

struct Person {
    const char* profession;
    Wealth wealth;
};

// One requirement cell with people on both sides of it. Someone in neither list is not checked, so
// a new case should name the people nearest the limit.
struct ConstraintCase {
    const char* requirement;
    std::vector<Person> admitted;
    std::vector<Person> refused;
    const char* warning;  // expected warning, or null for none
};

class ProfessionRequirement : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(ProfessionRequirement, AdmitsExactlyTheListedPersons) {
    const ConstraintCase& c = GetParam();
    TestSupport::LogCapture log;
    Vaskor::SinData data;
    data.LoadProfessionConstraints(c.requirement);
    // However many alternatives a cell holds, they are gathered into a single constraint. Separate
    // ones would not work as alternatives, since a person would have to meet them all.
    EXPECT_LE(data.constraints.size(), 1u);
    for (const Person& p : c.admitted) {
        EXPECT_TRUE(data.CheckConstraints(*TestSupport::MakeVillager(p.profession, IPerson::Gender::Male, p.wealth)))
            << p.profession << " " << static_cast<int>(p.wealth);
    }
    for (const Person& p : c.refused) {
        EXPECT_FALSE(data.CheckConstraints(*TestSupport::MakeVillager(p.profession, IPerson::Gender::Male, p.wealth)))
            << p.profession << " " << static_cast<int>(p.wealth);
    }
    if (c.warning) {
        EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    } else {
        // A null warning is a check too: the cell must parse without logging a single one.
        EXPECT_EQ(log.Warnings(), 0u);
    }
}

// Used as the admitted list where a requirement must not restrict anyone: one profession at each
// wealth level, so a leftover wealth limit would show up.
const std::vector<Person> kEveryWealth = {{"Smith", Wealth::Beggar}, {"Smith", Wealth::Poor},
                                          {"Smith", Wealth::Commoner}, {"Smith", Wealth::Decent},
                                          {"Smith", Wealth::Wealthy}, {"Smith", Wealth::Royalty}};

// Wealth is compared as a number, counting from Beggar as 0 to Royalty as 5: "> 2" starts at
// Decent, "> 3" at Wealthy, and "< 1" leaves only Beggar. Professions must match exactly,
// including case and trailing spaces, and empty items between commas are skipped. The spaces
// around the operator are required. A cell whose only item is unreadable admits everyone, while
// "Baker,}x{" still admits bakers only. With "!Baker,{Wealth < 1}" a beggar baker fails the first
// item but passes by the second.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ProfessionRequirement,
    ::testing::Values(
        ConstraintCase{"", {{"Baker", Wealth::Poor}, {"Miller", Wealth::Royalty}}, {}, nullptr},
        ConstraintCase{"Baker,Smith", {{"Baker", Wealth::Poor}, {"Smith", Wealth::Decent}},
                       {{"Miller", Wealth::Poor}, {"baker", Wealth::Poor}, {"Baker ", Wealth::Poor}}, nullptr},
        ConstraintCase{",,Baker,", {{"Baker", Wealth::Poor}}, {{"", Wealth::Poor}}, nullptr},
        ConstraintCase{"!Miller", {{"Baker", Wealth::Poor}, {"Smith", Wealth::Royalty}}, {{"Miller", Wealth::Poor}},
                       nullptr},
        ConstraintCase{"{Wealth > 2}",
                       {{"Smith", Wealth::Decent}, {"Smith", Wealth::Wealthy}, {"Smith", Wealth::Royalty}},
                       {{"Smith", Wealth::Beggar}, {"Smith", Wealth::Poor}, {"Smith", Wealth::Commoner}}, nullptr},
        ConstraintCase{"{Wealth < 1}", {{"Smith", Wealth::Beggar}},
                       {{"Smith", Wealth::Poor}, {"Smith", Wealth::Commoner}, {"Smith", Wealth::Royalty}}, nullptr},
        ConstraintCase{"{Wealth >= 2}", kEveryWealth, {}, "[WealthSinConstraint] Invalid wealth operator: >="},
        ConstraintCase{"{Wealth>2}", kEveryWealth, {}, "[WealthSinConstraint] Invalid wealth constraint: Wealth>2"},
        ConstraintCase{"{Wealth > two}", kEveryWealth, {},
                       "[WealthSinConstraint] Invalid wealth constraint: Wealth > two"},
        // Alternatives: the person must meet one of them.
        ConstraintCase{"Baker,{Wealth > 3}", {{"Baker", Wealth::Beggar}, {"Smith", Wealth::Wealthy}},
                       {{"Smith", Wealth::Decent}}, nullptr},
        ConstraintCase{"!Baker,{Wealth < 1}", {{"Smith", Wealth::Poor}, {"Baker", Wealth::Beggar}},
                       {{"Baker", Wealth::Poor}}, nullptr},
        // Unreadable alternatives warn and add nothing.
        ConstraintCase{"{Wealth > 2", kEveryWealth, {}, "[SinData] Unparsed profession constraint line: {Wealth > 2"},
        ConstraintCase{"}Wealth > 2{", kEveryWealth, {},
                       "[SinData] Unparsed profession constraint line: }Wealth > 2{"},
        ConstraintCase{"Baker,}x{", {{"Baker", Wealth::Poor}}, {{"Smith", Wealth::Poor}},
                       "[SinData] Unparsed profession constraint line: }x{"},
        ConstraintCase{"{Holy}", kEveryWealth, {}, "[SinData] Unparsed profession constraint line: {Holy}"}));

// A deck constraint asks the content decks for the deck's demographics.
class DeckRequirement : public ::testing::Test {
protected:
    void SetUp() override {
        game.decks = std::make_unique<Vaskor::GameDecks>();
        auto farm = std::make_shared<Vaskor::GameDeckDefinition>("Farm");
        // The two professions sit in different wealth tiers, so the tests can tell whether the
        // deck's whole list is used or just one tier of it.
        farm->wealthTiers[Wealth::Poor] = {{"Farmer", 2, 1}};
        farm->wealthTiers[Wealth::Commoner] = {{"Miller", 1, 0}};
        game.decks->decks.push_back(farm);
    }

    bool Admits(const std::string& requirement, const std::string& profession) {
        // Neither call is handed the fixture's game, yet the answer depends on it: the decks set
        // up above must be in place when the check runs.
        Vaskor::SinData data;
        data.LoadProfessionConstraints(requirement);
        return data.CheckConstraints(*TestSupport::MakeVillager(profession));
    }

    Vaskor::Game game;
};

TEST_F(DeckRequirement, AdmitsTheProfessionsTheDeckLists) {
    EXPECT_TRUE(Admits("{Deck:Farm}", "Farmer"));
    // Both villagers have the same default wealth although the deck lists them in different tiers,
    // so the tier plays no part in the match.
    EXPECT_TRUE(Admits("{Deck:Farm}", "Miller"));
    EXPECT_FALSE(Admits("{Deck:Farm}", "Smith"));
    EXPECT_TRUE(Admits("Smith,{Deck:Farm}", "Smith"));
}

TEST_F(DeckRequirement, AnUnknownDeckListsNothingAndIsNotCreated) {
    EXPECT_FALSE(Admits("{Deck:Harbour}", "Farmer"));
    // Asking for a missing deck must not add an empty one to the content as a side effect; the
    // count stays at the one deck from SetUp.
    EXPECT_EQ(game.decks->decks.size(), 1u);
}

TEST(DeckRequirementWithoutDecks, AdmitsNobody) {
    Vaskor::Game game;
    // The game exists but its decks were never set, and the check has to answer false instead of
    // reading through them.
    EXPECT_FALSE(Vaskor::DeckSinConstraint("Farm").Check(*TestSupport::MakeVillager("Farmer")));
}

TEST(SeasonRequirement, MatchesTheClocksSeasonKind) {
    Vaskor::Game game;
    const auto farmer = TestSupport::MakeVillager("Farmer");
    const Vaskor::SeasonSinConstraint winter(Vaskor::GameTime::Season::Winter);
    EXPECT_FALSE(winter.Check(*farmer));  // no clock: no season

    game.time = std::make_unique<Vaskor::GameTime>();
    game.time->currentTry = GameHistory::Entry{};
    // The constraint reads the clock at each check and stores no result: the same object answers
    // no, yes and no as the clock appears and its season moves from 4 to 5.
    game.time->season = 4;  // global season 4 is a winter
    EXPECT_TRUE(winter.Check(*farmer));
    game.time->season = 5;
    EXPECT_FALSE(winter.Check(*farmer));
}

TEST(OrRequirement, EmptyListPasses) {
    // A plain any-of over an empty list would be false; here no alternatives means no restriction.
    EXPECT_TRUE(Vaskor::ORSinConstraint({}).Check(*TestSupport::MakeVillager("Farmer")));
}

}  // namespace
