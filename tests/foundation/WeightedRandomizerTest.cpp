/*
 * Tests weighted random drawing from an ordered list of item and weight pairs, together with
 * lookups, edits and sorting on that list. The fixture plugs a seeded generator into the
 * randomizer's static slot, so the draws repeat from run to run. Some tests create a twin
 * generator with the same seed and compare the next number of both, which shows that an operation
 * took nothing from the stream. Items are matched by pointer, not by their fields.
 */
#include "foundation/WeightedRandomizer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {

struct Item {
    std::string name;
};
using ItemPtr = std::shared_ptr<Item>;
using Randomizer = Imbrel::WeightedRandomizer<ItemPtr>;

// Other item types have random sources of their own.
struct Other {};
using OtherRandomizer = Imbrel::WeightedRandomizer<std::shared_ptr<Other>>;

class WeightedRandomizerTest : public testing::Test {
protected:
    WeightedRandomizerTest() { Randomizer::SetRandom(&random_); }
    // The slot is static, so without this it would go on pointing at random_ after the fixture is
    // destroyed.
    ~WeightedRandomizerTest() override { Randomizer::SetRandom(nullptr); }

    // A randomizer over a fresh map holding the items in order.
    Randomizer Over(std::initializer_list<std::pair<ItemPtr, int>> entries) {
        return Randomizer(std::make_shared<Randomizer::Entries>(entries));
    }

    // How often each item is drawn in `draws` draws.
    static std::map<ItemPtr, int> Tally(const Randomizer& randomizer, int draws) {
        std::map<ItemPtr, int> counts;
        // The index operator starts a new item at 0, so an item that is never drawn has no entry
        // at all. Comparing whole maps therefore also proves which items stayed out.
        for (int i = 0; i < draws; ++i) ++counts[randomizer.TakeOne()];
        return counts;
    }

    // The twins in the tests repeat this seed as a literal, so a change here must be made there
    // too.
    Engine::Random random_{12345};
    ItemPtr a_ = std::make_shared<Item>(Item{"A"});
    ItemPtr b_ = std::make_shared<Item>(Item{"B"});
    ItemPtr c_ = std::make_shared<Item>(Item{"C"});
};

TEST_F(WeightedRandomizerTest, ZeroWeightsAreNeverDrawnBesideAPositiveOne) {
    const auto counts = Tally(Over({{a_, 0}, {b_, 0}, {c_, 5}}), 1000);
    EXPECT_EQ(counts, (std::map<ItemPtr, int>{{c_, 1000}}));
}

TEST_F(WeightedRandomizerTest, DrawsInProportionToTheWeights) {
    const auto counts = Tally(Over({{a_, 1}, {b_, 3}}), 40000);
    // Weight 1 of 4 should give about 10000 of the 40000 draws, and the tolerance allows 600
    // either way. That is roughly seven standard deviations, far beyond ordinary scatter.
    EXPECT_NEAR(counts.at(a_) / 40000.0, 0.25, 0.015);
    // The two counts must add up to every draw, so nothing else, such as a null item, was
    // returned.
    EXPECT_EQ(counts.at(a_) + counts.at(b_), 40000);
}

TEST_F(WeightedRandomizerTest, WeightsNearTheIntLimitAreSummedWithoutOverflow) {
    const int huge = std::numeric_limits<int>::max();
    // The weights add up to 6442450940, which exceeds even an unsigned 32-bit integer, so the sum
    // needs a wider type.
    const auto counts = Tally(Over({{a_, huge}, {b_, huge}, {c_, huge - 1}}), 3000);
    for (const ItemPtr& item : {a_, b_, c_}) EXPECT_NEAR(counts.at(item) / 3000.0, 1.0 / 3, 0.05) << item->name;
}

TEST_F(WeightedRandomizerTest, AllZeroDrawsTheLastAfterSortingWithoutRandomness) {
    const Randomizer randomizer = Over({{a_, 0}, {b_, 0}, {c_, 0}});
    // With equal weights the order is up to Sort, so the expected item is taken from its result
    // instead of being named here.
    const ItemPtr expected = Randomizer::Sort(randomizer.Data()).back().first;
    Engine::Random twin{12345};
    EXPECT_EQ(randomizer.TakeOne(), expected);
    // The twin has not been used yet. If TakeOne had drawn a number, random_ would be one step
    // ahead and the two values would almost certainly differ.
    EXPECT_EQ(random_.Range(0, 1000000), twin.Range(0, 1000000));
}

TEST_F(WeightedRandomizerTest, NegativeWeightCountsAsZeroWithAWarning) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Tally(Over({{a_, -5}, {b_, 2}}), 200), (std::map<ItemPtr, int>{{b_, 200}}));
    EXPECT_TRUE(log.Contains("[WeightedRandomizer] Negative weight -5 counts as 0."));
    // Alone in the map, the negative item falls under the all-zero rule, so it is still returned
    // rather than null.
    EXPECT_EQ(Over({{a_, -5}}).TakeOne(), a_);
}

TEST_F(WeightedRandomizerTest, EmptyMapDrawsNoneWithAWarning) {
    TestSupport::LogCapture log;
    EXPECT_EQ(Randomizer().TakeOne(), nullptr);
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(log.Contains("[WeightedRandomizer] Cannot draw from an empty map."));
}

TEST_F(WeightedRandomizerTest, ConditionalDrawOnlyDrawsPassingItems) {
    const Randomizer randomizer = Over({{a_, 100}, {b_, 1}, {c_, 100}});
    const auto counts = [&] {
        std::map<ItemPtr, int> tally;
        // With a_ filtered out, the remaining weights are 1 and 100, so b_ is expected about 3
        // times in 300 and c_ about 297 times.
        for (int i = 0; i < 300; ++i) ++tally[randomizer.TakeOne([&](const ItemPtr& item) { return item != a_; })];
        return tally;
    }();
    EXPECT_EQ(counts.count(a_), 0u);
    EXPECT_GT(counts.at(c_), counts.at(b_));
}

TEST_F(WeightedRandomizerTest, ConditionalDrawWithNoPassingItemGivesNoneWithoutRandomness) {
    TestSupport::LogCapture log;
    Engine::Random twin{12345};
    const Randomizer randomizer = Over({{a_, 1}, {b_, 3}});
    EXPECT_EQ(randomizer.TakeOne([](const ItemPtr&) { return false; }), nullptr);
    EXPECT_EQ(random_.Range(0, 1000000), twin.Range(0, 1000000));
    // Having no passing item is a normal outcome and stays silent, unlike drawing from an empty
    // map.
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(WeightedRandomizerTest, DrawsFromOneStreamPerItemType) {
    Engine::Random twin{12345};
    OtherRandomizer other;
    other.Set(std::make_shared<Other>(), 5, true);
    other.TakeOne();
    // The other type's draw must leave this fixture's generator untouched, so it still agrees with
    // the unused twin.
    EXPECT_EQ(random_.Range(0, 1000000), twin.Range(0, 1000000));
}

TEST_F(WeightedRandomizerTest, SetOverwritesOnlyWhenAskedAndKeepsMapOrder) {
    Randomizer randomizer = Over({{a_, 3}, {b_, 1}});
    randomizer.Set(a_, 7, false);
    EXPECT_EQ(randomizer.GetWeight(a_), 3);
    randomizer.Set(a_, 7, true);
    EXPECT_EQ(randomizer.GetWeight(a_), 7);
    // The false flag only protects an existing weight. An item that is missing is still added, at
    // the end of the list.
    randomizer.Set(c_, 2, false);
    EXPECT_EQ(randomizer.Data(), (Randomizer::Entries{{a_, 7}, {b_, 1}, {c_, 2}}));
    EXPECT_EQ(randomizer.GetWeight(std::make_shared<Item>(Item{"A"})), -1);  // identity, not equal fields
}

TEST_F(WeightedRandomizerTest, ConditionLookupsFindTheFirstInMapOrder) {
    const Randomizer randomizer = Over({{a_, 3}, {b_, 1}, {c_, 2}});
    const auto notA = [](const ItemPtr& item) { return item->name != "A"; };
    EXPECT_EQ(randomizer.Get(notA), b_);
    EXPECT_EQ(randomizer.GetWeight(notA), 1);
    EXPECT_EQ(randomizer.Get([](const ItemPtr&) { return false; }), nullptr);
    // A weight of -1 means not found, which keeps it distinct from an item whose weight is 0.
    EXPECT_EQ(randomizer.GetWeight([](const ItemPtr&) { return false; }), -1);
}

TEST_F(WeightedRandomizerTest, Remove) {
    Randomizer randomizer = Over({{a_, 1}, {b_, 2}, {c_, 3}});
    EXPECT_FALSE(randomizer.Remove(ItemPtr()));
    EXPECT_FALSE(randomizer.Remove(std::make_shared<Item>(Item{"A"})));
    EXPECT_TRUE(randomizer.Remove(b_));
    EXPECT_FALSE(randomizer.Remove(b_));
    EXPECT_EQ(randomizer.Data(), (Randomizer::Entries{{a_, 1}, {c_, 3}}));
    randomizer.Set(b_, 2, true);
    // The list is now a_, c_, b_, and the condition removes every match, not just the first.
    randomizer.Remove([&](const ItemPtr& item) { return item != b_; });
    EXPECT_EQ(randomizer.Data(), (Randomizer::Entries{{b_, 2}}));
}

TEST_F(WeightedRandomizerTest, TheMapIsSharedNotCopied) {
    const auto weights = std::make_shared<Randomizer::Entries>();
    Randomizer randomizer = Randomizer::From(weights);
    randomizer.Set(a_, 4, true);
    ASSERT_EQ(weights->size(), 1u);
    EXPECT_EQ(weights->front().second, 4);
    // An entry added through the caller's own pointer is visible to the randomizer at once.
    weights->emplace_back(b_, 9);
    EXPECT_EQ(randomizer.GetWeight(b_), 9);
    Randomizer::Entries copy = randomizer.Data();
    // Data() is stored by value here, so clearing the copy leaves the shared list at two entries.
    copy.clear();
    EXPECT_EQ(weights->size(), 2u);
}

TEST_F(WeightedRandomizerTest, SortAndMap) {
    const Randomizer randomizer = Over({{a_, 3}, {b_, 1}, {c_, 2}});
    EXPECT_EQ(Randomizer::Sort(randomizer.Data()), (Randomizer::Entries{{b_, 1}, {c_, 2}, {a_, 3}}));
    std::string visited;
    randomizer.Map([&](const ItemPtr& item, int weight) { visited += item->name + std::to_string(weight); });
    // The visit follows the map order, 3, 1, 2, which also shows that the earlier Sort returned a
    // sorted copy and did not rearrange the data.
    EXPECT_EQ(visited, "A3B1C2");
}

}  // namespace
