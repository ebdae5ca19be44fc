/*
 * Fills a season's pool by drawing from two sub-decks, story cards first and villagers for the
 * places left. The pool's entries carry the counts that decide when the season is over, while the
 * sub-decks keep their own counts, which steer later refills. Saving and loading cover all three
 * decks and the size.
 */
#include "rules/ConfessionPool.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Vaskor {

void ConfessionPool::Replenish(int newSize) {
    size = newSize;
    entries.clear();
    minOccurences = 0;
    maxOccurences = 0;

    const int storyCards = story.Count();
    for (int i = 0; i < storyCards; ++i) {
        if (CardPtr card = story.Draw(nullptr)) Append(card);
    }
    // With size 15 and 4 story cards, 11 villagers are wanted; if random holds 8, it warns and
    // draws 8. With 17 story cards this is -2, so nothing warns, the loop below does not run and
    // the pool exceeds its size.
    const int villagers = size - storyCards;
    if (random.Count() < villagers) {
        Engine::Log::Warning("[ConfessionPool] Not enough cards available in random to fill the pool.");
    }
    const int drawn = std::min(villagers, random.Count());
    for (int i = 0; i < drawn; ++i) {
        if (CardPtr card = random.Draw(nullptr)) Append(card);
    }
}

bool ConfessionPool::IsCompleted() const {
    return std::all_of(entries.begin(), entries.end(), [](const CardEntry& entry) { return entry.occurences >= 1; });
}

void ConfessionPool::Reset() {
    // The counts must be cleared before the refill, because the refill draws by them.
    random.OverrideOccurences(0);
    story.OverrideOccurences(0);
    Replenish(size);
}

Engine::Json ConfessionPool::ToJSON() const {
    Engine::Json root = DeckRecord("ConfessionPool");
    root.Set("size", size);
    root.Set("random", random.ToJSON());
    root.Set("story", story.ToJSON());
    return root;
}

void ConfessionPool::FromJSON(const Engine::Json& root) {
    OccurenceDeck::FromJSON(root);
    // The default stands when the save has no size or a negative one; 0 is accepted.
    size = kDefaultSize;
    if (root.Has("size")) {
        const int saved = root["size"].AsInt();
        if (saved >= 0) {
            size = saved;
        } else {
            Engine::Log::Warning("[ConfessionPool] Invalid pool size " + Engine::FormatInt(saved) + "; using " +
                                 Engine::FormatInt(kDefaultSize) + ".");
        }
    }
    // Loading into a new deck keeps cards and counts of the previous state out of the loaded one.
    random = OccurenceDeck();
    random.FromJSON(root["random"]);
    story = OccurenceDeck();
    story.FromJSON(root["story"]);
}

}  // namespace Vaskor
