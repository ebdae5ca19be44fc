/*
 * Checks how the dealer picks the next card for a person and keeps its counts. Each entry pairs a
 * card with the number of times it was dealt, and the dealer tracks a minimum and maximum beside
 * the list; tests either fill it through Append or set entries and bounds by hand to reach a given
 * state. Dealing combines compatibility with the person, the counts and a random draw weighted by
 * category. The remaining tests cover lookup, normalizing the counts, and saving and loading,
 * where cards that cannot be rebuilt are dropped.
 */
#include "rules/SinCardDealer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Random.h"
#include "foundation/WeightedRandomizer.h"
#include "rules/Sin.h"
#include "rules/SinGroup.h"
#include "rules/StoryPersonSin.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

using Vaskor::SinCardDealer;
using Vaskor::SinPtr;
using TestSupport::MakeVillager;

// The randomizer takes its source through a static call, so the pointer would outlive the fixture
// if the destructor did not reset it. The fixed seed makes the draws repeatable.
class Dealer : public ::testing::Test {
protected:
    Dealer() : random(11) { Imbrel::WeightedRandomizer<SinCardDealer::SinEntry*>::SetRandom(&random); }
    ~Dealer() override { Imbrel::WeightedRandomizer<SinCardDealer::SinEntry*>::SetRandom(nullptr); }

    // The row is also added to the parish's deck, so a saved card can be found again when it is
    // loaded.
    SinPtr MakeSin(const TestSupport::SinRow& row) {
        return std::make_shared<Vaskor::Sin>(&parish.game, parish.AddRow(row));
    }
    // A single-row group: it is weighted by its category like a sin, but
    // dealing it leaves the category draw counters alone.
    SinPtr MakeGroup(int id, const char* category) {
        const std::string groupId = "g" + std::to_string(id);
        parish.AddRow({.id = id, .category = category, .group = groupId});
        // back() is the group just added, provided the id is new to the deck: each id gives its
        // own group name.
        return std::make_shared<Vaskor::SinGroup>(&parish.game, parish.Deck("Hamlet").groupSins.back());
    }

    std::vector<int> Counts(const SinCardDealer& dealer) const {
        std::vector<int> counts;
        for (const auto& entry : dealer.sins) counts.push_back(entry.occurences);
        return counts;
    }

    Engine::Random random;
    TestSupport::SinGame parish;
    std::shared_ptr<RandomPerson> baker = MakeVillager("Baker");
};

TEST_F(Dealer, DealsEveryFreshCardOnceThenByCategoryWeight) {
    // Envy has been dealt, Pride and Lust not: weights 100, 100 and 5.
    Vaskor::Sin(&parish.game, parish.AddRow({.id = 99, .category = "Envy"})).OnWillUse(*baker);
    const SinPtr pride = MakeGroup(1, "Pride");
    const SinPtr lust = MakeGroup(2, "Lust");
    const SinPtr envy = MakeGroup(3, "Envy");
    SinCardDealer dealer(&parish.game);
    dealer.Append({pride, lust, envy});

    std::set<SinPtr> first;
    // Three deals must yield three different cards for the set to hold them all, whatever order
    // the draw picks.
    for (int i = 0; i < 3; ++i) first.insert(dealer.GetNextSin(*baker));
    EXPECT_EQ(first, (std::set<SinPtr>{pride, lust, envy}));
    EXPECT_EQ(Counts(dealer), (std::vector<int>{1, 1, 1}));
    // The minimum is still 0 although each card now stands at 1: the deal that uses up the last
    // fresh card does not raise it.
    EXPECT_EQ(dealer.minOccurences, 0);

    std::map<SinPtr, int> dealt;
    // 4100 is 20 times the weight total of 205, so the expected counts are whole: 20 * 5 = 100 for
    // Envy and 20 * 100 = 2000 for each of the others.
    const int deals = 4100;
    for (int i = 0; i < deals; ++i) ++dealt[dealer.GetNextSin(*baker)];
    // Expected shares 100/205, 100/205 and 5/205 (about 100 deals of Envy).
    EXPECT_NEAR(dealt[envy], deals * 5 / 205, 40);
    EXPECT_NEAR(dealt[pride], deals * 100 / 205, 150);
    EXPECT_NEAR(dealt[lust], deals * 100 / 205, 150);
}

TEST_F(Dealer, ACardAppendedLaterIsPreferredOverDealtOnes) {
    SinCardDealer dealer(&parish.game);
    dealer.Append({MakeSin({.id = 1}), MakeSin({.id = 2})});
    dealer.GetNextSin(*baker);
    dealer.GetNextSin(*baker);
    const SinPtr late = MakeSin({.id = 3});
    dealer.Append({late});
    EXPECT_EQ(dealer.sins.back().occurences, 0);
    EXPECT_EQ(dealer.GetNextSin(*baker), late);
}

TEST_F(Dealer, ACountBelowTheMinimumLowersItOnlyAfterThisDeal) {
    const SinPtr atMinimum = MakeSin({.id = 1});
    const SinPtr below = MakeSin({.id = 2});
    SinCardDealer dealer(&parish.game);
    // The state is set by hand so that one count lies below the tracked minimum. The first deal
    // still takes the card that equals the minimum of 2, and only then does the minimum drop to 1.
    // The second deal therefore finds the other card, and the counts go from 2 and 1 to 3 and 2.
    dealer.sins = {{atMinimum, 2}, {below, 1}};
    dealer.minOccurences = 2;
    dealer.maxOccurences = 2;

    EXPECT_EQ(dealer.GetNextSin(*baker), atMinimum);
    EXPECT_EQ(dealer.minOccurences, 1);
    EXPECT_EQ(dealer.GetNextSin(*baker), below);
    EXPECT_EQ(Counts(dealer), (std::vector<int>{3, 2}));
}

TEST_F(Dealer, IncompatibleCardsAreNeitherDealtNorCounted) {
    const SinPtr smiths = MakeSin({.id = 1, .profession = "Smith"});
    const SinPtr bakers = MakeSin({.id = 2, .profession = "Baker"});
    SinCardDealer dealer(&parish.game);
    // The smiths' card has the lowest count but does not suit a baker, so the bakers' card is
    // dealt and goes from 3 to 4. A miller suits neither: the result is null and no count moves.
    // The minimum stays at 0, held there by a card that was passed over.
    dealer.sins = {{smiths, 0}, {bakers, 3}};
    dealer.maxOccurences = 3;
    EXPECT_EQ(dealer.GetNextSin(*baker), bakers);
    EXPECT_EQ(dealer.GetNextSin(*MakeVillager("Miller")), nullptr);
    EXPECT_EQ(Counts(dealer), (std::vector<int>{0, 4}));
    EXPECT_EQ(dealer.minOccurences, 0);
}

TEST_F(Dealer, DealingASinCountsItsCategory) {
    SinCardDealer dealer(&parish.game);
    dealer.Append({MakeSin({.id = 1, .category = "Gluttony"})});
    dealer.GetNextSin(*baker);
    EXPECT_EQ(parish.game.sins->occurences()[static_cast<int>(Vaskor::DeadlySin::Consumption)], 1);
}

TEST_F(Dealer, AppendingADeckAddsItsSinsThenItsGroups) {
    // Grouped and single rows alternate, which shows that rows 1 and 3 end up as one card placed
    // after the single sins, which keep their row order.
    parish.AddRow({.id = 1, .group = "g"});
    parish.AddRow({.id = 2});
    parish.AddRow({.id = 3, .group = "g"});
    parish.AddRow({.id = 4});
    SinCardDealer dealer(&parish.game);
    dealer.Append(parish.Deck("Hamlet"));
    std::vector<std::string> ids;
    for (const auto& entry : dealer.sins) ids.push_back(entry.sin->GetID());
    EXPECT_EQ(ids, (std::vector<std::string>{"sin:2", "sin:4", "group:g"}));
}

TEST_F(Dealer, FindsCardsByRowAndDeck) {
    const SinPtr hamlet = MakeSin({.id = 7});
    const auto town = std::make_shared<Vaskor::Sin>(&parish.game, parish.AddRow({.id = 7}, "Town"));
    const SinPtr group = MakeGroup(8, "Pride");
    SinCardDealer dealer(&parish.game);
    dealer.Append({group, hamlet, town});
    // Without a deck the first match in the list wins, so row 7 gives the Hamlet card although
    // Town has a row 7 too. Row 8 exists only inside a group and is not found as a sin; a group is
    // matched by id and deck together.
    EXPECT_EQ(dealer.FindSin(7), hamlet);
    EXPECT_EQ(dealer.FindSin(7, "Town"), town);
    EXPECT_EQ(dealer.FindSin(8), nullptr);
    EXPECT_EQ(dealer.FindSinGroup("g8", "Hamlet"), group);
    EXPECT_EQ(dealer.FindSinGroup("g8", "Town"), nullptr);
}

TEST_F(Dealer, NormalizeOccurences) {
    SinCardDealer dealer(&parish.game);
    // The minimum of 2 is taken off each count and off both bounds: 2, 3, 5 become 0, 1, 3 and the
    // maximum goes from 5 to 3.
    dealer.sins = {{MakeSin({.id = 1}), 2}, {MakeSin({.id = 2}), 3}, {MakeSin({.id = 3}), 5}};
    dealer.minOccurences = 2;
    dealer.maxOccurences = 5;
    dealer.NormalizeOccurences();
    EXPECT_EQ(Counts(dealer), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(dealer.minOccurences, 0);
    EXPECT_EQ(dealer.maxOccurences, 3);
}

TEST_F(Dealer, SaveRoundTrip) {
    SinCardDealer dealer(&parish.game);
    dealer.Append({MakeSin({.id = 1}), MakeGroup(2, "Lust"), MakeSin({.id = 3})});
    dealer.sins[0].occurences = 4;
    dealer.sins[1].occurences = 2;
    // The bounds are saved as they stand and not worked out from the counts: the third entry is at
    // 0 while the minimum reads 1.
    dealer.minOccurences = 1;
    dealer.maxOccurences = 4;
    const Engine::Json json = dealer.ToJSON();
    EXPECT_EQ(json.ToText(),
              R"({"minOccurences":1,"maxOccurences":4,"entries":[)"
              R"({"sin":{"type":"sin","id":1,"deck":"Hamlet"},"occurences":4},)"
              R"({"sin":{"type":"sinGroup","id":"g2"},"occurences":2},)"
              R"({"sin":{"type":"sin","id":3,"deck":"Hamlet"},"occurences":0}]})");

    SinCardDealer loaded(&parish.game);
    loaded.FromJSON(json);
    loaded.FromJSON(json);  // loading again replaces, never appends
    EXPECT_EQ(loaded.ToJSON(), json);
    EXPECT_EQ(std::dynamic_pointer_cast<Vaskor::Sin>(loaded.sins[0].sin)->data,
              std::dynamic_pointer_cast<Vaskor::Sin>(dealer.sins[0].sin)->data);
}

TEST_F(Dealer, LostCardsAreDroppedAndTheRestLoads) {
    // Called for the row it adds; the returned card is not needed. Of the six saved entries only
    // the two that name this row can be rebuilt. They stay separate entries with their own counts,
    // 2 and 0, and the other four each leave one warning.
    MakeSin({.id = 1});
    const auto json = Engine::Json::ParseText(
        R"({"minOccurences":0,"maxOccurences":2,"entries":[)"
        R"({"sin":{"type":"sin","id":9,"deck":"Hamlet"},"occurences":1},)"
        R"({"sin":{"type":"sin","id":1,"deck":"Hamlet"},"occurences":2},)"
        R"({"sin":{"type":"sinGroup","id":"gone"},"occurences":1},)"
        R"({"sin":{"type":"sinStoryPerson","id":3,"deck":"Old Mags"},"occurences":1},)"
        R"({"sin":{"type":"person","id":"Hamlet:0"},"occurences":1},)"
        R"({"sin":{"type":"sin","id":1,"deck":"Hamlet"},"occurences":0}]})");
    TestSupport::LogCapture log;
    SinCardDealer loaded(&parish.game);
    loaded.FromJSON(*json.value);
    EXPECT_EQ(Counts(loaded), (std::vector<int>{2, 0}));
    EXPECT_EQ(loaded.maxOccurences, 2);
    int lost = 0;
    for (const auto& entry : log.entries) lost += entry.message.starts_with("[SinCardDealer] Sin card lost. Could not load: ");
    EXPECT_EQ(lost, 4);
    EXPECT_TRUE(log.Contains(R"({"type":"sin","id":9,"deck":"Hamlet"} (Cannot find sin with id 9.))"));
}

TEST_F(Dealer, ARebuildFunctionRebuildsTheCards) {
    const SinPtr kept = MakeSin({.id = 1});
    const auto json = Engine::Json::ParseText(
        R"({"entries":[{"sin":{"type":"sin","id":1},"occurences":3},{"sin":{"type":"sin","id":2},"occurences":1}]})");
    TestSupport::LogCapture log;
    SinCardDealer loaded(&parish.game);
    // The function replaces the usual lookup: the pointer it returns is stored as it is, and null
    // drops the entry with a warning of its own. The node has no bounds, and loading copes without
    // them.
    loaded.FromJSON(*json.value, [&](const Engine::Json& node) { return node["id"].AsInt() == 1 ? kept : nullptr; });
    ASSERT_EQ(loaded.sins.size(), 1u);
    EXPECT_EQ(loaded.sins[0].sin, kept);
    EXPECT_EQ(loaded.sins[0].occurences, 3);
    EXPECT_TRUE(log.Contains("[SinCardDealer] Sin card lost. Could not find id."));
}

}  // namespace
