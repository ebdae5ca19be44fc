/*
 * Checks a deck that keeps its cards in three lists: available, pending and consumed. Drawing
 * moves a card from available to pending, consuming moves it on to consumed, and a reshuffle
 * gathers the three lists back into available. Several tests start from the half-played deck the
 * fixture builds, then compare card ids list by list. Refused operations are recognised by their
 * log message together with lists that have not changed.
 */
#include "foundation/PendingDeck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/Deck.h"
#include "support/FakeCard.h"
#include "support/LogCapture.h"

namespace {

using Imbrel::Cards::CardPtr;
using Imbrel::Cards::PendingDeck;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using TestSupport::FakeId;
using TestSupport::FakeIds;
using TestSupport::MakeFakeCard;
using TestSupport::MakeFakeCards;

class PendingDeckTest : public testing::Test {
protected:
    // Cards 1..5: 1 and 2 drawn, 1 consumed, so 3 4 5 / 2 / 1.
    static PendingDeck MakeDeck() {
        PendingDeck deck;
        deck.Append(MakeFakeCards({1, 2, 3, 4, 5}));
        // With a null predicate Draw takes the front card, so card 1 passes through pending and
        // straight on to consumed.
        deck.Consume(deck.Draw(nullptr));
        deck.Draw(nullptr);
        return deck;
    }
    static bool IsEven(const CardPtr& card) { return FakeId(card) % 2 == 0; }

    TestSupport::FakeCardScope scope_;
    TestSupport::LogCapture log_;
};

TEST_F(PendingDeckTest, DrawTakesTheFirstMatchAndLeavesTheRest) {
    PendingDeck deck;
    deck.Append(MakeFakeCards({2, 3, 4}));
    deck.Prepend(MakeFakeCard(1));
    // Prepend put 1 in front, so the deck reads 1 2 3 4. Card 1 fails the predicate and 2 is
    // taken, although 4 would match too.
    const CardPtr drawn = deck.Draw(&PendingDeckTest::IsEven);
    EXPECT_EQ(FakeId(drawn), 2);
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(1, 3, 4));
    EXPECT_THAT(FakeIds(deck.pending), ElementsAre(2));
    EXPECT_TRUE(deck.consumed.empty());
    EXPECT_TRUE(deck.IsCardDrawn(drawn));
    EXPECT_FALSE(deck.IsCardDrawn(deck.available.front()));
    // A predicate that matches nothing gives null and must not move a card: the three left by the
    // first draw stay.
    EXPECT_EQ(deck.Draw([](const CardPtr&) { return false; }), nullptr);
    EXPECT_EQ(deck.available.size(), 3u);
}

TEST_F(PendingDeckTest, ConsumeMovesOnlyPendingCards) {
    PendingDeck deck = MakeDeck();
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(3, 4, 5));
    EXPECT_THAT(FakeIds(deck.pending), ElementsAre(2));
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(1));

    // Card 3 was never drawn, so Consume logs a message and leaves it where it is.
    deck.Consume(deck.available.front());
    EXPECT_TRUE(log_.Contains("[PendingDeck] Cannot consume card. Not found in the pending subdeck."));
    EXPECT_EQ(deck.available.size(), 3u);

    deck.Consume(deck.pending.front());
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(1, 2));
    EXPECT_TRUE(deck.pending.empty());
}

TEST_F(PendingDeckTest, IsEmptyWhenNothingIsAvailableOrPending) {
    PendingDeck deck;
    EXPECT_TRUE(deck.IsEmpty());
    deck.Append(MakeFakeCard(1));
    EXPECT_FALSE(deck.IsEmpty());
    const CardPtr card = deck.Draw(nullptr);
    // A drawn card still counts while it is pending; the deck becomes empty once that card is
    // consumed.
    EXPECT_FALSE(deck.IsEmpty());
    deck.Consume(card);
    EXPECT_TRUE(deck.IsEmpty());
}

TEST_F(PendingDeckTest, FindSearchesAvailablePendingConsumed) {
    const PendingDeck deck = MakeDeck();
    // Both 4 (available) and 2 (pending) are even; 4 wins because the available list is searched
    // first.
    EXPECT_EQ(FakeId(deck.Find(&PendingDeckTest::IsEven)), 4);
    // Cards 2 and 1 both match here, and 2 wins because pending comes before consumed.
    EXPECT_EQ(FakeId(deck.Find([](const CardPtr& c) { return FakeId(c) < 3; })), 2);
    EXPECT_EQ(FakeId(deck.Find([](const CardPtr& c) { return FakeId(c) == 1; })), 1);
    EXPECT_EQ(deck.Find([](const CardPtr&) { return false; }), nullptr);
}

TEST_F(PendingDeckTest, ReshuffleGathersAllThreeLists) {
    PendingDeck deck = MakeDeck();
    deck.Reshuffle();
    // Compared without order, since the shuffle may leave the cards in any sequence.
    EXPECT_THAT(FakeIds(deck.available), UnorderedElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(deck.pending.empty());
    EXPECT_TRUE(deck.consumed.empty());
}

TEST_F(PendingDeckTest, AppendTakesAllListsOfAnotherPendingDeckOnly) {
    PendingDeck deck;
    deck.Append(MakeFakeCard(9));
    deck.Append(MakeDeck());
    EXPECT_THAT(FakeIds(deck.available), ElementsAre(9, 3, 4, 5));
    EXPECT_THAT(FakeIds(deck.pending), ElementsAre(2));
    EXPECT_THAT(FakeIds(deck.consumed), ElementsAre(1));

    // Source and target are the same object, so the append must not chase its own growing lists.
    // Each list doubles once: pending goes from 2 to 2 2, available from four cards to eight.
    deck.Append(deck);
    EXPECT_THAT(FakeIds(deck.pending), ElementsAre(2, 2));

    Imbrel::Cards::Deck plain;
    plain.Append(MakeFakeCard(7));
    // A plain Deck is refused with a log message, so available stays at eight and card 7 is not
    // added.
    deck.Append(plain);
    EXPECT_EQ(deck.available.size(), 8u);
    EXPECT_TRUE(log_.Contains("[PendingDeck] Append not implemented."));
}

TEST_F(PendingDeckTest, JsonRoundTripKeepsPendingCards) {
    const PendingDeck deck = MakeDeck();
    const Engine::Json saved = deck.ToJSON();
    EXPECT_EQ(saved["type"].Text(), "PendingDeck");

    PendingDeck loaded;
    loaded.Append(MakeFakeCard(8));  // replaced by the load
    loaded.FromJSON(saved);
    EXPECT_THAT(FakeIds(loaded.available), ElementsAre(3, 4, 5));
    EXPECT_THAT(FakeIds(loaded.pending), ElementsAre(2));
    EXPECT_THAT(FakeIds(loaded.consumed), ElementsAre(1));
    EXPECT_EQ(loaded.ToJSON(), saved);

    const auto reparsed = Engine::Json::ParseBinary(saved.ToBinary());
    // Stops the test here on a failed parse, because the value is dereferenced below.
    ASSERT_TRUE(reparsed);
    PendingDeck fromBinary;
    fromBinary.FromJSON(*reparsed.value);
    EXPECT_EQ(fromBinary.ToJSON(), saved);
    EXPECT_EQ(log_.Warnings(), 0u);
}

}  // namespace
