/*
 * Checks a card deck made of two lists, available and consumed. Drawing moves cards from the front
 * of the first to the second, and reshuffling brings them back. The tests identify fake cards by
 * number and compare both lists after adding, drawing, searching, removing, merging and saving.
 * Shuffling uses a shared random generator, so those tests either seed it or repeat often enough
 * to see each outcome.
 */
#include "foundation/Deck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "foundation/PendingDeck.h"
#include "support/FakeCard.h"
#include "support/LogCapture.h"

namespace {

using Imbrel::Cards::CardPtr;
using Imbrel::Cards::Deck;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using TestSupport::FakeId;
using TestSupport::FakeIds;
using TestSupport::MakeFakeCard;
using TestSupport::MakeFakeCards;

class DeckTest : public testing::Test {
protected:
    // A deck with cards 1..count available, front first.
    static Deck MakeDeck(int count) {
        Deck deck;
        for (int id = 1; id <= count; ++id) deck.Append(MakeFakeCard(id));
        return deck;
    }
    static bool IsEven(const CardPtr& card) { return FakeId(card) % 2 == 0; }

    // Lets the JSON tests rebuild fake cards, which needs a card builder to be in place.
    TestSupport::FakeCardScope scope_;
    TestSupport::LogCapture log_;
};

TEST_F(DeckTest, AppendAndPrependPlaceCards) {
    Deck deck;
    deck.Append(MakeFakeCard(2));
    deck.Append(MakeFakeCards({3, 4}));
    deck.Prepend(MakeFakeCard(1));
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(deck.AvailableCards(), 4u);

    // Append also takes a list or another deck, so a typed null is passed to select the form for
    // one card.
    deck.Append(CardPtr());
    deck.Prepend(nullptr);
    deck.AddRandomly(nullptr);
    EXPECT_EQ(deck.AvailableCards(), 4u);
    EXPECT_EQ(log_.Warnings(), 3u);
    EXPECT_TRUE(log_.Contains("[Deck] Cannot add a null card."));
}

TEST_F(DeckTest, DrawConsumesUntilTheConditionHolds) {
    Deck deck = MakeDeck(4);
    EXPECT_EQ(FakeId(deck.Draw(&DeckTest::IsEven)), 2);
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(3, 4));
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(1, 2));  // the skipped card is consumed too
    EXPECT_EQ(FakeId(deck.Draw(nullptr)), 3);
    // The front of consumed is card 1, which was passed over and never returned; it still counts
    // as drawn.
    EXPECT_TRUE(deck.IsCardDrawn(deck.consumed.front()));
    EXPECT_FALSE(deck.IsCardDrawn(deck.available.front()));
    EXPECT_TRUE(deck.HasCard(deck.available.front()));
}

TEST_F(DeckTest, RunningOutReshufflesOnceWhenAsked) {
    Deck deck = MakeDeck(3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(deck.Draw(nullptr));

    // With false the empty deck is left alone: no card comes back and the three consumed ones stay
    // where they are.
    EXPECT_EQ(deck.Draw(nullptr, false), nullptr);
    EXPECT_EQ(deck.consumed.size(), 3u);

    // Reshuffling is the default. All three cards return and one is drawn, leaving two available
    // and one consumed.
    EXPECT_NE(deck.Draw(nullptr), nullptr);  // reshuffled
    EXPECT_EQ(deck.available.size(), 2u);
    EXPECT_EQ(deck.consumed.size(), 1u);

    int asked = 0;
    // The condition counts its calls and always refuses. Reshuffling is limited to once per draw;
    // without that limit such a condition would keep the draw going forever.
    EXPECT_EQ(deck.Draw([&](const CardPtr&) { return ++asked, false; }), nullptr);
    EXPECT_EQ(asked, 2 + 3);  // the two left, then all three once more
    EXPECT_TRUE(deck.available.empty());
    EXPECT_EQ(deck.consumed.size(), 3u);

    // Here the reshuffle has nothing to bring back, so the draw still has to end with null.
    Deck empty;
    EXPECT_EQ(empty.Draw(nullptr), nullptr);
}

TEST_F(DeckTest, ReshuffleKeepsEveryCardAndFollowsTheSeed) {
    const auto shuffledIds = [](std::uint64_t seed) {
        // Seeding right before the deck is used makes the order depend on the seed alone, not on
        // earlier tests.
        Engine::Random::Shared().Seed(seed);
        Deck deck = MakeDeck(10);
        for (int i = 0; i < 4; ++i) deck.Draw(nullptr);
        deck.Reshuffle();
        EXPECT_TRUE(deck.consumed.empty());
        return FakeIds(deck.available);
    };
    const std::vector<int> first = shuffledIds(1);
    EXPECT_EQ(shuffledIds(1), first);
    // Ten cards have 3,628,800 orders, so two seeds agreeing by chance is very unlikely.
    EXPECT_NE(shuffledIds(2), first);
    EXPECT_THAT(first, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(DeckTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // With an even shuffle, the chance that 200 tries miss one of the six orders is negligible.
    for (int i = 0; i < 200; ++i) {
        auto cards = MakeFakeCards({1, 2, 3});
        Deck::Shuffle(cards);
        orders.insert(FakeIds(cards));
    }
    EXPECT_EQ(orders.size(), 6u);
}

// Two cards leave three slots: before, between and after. Index 2 is the one an off-by-one in the
// random range would miss.
TEST_F(DeckTest, AddRandomlyCanInsertAnywhereIncludingTheEnd) {
    std::set<std::size_t> positions;
    for (int i = 0; i < 100; ++i) {
        Deck deck = MakeDeck(2);
        deck.AddRandomly(MakeFakeCard(9));
        ASSERT_EQ(deck.available.size(), 3u);
        for (std::size_t at = 0; at < 3; ++at) {
            if (FakeId(deck.available[at]) == 9) positions.insert(at);
        }
    }
    EXPECT_THAT(positions, ElementsAre(0u, 1u, 2u));

    // An empty deck has a single slot, so the random range is at its smallest.
    Deck empty;
    empty.AddRandomly(MakeFakeCard(1));
    EXPECT_THAT(FakeIds(empty.available), ElementsAre(1));
}

TEST_F(DeckTest, FindRemoveAndReAdd) {
    Deck deck = MakeDeck(6);
    deck.Draw(nullptr);
    deck.Draw(nullptr);  // 1 and 2 consumed
    EXPECT_EQ(FakeId(deck.Find(&DeckTest::IsEven)), 4);  // available first
    // Cards 1 and 2 are both consumed, so the search has to go on to the second list and return
    // its first match.
    EXPECT_EQ(FakeId(deck.Find([](const CardPtr& c) { return FakeId(c) < 3; })), 1);
    EXPECT_EQ(deck.Find([](const CardPtr&) { return false; }), nullptr);

    // The card moves from consumed to the end of available, not back to its old place.
    deck.ReAddCard(deck.consumed.front());
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(3, 4, 5, 6, 1));
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(2));
    // Card 3 is still available, so this only warns. The next check shows the list did not change.
    deck.ReAddCard(deck.available.front());
    EXPECT_TRUE(log_.Contains("[Deck] Cannot re-add card. It doesn't exist in the consumed deck."));

    deck.Remove(deck.available.front());
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(4, 5, 6, 1));

    // Both lists are searched, available first: 4 and 6 come from there, then 2 from consumed.
    const auto removed = deck.RemoveByCriteria(&DeckTest::IsEven);
    EXPECT_THAT(FakeIds(removed), ElementsAre(4, 6, 2));
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(5, 1));
    EXPECT_TRUE(deck.consumed.empty());
}

TEST_F(DeckTest, AppendTakesBothListsOfAnotherDeckOnly) {
    Deck deck = MakeDeck(1);
    Deck other = MakeDeck(3);
    other.Draw(nullptr);
    // Each list goes to its counterpart: 2 and 3 join the available card 1, and the other deck's
    // drawn 1 lands in consumed.
    deck.Append(other);
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(1, 2, 3));
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(1));

    // Source and target are the same list here. Walking it while it grows would invalidate
    // iterators or never end, yet it must simply double.
    deck.Append(deck);
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(1, 2, 3, 1, 2, 3));

    Imbrel::Cards::PendingDeck pending;
    pending.Append(MakeFakeCard(7));
    deck.Append(pending);
    // Still six cards: appending this kind of deck only logs a warning.
    EXPECT_EQ(deck.available.size(), 6u);
    EXPECT_TRUE(log_.Contains("[Deck] Append not implemented."));
}

TEST_F(DeckTest, JsonRoundTripKeepsBothLists) {
    Deck deck = MakeDeck(5);
    deck.Draw(&DeckTest::IsEven);
    const Engine::Json saved = deck.ToJSON();
    // The text is compared whole, so the order of keys and cards is part of the saved form.
    EXPECT_EQ(saved.ToText(),
              R"({"type":"Deck","available":[{"type":"fake","id":3},{"type":"fake","id":4},{"type":"fake","id":5}],)"
              R"("consumed":[{"type":"fake","id":1},{"type":"fake","id":2}]})");

    Deck loaded = MakeDeck(2);  // what it held before is replaced
    loaded.FromJSON(saved);
    EXPECT_EQ(loaded.ToJSON(), saved);
    EXPECT_THAT(FakeIds(loaded.available), ElementsAre(3, 4, 5));
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(DeckTest, CardsThatCannotBeRebuiltAreSkipped) {
    const auto parsed = Engine::Json::ParseText(
        R"({"type":"Deck","available":[{"type":"fake","id":1},{"type":"ghost"},7],"consumed":"nonsense"})");
    ASSERT_TRUE(parsed);
    Deck deck;
    deck.FromJSON(*parsed.value);
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(1));
    EXPECT_TRUE(deck.consumed.empty());
    // One warning each for the unknown type and the number 7. The string in place of the consumed
    // list gives an empty list without a warning.
    EXPECT_EQ(log_.Warnings(), 2u);
    EXPECT_TRUE(log_.Contains("[CardFactory] Cannot rebuild a card of type \"ghost\"."));

    // Loading from an empty value also clears the card the deck held before.
    deck.FromJSON(Engine::Json());
    EXPECT_TRUE(deck.available.empty());
}

}  // namespace
