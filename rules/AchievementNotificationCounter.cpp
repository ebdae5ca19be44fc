/*
 * Adds up three counts of unlocked but unseen entries, taken from the game's endings, characters
 * and decks, and reports whether the sum is above zero. The counters only read their lists, so
 * asking does not mark anything as seen.
 */
#include "rules/AchievementNotificationCounter.h"

#include <algorithm>

#include "core/Game.h"
#include "rules/EndingManager.h"
#include "rules/RandomStoryPerson.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {

bool AchievementNotificationCounter::HasUnseenAchievements(const Game& game) {
    int count = 0;
    // Each part of the game may be absent; its pointer is tested first, and a missing part adds
    // nothing.
    if (game.endings) count += CountEndings(game.endings->endings());
    if (game.storyCharManager) count += CountPeople(game.storyCharManager->characters());
    if (game.decks) count += CountParishImprovements(game.decks->decks);
    return count > 0;
}

int AchievementNotificationCounter::CountEndings(const std::vector<Ending>& endings) {
    return static_cast<int>(std::count_if(endings.begin(), endings.end(), [](const Ending& ending) {
        return ending.IsUnlocked() && ending.IsUnseen();
    }));
}

int AchievementNotificationCounter::CountPeople(const std::vector<std::shared_ptr<StoryPerson>>& characters) {
    return static_cast<int>(std::count_if(characters.begin(), characters.end(), [](const auto& person) {
        // The null test has to come first, since the later tests dereference the person. The cast
        // excludes RandomStoryPerson and any class derived from it.
        return person && !dynamic_cast<const RandomStoryPerson*>(person.get()) && person->achievementEnabled &&
               person->IsUnlocked() && person->IsUnseen();
    }));
}

int AchievementNotificationCounter::CountParishImprovements(const std::vector<DeckPtr>& decks) {
    return static_cast<int>(std::count_if(decks.begin(), decks.end(), [](const DeckPtr& deck) {
        return deck && !deck->isSelector && deck->unlockTriggersPopup && deck->IsUnlocked() && deck->IsUnseen();
    }));
}

}  // namespace Vaskor
