/*
 * Checks how a confession pool fills itself from its two sub-decks, tracks which cards were drawn,
 * and survives a save. Fill puts cards with known ids into the story and random decks, and
 * Replenish then builds the pool's own entries from them, so it has to run after Fill. Tests read
 * the result back through the ids, the occurrence counts and IsCompleted. Draws from the pool and
 * draws from the sub-decks are counted separately, and several tests rely on that.
 */
#include "rules/ConfessionPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/FakeCard.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::FakeId;
using Vaskor::ConfessionPool;

// Story cards have ids 100 and up, villagers 1 and up.
class Pool : public ::testing::Test {
protected:
    // Only the sub-decks are filled; the pool's entries stay empty until Replenish. Fill(4, 20)
    // gives ids 100 to 103 and 1 to 20. Keep villagers below 100, or StoryCardsInPool would count
    // the surplus as story cards.
    void Fill(int storyCards, int villagers) {
        for (int i = 0; i < storyCards; ++i) pool.story.Append(TestSupport::MakeFakeCard(100 + i));
        for (int i = 0; i < villagers; ++i) pool.random.Append(TestSupport::MakeFakeCard(1 + i));
    }

    // A set drops repeats, so a size smaller than Count() means a card was taken twice.
    std::set<int> PoolIds() const {
        std::set<int> ids;
        for (const auto& entry : pool.entries) ids.insert(FakeId(entry.card));
        return ids;
    }

    int StoryCardsInPool() const {
        const std::set<int> ids = PoolIds();
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id >= 100; }));
    }

    // Declared before the pool, so it is set up first and destroyed last, after the cards the pool
    // holds.
    TestSupport::FakeCardScope scope;
    ConfessionPool pool;
};

// The 4 story cards leave 15 - 4 = 11 places for villagers.
TEST_F(Pool, HoldsEveryStoryCardAndVillagersUpToItsSize) {
    Fill(4, 20);
    TestSupport::LogCapture log;
    pool.Replenish(15);
    EXPECT_EQ(pool.Count(), 15);
    EXPECT_EQ(PoolIds().size(), 15u);
    EXPECT_EQ(StoryCardsInPool(), 4);
    EXPECT_EQ(log.Warnings(), 0u);
    // Taking a card out of a sub-deck is not a draw from the pool, so every entry starts at zero.
    for (const auto& entry : pool.entries) EXPECT_EQ(entry.occurences, 0);
}

// 4 story cards and 6 villagers make 10, five short of the size asked for.
TEST_F(Pool, TooFewVillagersWarnAndLeaveItSmaller) {
    Fill(4, 6);
    TestSupport::LogCapture log;
    pool.Replenish(15);
    EXPECT_EQ(pool.Count(), 10);
    EXPECT_TRUE(log.Contains("[ConfessionPool] Not enough cards available in random to fill the pool."));
}

// The size limits villagers only: with 5 story cards and a size of 3, no villager is added and no
// story card is dropped.
TEST_F(Pool, StoryCardsBeyondTheSizeAllStay) {
    Fill(5, 10);
    pool.Replenish(3);
    EXPECT_EQ(pool.Count(), 5);
    EXPECT_EQ(StoryCardsInPool(), 5);
}

// The random deck remembers whom it has dealt. Of 20 villagers the first fill takes 11, and the
// second takes exactly the 9 left over, so the two sets share no id.
TEST_F(Pool, VillagersRotateFromSeasonToSeason) {
    Fill(0, 20);
    pool.Replenish(11);
    // Has to be copied before the next Replenish, which replaces the entries.
    const std::set<int> first = PoolIds();
    pool.Replenish(9);
    const std::set<int> second = PoolIds();
    EXPECT_EQ(first.size() + second.size(), 20u);
    for (int id : second) EXPECT_FALSE(first.contains(id)) << id;
}

TEST_F(Pool, IsCompletedWhenItsLastUndrawnCardIsDrawn) {
    Fill(2, 10);
    pool.Replenish(5);
    // Four of the five cards are drawn here, with the pool checked before each draw; the fifth
    // draw below completes it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pool.IsCompleted());
        pool.Draw(nullptr);
    }
    EXPECT_FALSE(pool.IsCompleted());
    pool.Draw(nullptr);
    EXPECT_TRUE(pool.IsCompleted());
    // Drawing on past the round keeps it completed.
    pool.Draw(nullptr);
    EXPECT_TRUE(pool.IsCompleted());
}

// Completion asks whether an undrawn card is left, not whether each was drawn exactly once.
TEST_F(Pool, CountsAboveOneStillComplete) {
    Fill(0, 3);
    pool.Replenish(3);
    pool.OverrideOccurences(2);
    EXPECT_TRUE(pool.IsCompleted());
    pool.OverrideOccurences(0);
    EXPECT_FALSE(pool.IsCompleted());
}

// Neither sub-deck has cards, so no entry can be undrawn and the pool counts as completed straight
// away.
TEST_F(Pool, AnEmptyPoolIsCompleted) {
    pool.Replenish(15);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(pool.IsCompleted());
}

TEST_F(Pool, AFreshlyRefilledPoolHasDrawnNone) {
    Fill(1, 20);
    pool.Replenish(15);
    int total = 0;
    int drawn = 0;
    // Both results come back through the reference arguments.
    pool.ComputeStats(total, drawn);
    EXPECT_EQ(total, 15);
    EXPECT_EQ(drawn, 0);
    pool.Draw(nullptr);
    pool.ComputeStats(total, drawn);
    EXPECT_EQ(drawn, 1);
}

// Size 3 takes the one story card and two villagers. Reset forgets those draws and fills the pool
// again to the same size.
TEST_F(Pool, ResetStartsTheSubDecksOver) {
    Fill(1, 4);
    pool.Replenish(3);
    pool.Reset();
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.random.maxOccurences, 1);  // the refill drew two villagers
    EXPECT_EQ(pool.story.maxOccurences, 1);
    int drawn = 0;
    // The sum tells a restart from a plain refill: if the first fill's two draws were still
    // counted, it would be 4.
    for (const auto& entry : pool.random.entries) drawn += entry.occurences;
    EXPECT_EQ(drawn, 2);
}

TEST_F(Pool, SaveRoundTrip) {
    Fill(2, 8);
    pool.Replenish(6);
    pool.Draw(nullptr);
    pool.Draw(nullptr);
    const Engine::Json json = pool.ToJSON();
    const auto& members = json.Members();
    std::vector<std::string> keys;
    for (const auto& member : members) keys.push_back(member.first);
    // Compares the order of the keys as well as their names, with the pool's own three after the
    // common deck fields.
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "minOccurences", "maxOccurences", "entries", "size", "random",
                                              "story"}));
    EXPECT_EQ(json["type"].Text(), "ConfessionPool");
    EXPECT_EQ(json["random"]["type"].Text(), "OccurenceDeck");

    ConfessionPool loaded;
    loaded.FromJSON(json);
    EXPECT_EQ(loaded.size, 6);
    EXPECT_EQ(loaded.random.Count(), 8);
    EXPECT_EQ(loaded.story.Count(), 2);
    // Comparing the whole record also covers the occurrence counts left by the two draws.
    EXPECT_EQ(loaded.ToJSON(), json);
}

// A missing size and a negative one both end at the default, and the negative one is logged. Zero
// is accepted as a real size.
TEST_F(Pool, ASaveWithoutAUsableSizeKeepsTheDefault) {
    TestSupport::LogCapture log;
    ConfessionPool loaded;
    loaded.FromJSON(*Engine::Json::ParseText(R"({"type":"ConfessionPool"})").value);
    EXPECT_EQ(loaded.size, ConfessionPool::kDefaultSize);
    loaded.FromJSON(*Engine::Json::ParseText(R"({"size":-3})").value);
    EXPECT_EQ(loaded.size, ConfessionPool::kDefaultSize);
    EXPECT_TRUE(log.Contains("[ConfessionPool] Invalid pool size -3; using 15."));
    loaded.FromJSON(*Engine::Json::ParseText(R"({"size":0})").value);
    EXPECT_EQ(loaded.size, 0);
}

}  // namespace
