#pragma once
// Whether anything the achievements browser shows is unlocked but not yet
// seen: endings that happened, story characters met, parish improvements
// gained. The title and pause screens badge their achievements button with it.

#include <memory>
#include <vector>

#include "core/GameDecks.h"
#include "rules/Ending.h"
#include "rules/StoryPerson.h"

namespace Vaskor {

class Game;

class AchievementNotificationCounter {
public:
    static bool HasUnseenAchievements(const Game& game);
    // Endings that happened at least once and are not seen.
    static int CountEndings(const std::vector<Ending>& endings);
    // Story characters, not random story persons, with their achievement
    // enabled, unlocked and unseen.
    static int CountPeople(const std::vector<std::shared_ptr<StoryPerson>>& characters);
    // Decks that are not selectors, announce their unlocking with a popup,
    // are unlocked and unseen.
    static int CountParishImprovements(const std::vector<DeckPtr>& decks);
};

}  // namespace Vaskor
