#pragma once
// The top bar's row of seven sin gauges, in category order.
//
// When the row wakes it clones its gauge template into each empty slot
// under thumbsParent (a copy of a live row keeps the copied gauges), so the
// gauges exist before the skin binds gauge i to category i. Initialize keeps
// the game and follows its bonuses: a change of kind All makes every gauge
// reload its meter at once; other kinds are ignored.
//
// The row shows icons or letters. SwapThumbView toggles the view gauge by
// gauge (to letters from the last gauge, to icons from the first, 0.1 s
// apart unless instant); SetLetterView sets a view outright, which is what
// loading a save does, so loading twice never flips it back. The saved
// "letterViewMode" of the deadly sins is this view.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"
#include "rules/BonusManager.h"
#include "ui/UITemplate.h"

class DeadlySinCategory;

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class DeadlySins;
class Game;
class SinCategoryThumb;

class SinCategoryView : public Engine::Component {
public:
    static constexpr const char* kThumbTemplatePath = "UI/TopPanel/SinCategoryThumb";
    // The pause between two gauges of a swap that is not instant.
    static constexpr float kSwapStepSeconds = 0.1f;

    SinCategoryView() : Component(kNoFrameCalls) {}

    // Template-set: one gauge (the resource path "CategoryThumbTemplate"),
    // the row, and the parent of the gauges' slots.
    UITemplate CategoryThumbTemplate{kThumbTemplatePath};
    Engine::WeakRef<Engine::RectTransform> self;
    Engine::WeakRef<Engine::RectTransform> thumbsParent;
    // The gauges in slot order, which is the category order.
    std::vector<Engine::WeakRef<SinCategoryThumb>> thumbs;

    // Keeps the game and its deadly sins and follows its bonuses.
    void Initialize(Game& game);
    // Clones a fresh gauge into every slot (replacing any gauge there).
    void Populate();
    void OnBonusesChanged(BonusManager::Change change);

    // The first gauge showing the category, or null.
    SinCategoryThumb* GetThumb(const DeadlySinCategory* category) const;
    // Sets `frozen` on every gauge.
    void SetFreeze(bool frozen);

    // Ends in the first frame in which no gauge animates its value (at once
    // when none does).
    Engine::Routine WaitDisplayAll();
    // Toggles icons and letters; then, once the player has tapped a
    // category, the tutorial step ChangeCategoryView is complete.
    Engine::Routine SwapThumbView(bool instant);
    // Waits for the end of the frame and for the gauges, then swaps.
    Engine::Routine SwapThumbViewWithWait();
    // Stops every routine running on the row (a swap stops where it is) and
    // starts SwapThumbView(false) on it: the row's swipe.
    void RestartSwap();

    bool letterView() const { return letterView_; }
    // Shows letters or icons on every gauge at once, whatever the row showed.
    void SetLetterView(bool letters);

    Game* game() const { return game_; }
    DeadlySins* sins() const { return sins_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SinCategoryView>(*this); }
    // Reads "CategoryThumbTemplate" (a resource path) and the references
    // "self" and "thumbsParent".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Routine SwapSteps(Engine::WeakRef<SinCategoryView> view, bool instant);
    static Engine::Routine WaitSteps(Engine::WeakRef<SinCategoryView> view);
    static Engine::Routine SwapWithWaitSteps(Engine::WeakRef<SinCategoryView> view);
    bool AnyChanging() const;

    Game* game_ = nullptr;
    DeadlySins* sins_ = nullptr;
    bool letterView_ = false;
    Engine::NotCloned<Engine::Subscription> bonusesChanged_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
