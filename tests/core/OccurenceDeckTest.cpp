/*
 * Pins down a deck that deals its cards evenly by counting how often each was dealt. Entries are
 * kept sorted by count, and Draw deals the first one that passes the condition, raises its count
 * and sorts again. The minimum and maximum decide where new cards enter and what counts as drawn.
 * The sort is not stable, so the order of equal counts shapes later deals, and the tests check
 * exact orders both in play and after loading.
 */
#include "core/OccurenceDeck.h"

#include <gtest/gtest.h>

#include "foundation/Deck.h"
#include "support/FakeCard.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::FakeId;
using TestSupport::FakeIds;
using TestSupport::MakeFakeCards;
using Vaskor::OccurenceDeck;

std::vector<int> Ids(const OccurenceDeck& deck) { return FakeIds(deck.CreateCardArray()); }

std::vector<int> Counts(const OccurenceDeck& deck) {
    std::vector<int> counts;
    for (const auto& entry : deck.entries) counts.push_back(entry.occurences);
    return counts;
}

// Writes entries and bounds directly, without sorting or checking them, so a test can start from
// an unsorted deck.
OccurenceDeck DeckOf(std::vector<std::pair<int, int>> idsAndCounts, int minOccurences, int maxOccurences) {
    OccurenceDeck deck;
    for (const auto& [id, count] : idsAndCounts) deck.entries.push_back({TestSupport::MakeFakeCard(id), count});
    deck.minOccurences = minOccurences;
    deck.maxOccurences = maxOccurences;
    return deck;
}

// Worked by hand through the deck's quicksort (middle pivot, strict
// comparisons, equal counts swapped across the pivot):
//   append 1: [1]; append 2: [2 1]; append 3: [3 1 2]; append 4: [2 4 3 1].
//   draw 2 -> [3 1 4 2]; draw 3 -> [4 1 2 3]; draw 4 -> [1 3 2 4]; draw 1 ->
//   [2 4 1 3], all at 1; draw 2 -> [1 3 4 2]; draw 1 -> [4 3 2 1]; ...
TEST(OccurenceDeckOrder, EqualCountsComeOutInTheSortsOrder) {
    OccurenceDeck deck;
    deck.Append(TestSupport::MakeFakeCard(1));
    deck.Append(TestSupport::MakeFakeCard(2));
    EXPECT_EQ(Ids(deck), (std::vector<int>{2, 1}));
    deck.Append(TestSupport::MakeFakeCard(3));
    EXPECT_EQ(Ids(deck), (std::vector<int>{3, 1, 2}));
    // The new card goes last, then the sort runs: [3 1 2 4] swaps its ends to [4 1 2 3] and its
    // middle to [4 2 1 3], then each half swaps, giving [2 4 3 1].
    deck.Append(TestSupport::MakeFakeCard(4));
    EXPECT_EQ(Ids(deck), (std::vector<int>{2, 4, 3, 1}));

    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(FakeId(deck.Draw(nullptr)));
    EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4, 1, 2, 1, 4, 3}));
    EXPECT_EQ(Counts(deck), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(Ids(deck), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(deck.minOccurences, 2);
    EXPECT_EQ(deck.maxOccurences, 2);
}

TEST(OccurenceDeckOrder, AfterEachDrawTheOrderIsTheSorts) {
    OccurenceDeck deck;
    // Must leave [2 4 3 1], just as four single appends do. A single sort over the whole list
    // would leave [3 4 1 2] and lead to other orders.
    deck.Append(MakeFakeCards({1, 2, 3, 4}));
    const std::vector<std::vector<int>> orders = {{3, 1, 4, 2}, {4, 1, 2, 3}, {1, 3, 2, 4}, {2, 4, 1, 3}};
    for (const auto& order : orders) {
        deck.Draw(nullptr);
        EXPECT_EQ(Ids(deck), order);
    }
}

TEST(OccurenceDeckDraw, EachCardOnceBeforeAnyTwice) {
    OccurenceDeck deck;
    deck.Append(MakeFakeCards({1, 2, 3}));
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(FakeId(deck.Draw(nullptr)));
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Counts(deck), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(deck.minOccurences, 1);
    EXPECT_EQ(deck.maxOccurences, 1);

    // Read before the draw, because drawing raises this card to 2 and the sort then moves it to
    // the back.
    const int next = FakeId(deck.entries.front().card);
    EXPECT_EQ(FakeId(deck.Draw(nullptr)), next);
    EXPECT_EQ(deck.entries.back().occurences, 2);
    EXPECT_EQ(FakeId(deck.entries.back().card), next);
}

// Card 1 goes from 0 to 1, which the maximum already is, so the maximum stays. Card 2 is still at
// 0, so the minimum stays too.
TEST(OccurenceDeckDraw, ACardBelowTheMaximumRisesOnlyToIt) {
    OccurenceDeck deck = DeckOf({{1, 0}, {2, 0}, {3, 1}}, 0, 1);
    EXPECT_EQ(FakeId(deck.Draw(nullptr)), 1);
    EXPECT_EQ(Counts(deck), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(deck.minOccurences, 0);
    EXPECT_EQ(deck.maxOccurences, 1);
}

TEST(OccurenceDeckDraw, TheConditionSkipsCards) {
    OccurenceDeck deck = DeckOf({{1, 0}, {2, 0}, {3, 0}}, 0, 0);
    EXPECT_EQ(FakeId(deck.Draw([](const auto& card) { return FakeId(card) == 3; })), 3);
    EXPECT_EQ(deck.maxOccurences, 1);
}

// The counts start unsorted as 1, 0, 2 and must stay so: a draw that finds no card does not even
// sort. An empty deck also gives null.
TEST(OccurenceDeckDraw, NothingPassingChangesNothing) {
    OccurenceDeck deck = DeckOf({{1, 1}, {2, 0}, {3, 2}}, 0, 2);
    EXPECT_EQ(deck.Draw([](const auto&) { return false; }), nullptr);
    EXPECT_EQ(Ids(deck), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Counts(deck), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(deck.minOccurences, 0);
    EXPECT_EQ(deck.maxOccurences, 2);
    EXPECT_EQ(OccurenceDeck().Draw(nullptr), nullptr);
}

// The counts 3 and 5 from the other deck are discarded for this deck's maximum of 2, so the
// newcomers do not get ahead of card 1, which is still at 1.
TEST(OccurenceDeckAppend, AnotherDecksCardsEnterAtTheMaximum) {
    OccurenceDeck deck = DeckOf({{1, 1}, {2, 2}}, 1, 2);
    const OccurenceDeck other = DeckOf({{3, 3}, {4, 5}}, 3, 5);
    deck.Append(other);
    EXPECT_EQ(Counts(deck), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(deck.maxOccurences, 2);
    EXPECT_EQ(deck.Count(), 4);
}

TEST(OccurenceDeckAppend, AnyOtherDeckKindWarns) {
    TestSupport::LogCapture log;
    OccurenceDeck deck;
    Imbrel::Cards::Deck plain;
    plain.Append(TestSupport::MakeFakeCard(1));
    deck.Append(plain);
    EXPECT_EQ(deck.Count(), 0);
    EXPECT_TRUE(log.Contains("[OccurenceDeck] Unhandled deck type."));
}

TEST(OccurenceDeckAppend, NewCardsEnterAtTheMinimum) {
    OccurenceDeck deck = DeckOf({{1, 2}, {2, 3}}, 2, 3);
    deck.Append(TestSupport::MakeFakeCard(3));
    EXPECT_EQ(deck.MakeEntry(nullptr).occurences, 2);
    EXPECT_EQ(Counts(deck), (std::vector<int>{2, 2, 3}));
}

TEST(OccurenceDeckPrepend, GoesFirstUntilTheNextSort) {
    OccurenceDeck deck = DeckOf({{1, 0}, {2, 0}}, 0, 1);
    // Raised by hand so that the prepended card enters at 1 in front of cards at 0. It keeps that
    // place only because Prepend does not sort; the Append below does, and moves it behind them.
    deck.minOccurences = 1;
    deck.Prepend(TestSupport::MakeFakeCard(3));
    EXPECT_EQ(Ids(deck), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Counts(deck), (std::vector<int>{1, 0, 0}));
    deck.Append(TestSupport::MakeFakeCard(4));
    EXPECT_EQ(Counts(deck), (std::vector<int>{0, 0, 1, 1}));
}

TEST(OccurenceDeckRemove, RemovesEveryEntryOfTheCard) {
    OccurenceDeck deck;
    const auto card = TestSupport::MakeFakeCard(1);
    deck.entries = {{card, 0}, {TestSupport::MakeFakeCard(2), 0}, {card, 1}};
    deck.Remove(card);
    EXPECT_EQ(Ids(deck), (std::vector<int>{2}));
}

TEST(OccurenceDeckDrawn, IsAboveTheMinimum) {
    TestSupport::LogCapture log;
    OccurenceDeck deck = DeckOf({{1, 1}, {2, 2}}, 1, 2);
    EXPECT_FALSE(deck.IsCardDrawn(deck.entries[0].card));
    EXPECT_TRUE(deck.IsCardDrawn(deck.entries[1].card));
    EXPECT_EQ(log.Warnings(), 0u);
    // A second card with the id 1 is not the deck's card 1: lookup does not go by id, and an
    // absent card counts as not drawn.
    EXPECT_FALSE(deck.IsCardDrawn(TestSupport::MakeFakeCard(1)));
    EXPECT_TRUE(log.Contains("[OccurenceDeck] The card does not exist in the deck."));
}

TEST(OccurenceDeckOverride, OneCardRaisesTheBoundsAndSorts) {
    TestSupport::LogCapture log;
    OccurenceDeck deck = DeckOf({{1, 0}, {2, 0}, {3, 0}}, 0, 0);
    deck.OverrideOccurence(deck.entries[0].card, 4);
    EXPECT_EQ(Counts(deck), (std::vector<int>{0, 0, 4}));
    EXPECT_EQ(FakeId(deck.entries.back().card), 1);
    // Both bounds rise to 4 although two cards remain at 0, so the minimum is not necessarily the
    // lowest count in the deck.
    EXPECT_EQ(deck.minOccurences, 4);
    EXPECT_EQ(deck.maxOccurences, 4);
    deck.OverrideOccurence(TestSupport::MakeFakeCard(9), 1);
    EXPECT_TRUE(log.Contains("[OccurenceDeck] Cannot find card {\"type\":\"fake\",\"id\":9} in deck."));
}

// No sort runs here, even though the counts change; sorting three equal counts would turn 1, 2, 3
// into 3, 2, 1.
TEST(OccurenceDeckOverride, AllCardsKeepTheirOrder) {
    TestSupport::FakeCardScope scope;
    OccurenceDeck deck = DeckOf({{1, 3}, {2, 1}, {3, 2}}, 1, 3);
    deck.OverrideOccurences(0);
    EXPECT_EQ(Ids(deck), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(deck.ToJSON().ToText(),
              R"({"type":"OccurenceDeck","minOccurences":0,"maxOccurences":0,"entries":[)"
              R"({"card":{"type":"fake","id":1},"occurences":0},{"card":{"type":"fake","id":2},"occurences":0},)"
              R"({"card":{"type":"fake","id":3},"occurences":0}]})");
}

// Drawn cards are those at the maximum, except that a maximum of 0 gives none. Each row has a
// minimum of 0, so the fourth shows the difference: counts 1, 2, 2 give 2, while counting cards
// above the minimum would give 3.
TEST(OccurenceDeckStats, CountsTheCardsDrawnThisRound) {
    struct Case {
        std::vector<std::pair<int, int>> entries;
        int maxOccurences;
        int drawn;
    };
    const Case cases[] = {
        {{{1, 0}, {2, 0}, {3, 0}}, 0, 0},  // a fresh deck has drawn nothing
        {{{1, 0}, {2, 0}, {3, 1}}, 1, 1},
        {{{1, 1}, {2, 1}, {3, 1}}, 1, 3},
        {{{1, 1}, {2, 2}, {3, 2}}, 2, 2},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        const OccurenceDeck deck = DeckOf(c.entries, 0, c.maxOccurences);
        int total = -1;
        int drawn = -1;
        deck.ComputeStats(total, drawn);
        EXPECT_EQ(total, static_cast<int>(c.entries.size()));
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(OccurenceDeckShuffle, PermutesTheEntries) {
    TestSupport::FakeCardScope scope;
    OccurenceDeck deck = DeckOf({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}, 0, 5);
    deck.Shuffle();
    std::vector<int> ids = Ids(deck);
    EXPECT_NE(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Each count was set to the id less one, so this shows that a card keeps its own count when it
    // moves.
    for (const auto& entry : deck.entries) EXPECT_EQ(entry.occurences, FakeId(entry.card) - 1);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// After two draws three cards are at 0 and two at 1. The six draws at the end therefore run past
// this round into the next, where a lost order among equal counts would show.
TEST(OccurenceDeckJSON, RoundTripKeepsTheOrderOfEqualCounts) {
    TestSupport::FakeCardScope scope;
    OccurenceDeck deck;
    deck.Append(MakeFakeCards({1, 2, 3, 4, 5}));
    deck.Draw(nullptr);
    deck.Draw(nullptr);
    const Engine::Json json = deck.ToJSON();

    OccurenceDeck loaded;
    loaded.FromJSON(json);
    EXPECT_EQ(Ids(loaded), Ids(deck));
    EXPECT_EQ(Counts(loaded), Counts(deck));
    EXPECT_EQ(loaded.ToJSON(), json);
    // The loaded deck deals on exactly as the saved one.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FakeId(loaded.Draw(nullptr)), FakeId(deck.Draw(nullptr)));
}

TEST(OccurenceDeckJSON, ACardThatCannotBeRebuiltIsDropped) {
    TestSupport::FakeCardScope scope;
    TestSupport::LogCapture log;
    const auto json = Engine::Json::ParseText(
        R"({"minOccurences":1,"maxOccurences":2,"entries":[{"card":{"type":"fake","id":1},"occurences":2},)"
        R"({"card":{"type":"ghost"},"occurences":1},{"card":{"type":"fake","id":3},"occurences":1}]})");
    OccurenceDeck loaded;
    loaded.FromJSON(*json.value);
    // The counts stay 2, 1 as saved: loading does not sort, and the dropped entry leaves no gap.
    EXPECT_EQ(Ids(loaded), (std::vector<int>{1, 3}));
    EXPECT_EQ(Counts(loaded), (std::vector<int>{2, 1}));
    EXPECT_EQ(loaded.minOccurences, 1);
    EXPECT_EQ(loaded.maxOccurences, 2);
    EXPECT_TRUE(log.Contains(R"([OccurenceDeck] Card lost. Could not be loaded: {"card":{"type":"ghost"},"occurences":1})"));
}

TEST(OccurenceDeckJSON, ACardWhoseLoadingFailsIsDropped) {
    TestSupport::LogCapture log;
    // Throws for card 2 only; the loader has to catch this, log the message and go on to card 3.
    Imbrel::Cards::CardFactory::SetBuilder([](const Engine::Json& node) -> Imbrel::Cards::CardPtr {
        if (node["id"].AsInt() == 2) throw std::runtime_error("Cannot find person with id Hamlet:2.");
        return TestSupport::MakeFakeCard(node["id"].AsInt());
    });
    const auto json = Engine::Json::ParseText(
        R"({"entries":[{"card":{"id":1},"occurences":0},{"card":{"id":2},"occurences":0},)"
        R"({"card":{"id":3},"occurences":0}]})");
    OccurenceDeck loaded;
    loaded.FromJSON(*json.value);
    // The builder is static and would otherwise stay in place for later tests.
    Imbrel::Cards::CardFactory::SetBuilder(nullptr);
    EXPECT_EQ(Ids(loaded), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains("(Cannot find person with id Hamlet:2.)"));
}

}  // namespace
