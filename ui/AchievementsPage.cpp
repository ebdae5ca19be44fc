/*
 * Builds one page of achievement thumbnails and keeps its title, height and badge in step with
 * them. Initialize turns the page index into a type, Collect picks that type's achievements out of
 * the game's tables, and Populate makes a thumbnail for each while counting the unlocked ones.
 * FitContainer then sizes the grid from the total. The collected pointers stay in achievements,
 * from which RefreshNotifications works out the badge again whenever the browser marks one as
 * seen.
 */
#include "ui/AchievementsPage.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "rules/EndingManager.h"
#include "rules/IAchievable.h"
#include "rules/RandomStoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "ui/AchievementItemView.h"
#include "ui/AchievementView.h"

namespace Vaskor {

void AchievementsPage::Initialize(int pageIdx) {
    // The enum is based on int, so an index such as 7 survives the cast with its number, and
    // Populate can report it.
    pageType = static_cast<AchievementType>(pageIdx);
    Populate();
}

// The pointers lead straight into the game's tables, so they hold only while those entries exist
// and stay in place. A missing table or an unknown type gives an empty list.
std::vector<IAchievable*> AchievementsPage::Collect(const Game& game, AchievementType type) {
    std::vector<IAchievable*> found;
    switch (type) {
        case AchievementType::Endings:
            if (game.endings) {
                for (Ending& ending : game.endings->endings()) found.push_back(&ending);
            }
            break;
        case AchievementType::People:
            if (game.storyCharManager) {
                for (const auto& person : game.storyCharManager->characters()) {
                    if (person && person->achievementEnabled && !dynamic_cast<RandomStoryPerson*>(person.get())) {
                        found.push_back(person.get());
                    }
                }
            }
            break;
        case AchievementType::Improvements:
            if (game.decks) {
                for (const DeckPtr& deck : game.decks->decks) {
                    if (deck && !deck->isSelector && deck->unlockTriggersPopup) found.push_back(deck.get());
                }
            }
            break;
    }
    return found;
}

// Expects an empty page: thumbnails and achievements are added without clearing earlier ones, so a
// second call would list everything twice.
void AchievementsPage::Populate() {
    AchievementView* browser = parent.Get();
    Engine::RectTransform* container = thumbContainer.Get();
    const bool known = pageType == AchievementType::Endings || pageType == AchievementType::People ||
                       pageType == AchievementType::Improvements;
    if (!known) {
        Engine::Log::Warning("[Achievements] Unknown achievement type in page: " +
                             std::to_string(static_cast<int>(pageType)));
    }
    int total = 0;
    int unlocked = 0;
    if (known && browser && browser->game) {
        for (IAchievable* achievement : Collect(*browser->game, pageType)) {
            const std::string& path = total % 2 == 0 ? LeftItemTemplate : RightItemTemplate;
            Engine::SceneObject* object =
                container ? Engine::Template::Instantiate(path, &container->GetObject()) : nullptr;
            AchievementItemView* thumbnail = object ? object->GetComponent<AchievementItemView>() : nullptr;
            if (object && !thumbnail) {
                Engine::Log::Warning("[AchievementsPage] The thumbnail template \"" + path +
                                     "\" has no AchievementItemView.");
                // An object without the view could not be filled and would take up a cell in the
                // grid.
                object->Destroy();
            }
            if (thumbnail) thumbnail->Populate(*achievement, *browser);
            // Counts the achievement even when its thumbnail could not be made, so the title's
            // total and the left and right turns follow the achievements rather than the objects
            // created.
            ++total;
            if (achievement->IsUnlocked()) ++unlocked;
            achievements.push_back(achievement);
        }
    }
    // Comes after the loop because it also rebuilds the layout, which needs the thumbnails in
    // place.
    FitContainer(total);
    if (Engine::Text* heading = title.Get()) {
        heading->text = GetTitle() + " (" + std::to_string(unlocked) + " / " + std::to_string(total) + ")";
    }
    RefreshNotifications();
}

std::string AchievementsPage::GetTitle() const {
    switch (pageType) {
        case AchievementType::Endings:
            return "Endings";
        case AchievementType::People:
            return "People";
        case AchievementType::Improvements:
            return "Improvements";
    }
    // Reached by a page index outside the three enumerators.
    return "The Unknown";
}

void AchievementsPage::RefreshNotifications() {
    Engine::SceneObject* badge = notifications.Get();
    if (!badge) return;
    // Asks the achievements anew on each call instead of keeping a count; an empty page gives
    // false and hides the badge.
    const bool unseen = std::any_of(achievements.begin(), achievements.end(), [](const IAchievable* achievement) {
        return achievement->IsUnlocked() && achievement->IsUnseen();
    });
    badge->SetActive(unseen);
}

std::vector<AchievementItemView*> AchievementsPage::thumbnails() const {
    std::vector<AchievementItemView*> found;
    const Engine::RectTransform* container = thumbContainer.Get();
    if (!container) return found;
    const Engine::SceneObject& parentObject = container->GetObject();
    for (std::size_t i = 0; i < parentObject.GetChildCount(); ++i) {
        const Engine::SceneObject* child = parentObject.GetChild(i);
        if (child->IsDestroyed()) continue;
        if (AchievementItemView* thumbnail = child->GetComponent<AchievementItemView>()) found.push_back(thumbnail);
    }
    return found;
}

// Works out the height from the number of achievements, not from the children. Without a container
// or a grid on it, the size and the scroll position are left alone.
void AchievementsPage::FitContainer(int count) const {
    Engine::RectTransform* container = thumbContainer.Get();
    const Engine::GridLayoutGroup* grid = container ? container->GetObject().GetComponent<Engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    int columns = grid->constraintCount;
    if (columns <= 0) {
        // One spacing is added because n columns have only n - 1 gaps. With a width of 430,
        // paddings of 10, cells of 200 and a spacing of 10, room is 420 and step is 210, giving 2
        // columns; without the extra 10 it would give 1.
        const float room = container->GetSize().x - grid->padding.left - grid->padding.right + grid->spacing.x;
        const float step = grid->cellSize.x + grid->spacing.x;
        columns = step > 0 ? static_cast<int>(std::floor(room / step)) : 1;
    }
    // A container narrower than one cell gives 0 columns above, which would divide by zero in the
    // next step.
    columns = std::max(1, columns);
    // Rounds up: 5 thumbnails in 2 columns need (5 + 1) / 2 = 3 rows, and none need 0.
    const int rows = (count + columns - 1) / columns;
    float height = grid->padding.top + grid->padding.bottom + static_cast<float>(rows) * grid->cellSize.y;
    // Gaps lie between rows only. With cells 100 high, a spacing of 10 and paddings of 5, 3 rows
    // need 10 + 300 + 20 = 330. The test keeps 0 rows from taking a gap away.
    if (rows > 1) height += static_cast<float>(rows - 1) * grid->spacing.y;
    container->SetSizeDelta({container->GetSizeDelta().x, height});
    // Done at once, so that the scroll position set below applies to the new height.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    // The list starts at its top.
    if (auto* scroll = container->GetObject().GetComponentInParent<Engine::ScrollRect>(true)) {
        scroll->SetNormalizedPosition({scroll->GetNormalizedPosition().x, 1});
    }
}

void AchievementsPage::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("title", title);
    fields.ReadRef("thumbContainer", thumbContainer);
    fields.ReadRef("notifications", notifications);
    fields.ReadRef("parent", parent);
    fields.Read("LeftItemTemplate", LeftItemTemplate);
    fields.Read("RightItemTemplate", RightItemTemplate);
}

// Clone copies the achievements list as well, so a page meant as a pattern should be cloned before
// it is filled.
void AchievementsPage::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(title);
    map.Remap(thumbContainer);
    map.Remap(notifications);
    map.Remap(parent);
}

}  // namespace Vaskor
