/*
 * Checks how cards are rebuilt from JSON through a builder held in static state. The tests cover a
 * card the builder knows, a type it does not, no builder at all, and a list with a bad entry.
 * Failures give null or a skipped entry, along with a logged warning.
 */
#include "foundation/CardFactory.h"

#include <gtest/gtest.h>

#include "support/FakeCard.h"
#include "support/LogCapture.h"

namespace {

using Imbrel::Cards::CardFactory;

Engine::Json FakeJson(int id) { return TestSupport::FakeCard(id).ToJSON(); }

TEST(CardFactoryTest, BuildsThroughTheInstalledBuilder) {
    TestSupport::FakeCardScope scope;
    TestSupport::LogCapture log;
    EXPECT_EQ(TestSupport::FakeId(CardFactory::Build(FakeJson(4))), 4);

    Engine::Json other;
    other.Set("type", "story");
    EXPECT_EQ(CardFactory::Build(other), nullptr);
    EXPECT_TRUE(log.Contains("[CardFactory] Cannot rebuild a card of type \"story\"."));
}

TEST(CardFactoryTest, WithoutABuilderNothingIsBuilt) {
    TestSupport::LogCapture log;
    // Cleared explicitly, since the builder is shared by the whole process and another test may
    // have set one.
    CardFactory::SetBuilder(nullptr);
    EXPECT_EQ(CardFactory::Build(FakeJson(1)), nullptr);
    EXPECT_TRUE(log.Contains("[CardFactory] No card builder is set; cannot rebuild a card."));
}

TEST(CardFactoryTest, BuildAllSkipsWhatCannotBeRebuilt) {
    TestSupport::FakeCardScope scope;
    TestSupport::LogCapture log;
    Engine::Json array;
    array.Add(FakeJson(1));
    array.Add("junk");
    array.Add(FakeJson(2));
    EXPECT_EQ(TestSupport::FakeIds(CardFactory::BuildAll(array)), (std::vector<int>{1, 2}));
    // The one warning belongs to the string entry; the cards around it keep their order.
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(CardFactory::BuildAll(Engine::Json("not an array")).empty());
}

}  // namespace
