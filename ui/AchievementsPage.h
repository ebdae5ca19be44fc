#pragma once
// One page of the achievements browser: the endings (page 0), the story
// characters (1) or the parish improvements (2), each achievement a
// thumbnail in a scrolling grid, titled with how many of them are unlocked
// ("Endings (5 / 12)").
//
// The page lists, in their own order: every ending of the endings table;
// every registered story character that is no random villager's role and
// carries achievement data; every deck that is no selector and announces
// its unlocking. Thumbnails alternate between the left and the right
// template from the first one on. Another page index warns, titles the page
// "The Unknown (0 / 0)" and lists nothing. The grid's container grows to
// hold every row, so its scroll view reaches the last one.
//
// The page's badge shows while one of its achievements is unlocked and not
// yet seen.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/IPageScrollerPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class AchievementItemView;
class AchievementView;
class Game;
class IAchievable;

// The page index of each kind of achievement.
enum class AchievementType : int { Endings = 0, People = 1, Improvements = 2 };

class AchievementsPage : public Imbrel::IPageScrollerPage {
public:
    AchievementsPage() : IPageScrollerPage(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::RectTransform> thumbContainer;
    Engine::WeakRef<Engine::SceneObject> notifications;
    Engine::WeakRef<AchievementView> parent;
    // The thumbnail templates by resource path: the first, third, ...
    // thumbnail from the left one, the second, fourth, ... from the right one.
    std::string LeftItemTemplate;
    std::string RightItemTemplate;
    AchievementType pageType = AchievementType::Endings;
    // The achievements shown, in thumbnail order; not owned.
    std::vector<IAchievable*> achievements;

    // Takes the index as the page type and fills the page.
    void Initialize(int pageIdx) override;
    void Populate();
    // "Endings", "People", "Improvements"; "The Unknown" for another type.
    std::string GetTitle() const;
    void RefreshNotifications();
    // The thumbnails, in order.
    std::vector<AchievementItemView*> thumbnails() const;

    // The achievements of a page type, from the game's tables, in their order.
    static std::vector<IAchievable*> Collect(const Game& game, AchievementType type);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AchievementsPage>(*this); }
    // Reads "title", "thumbContainer", "notifications", "parent" (references)
    // and "LeftItemTemplate", "RightItemTemplate" (resource paths).
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The container's height becomes what its grid's rows need.
    void FitContainer(int count) const;
};

}  // namespace Vaskor
