/*
 * Deals cards in rounds by keeping a draw count beside each card and sorting on it. New single
 * cards join at minOccurences, a drawn card goes to maxOccurences or one past it, and the sort
 * brings the smallest count back to the front, where Draw starts looking. The two bounds are
 * stored rather than recomputed, so code that changes counts has to keep them in step. The order
 * of entries with equal counts is state too: it decides the next draw, and saving and loading
 * preserve it.
 */
#include "core/OccurenceDeck.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "foundation/CardFactory.h"

namespace Vaskor {

// Compares instead of subtracting, so counts far apart cannot overflow and flip the sign.
int OccurenceDeck::CardEntry::CompareTo(const CardEntry& other) const {
    if (occurences == other.occurences) return 0;
    return occurences > other.occurences ? 1 : -1;
}

void OccurenceDeck::Append(CardPtr card) {
    if (!card) {
        Engine::Log::Warning("[OccurenceDeck] Cannot add a null card.");
        return;
    }
    entries.push_back(MakeEntry(std::move(card)));
    Sort();
}

void OccurenceDeck::Append(const std::vector<CardPtr>& cards) {
    // Sorts after each card, not once at the end, which can leave equal counts in another order
    // than a single sort would. A null card in the list is warned about and passed over.
    for (const CardPtr& card : cards) Append(card);
}

void OccurenceDeck::Append(const IDeck& otherDeck) {
    const auto* other = dynamic_cast<const OccurenceDeck*>(&otherDeck);
    if (!other) {
        Engine::Log::Warning("[OccurenceDeck] Unhandled deck type.");
        return;
    }
    // Copied first: the other deck may be this one.
    const std::vector<CardEntry> added = other->entries;
    // The maximum makes the newcomers wait behind cards not yet drawn in this round. With bounds 0
    // and 1 they enter at 1, as if already drawn; with both bounds equal they are level with the
    // rest. Counts from the other deck are not taken over.
    for (const CardEntry& entry : added) entries.push_back({entry.card, maxOccurences});
    Sort();
}

void OccurenceDeck::Prepend(CardPtr card) {
    if (!card) {
        Engine::Log::Warning("[OccurenceDeck] Cannot add a null card.");
        return;
    }
    // Staying unsorted is what keeps the card in front: a sort could swap it behind others of the
    // same count.
    entries.insert(entries.begin(), MakeEntry(std::move(card)));
}

void OccurenceDeck::Remove(const CardPtr& card) {
    // The bounds stay as they are, even if the removed card was the one that set them.
    std::erase_if(entries, [&](const CardEntry& entry) { return entry.card == card; });
}

// With A, B and C at 0 and both bounds 0, drawing A makes its count 1 and the maximum 1. The next
// two draws lift the others from 0 to 1, the front count is then 1, and the minimum follows. The
// fourth draw finds a card at the maximum and lifts it to 2, which opens the next round.
OccurenceDeck::CardPtr OccurenceDeck::Draw(const CardCondition& condition) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CardEntry& entry) { return Imbrel::Cards::Accepts(condition, entry.card); });
    if (found == entries.end()) return nullptr;

    // A card that lags behind jumps straight to the maximum rather than rising by one: at 0 with a
    // maximum of 3 it goes to 3, so it does not come up several times in a row to catch up.
    found->occurences = found->occurences == maxOccurences ? maxOccurences + 1 : maxOccurences;
    // Copied before sorting, because afterwards the iterator may point at another card's entry.
    CardPtr card = found->card;
    Sort();
    // Needs the sort just done: front and back now hold the smallest and largest counts. Both
    // bounds can only rise here.
    if (entries.front().occurences > minOccurences) minOccurences = entries.front().occurences;
    if (entries.back().occurences > maxOccurences) maxOccurences = entries.back().occurences;
    return card;
}

bool OccurenceDeck::IsCardDrawn(const CardPtr& card) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const CardEntry& entry) { return entry.card == card; });
    if (found == entries.end()) {
        Engine::Log::Warning("[OccurenceDeck] The card does not exist in the deck.");
        return false;
    }
    // Measured against the minimum, so the answer resets when a round ends: with counts 0, 1, 1
    // and minimum 0 two cards are drawn, and once all are at 1 the minimum is 1 and none is.
    return found->occurences > minOccurences;
}

OccurenceDeck::CardPtr OccurenceDeck::Find(const CardCondition& condition) const {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const CardEntry& entry) { return Imbrel::Cards::Accepts(condition, entry.card); });
    return found == entries.end() ? nullptr : found->card;
}

void OccurenceDeck::OverrideOccurence(const CardPtr& card, int occCount) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const CardEntry& entry) { return entry.card == card; });
    if (found == entries.end()) {
        Engine::Log::Warning("[OccurenceDeck] Cannot find card " + (card ? card->ToString() : std::string("null")) +
                             " in deck.");
        return;
    }
    found->occurences = occCount;
    // Bounds are raised but not lowered. With bounds 0 and 1 a count of 3 makes both 3; a card
    // still at 0 then goes to 3 when it is drawn.
    minOccurences = std::max(minOccurences, occCount);
    maxOccurences = std::max(maxOccurences, occCount);
    Sort();
}

void OccurenceDeck::OverrideOccurences(int season) {
    // Equal counts are already in ascending order, so no sort is needed and the entries keep their
    // places.
    for (CardEntry& entry : entries) entry.occurences = season;
    minOccurences = season;
    maxOccurences = season;
}

void OccurenceDeck::Shuffle() {
    if (entries.size() < 2) return;
    Engine::Random& random = Engine::Random::Shared();
    // Walks from the last entry down and swaps each with one at or before it. This relies on Range
    // leaving out its upper bound; otherwise j could pass the last entry. Counts are not looked
    // at, so the next Draw takes the first passing card in shuffled order, then sorts.
    for (int i = Count() - 1; i >= 1; --i) {
        const int j = random.Range(0, i + 1);
        std::swap(entries[i], entries[j]);
    }
}

OccurenceDeck::CardEntry OccurenceDeck::MakeEntry(CardPtr card) const { return {std::move(card), minOccurences}; }

std::vector<OccurenceDeck::CardPtr> OccurenceDeck::CreateCardArray() const {
    std::vector<CardPtr> cards;
    cards.reserve(entries.size());
    for (const CardEntry& entry : entries) cards.push_back(entry.card);
    return cards;
}

// Counts 0, 0, 1 with maximum 1 give total 3 and drawn 1. After a full round all three stand at
// the maximum and drawn is 3, until the next draw raises the maximum to 2 and drawn falls back to
// 1.
void OccurenceDeck::ComputeStats(int& total, int& drawn) const {
    total = Count();
    // Cards that were never drawn sit at 0 even when the maximum is 0 too.
    drawn = static_cast<int>(std::count_if(entries.begin(), entries.end(), [this](const CardEntry& entry) {
        return entry.occurences == maxOccurences && entry.occurences > 0;
    }));
}

int OccurenceDeck::Count() const { return static_cast<int>(entries.size()); }

Engine::Json OccurenceDeck::ToJSON() const { return DeckRecord("OccurenceDeck"); }

Engine::Json OccurenceDeck::DeckRecord(const char* type) const {
    Engine::Json saved = Engine::Json::MakeArray();
    for (const CardEntry& entry : entries) {
        Engine::Json element = Engine::Json::MakeObject();
        // Relies on entries holding no null card; Append, Prepend and FromJSON turn nulls away.
        element.Set("card", entry.card->ToJSON());
        element.Set("occurences", entry.occurences);
        saved.Add(std::move(element));
    }
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", type);
    root.Set("minOccurences", minOccurences);
    root.Set("maxOccurences", maxOccurences);
    root.Set("entries", std::move(saved));
    return root;
}

// Neither sorts nor recomputes the bounds: the saved order of equal counts carries on the same
// sequence of draws.
void OccurenceDeck::FromJSON(const Engine::Json& root) {
    entries.clear();
    minOccurences = root["minOccurences"].AsInt();
    maxOccurences = root["maxOccurences"].AsInt();
    for (const Engine::Json& element : root["entries"].Elements()) {
        CardPtr card;
        std::string reason;
        // Caught per element, so one unreadable card does not cost the rest of the deck. A null
        // result without an exception is dropped as well, only without a reason in the warning.
        try {
            card = Imbrel::Cards::CardFactory::Build(element["card"]);
        } catch (const std::exception& error) {
            reason = std::string(" (") + error.what() + ")";
        }
        if (!card) {
            Engine::Log::Warning("[OccurenceDeck] Card lost. Could not be loaded: " + element.ToText() + reason);
            continue;
        }
        entries.push_back({std::move(card), element["occurences"].AsInt()});
    }
}

void OccurenceDeck::Sort() {
    // An empty deck would otherwise give an upper index of -1.
    if (entries.size() >= 2) Sort(0, Count() - 1);
}

// The deck's own quicksort: middle element as pivot, strict comparisons, so
// entries equal to the pivot stop both scans and are swapped across.
void OccurenceDeck::Sort(int lo, int hi) {
    if (lo >= hi) return;
    // A copy, since the swaps below may move the pivot's entry. With A at 1 and B and C at 0, the
    // pivot is B's count 0; A and C swap, giving C, B, A, so C is dealt before B.
    const CardEntry pivot = entries[lo + (hi - lo) / 2];
    int i = lo;
    int j = hi;
    while (true) {
        while (i < hi && entries[i].CompareTo(pivot) < 0) ++i;
        while (j > lo && pivot.CompareTo(entries[j]) < 0) --j;
        // When the indices are equal the entry is swapped with itself and both step past it, so
        // the two ranges sorted below do not overlap.
        if (i > j) break;
        std::swap(entries[i], entries[j]);
        ++i;
        --j;
    }
    if (lo < j) Sort(lo, j);
    if (i < hi) Sort(i, hi);
}

}  // namespace Vaskor
