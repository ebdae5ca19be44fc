/*
 * Runs the end-of-day menu from its fade-in to the night. Spawn clones and places it, Awake
 * connects the buttons and the back key, and Populate applies the locks and starts the fade.
 * Clicks arrive in OnAction as a number, which opens a village page or calls GoToSleep. That sets
 * asleep_, which shuts out further input, and starts Sleep, whose last step destroys the menu.
 * DoRoutine waits for exactly that, so the menu's destruction is the signal that the evening is
 * over.
 */
#include "ui/DayEndView.h"

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/BackStack.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/FamilyView.h"
#include "ui/Ledger.h"
#include "ui/MissionView.h"
#include "ui/ParishView.h"
#include "ui/NightPassingTransition.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/TavernView.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

bool ScreenIsPortrait() {
    const Engine::Scene* scene = Engine::Scene::Current();
    // Without a scene the answer is true, which leaves the landscape margins hidden.
    return !scene || scene->GetScreenSize().y > scene->GetScreenSize().x;
}

// Without tutorials no step counts as played, so the family and tavern buttons stay locked.
bool StepPlayed(const Game& game, Tutorials::Step step) { return game.tutorials && game.tutorials->IsPlayed(step); }

// A locked button takes no taps and shows dimmed.
void SetUnlocked(Engine::Button* button, bool unlocked) {
    if (!button) return;
    button->interactable = unlocked;
    // The dimming needs a CanvasGroup on the button's own object; without one the button is locked
    // but looks the same.
    if (auto* group = button->GetComponent<Engine::CanvasGroup>()) group->alpha = unlocked ? 1.0f : 0.45f;
}

}  // namespace

// Written by hand because backKey_ is a plain unique_ptr, which cannot be copied. Only template
// references are taken over; game, asleep_, the routines and the clicks start fresh. A new
// template reference has to be added here, in Read and in RemapReferences, or clones lose it.
DayEndView::DayEndView(const DayEndView& other)
    : Component(other),
      self(other.self),
      submenusParent(other.submenusParent),
      landscapeMargins(other.landscapeMargins),
      sleepBtn(other.sleepBtn),
      missionBtn(other.missionBtn),
      tavernBtn(other.tavernBtn),
      familyBtn(other.familyBtn),
      financesBtn(other.financesBtn),
      parishBtn(other.parishBtn) {}

DayEndView::DayEndView() : Component(kNoFrameCalls) {}

DayEndView::~DayEndView() = default;

std::unique_ptr<Engine::Component> DayEndView::Clone() const { return std::make_unique<DayEndView>(*this); }

Engine::Routine DayEndView::DoRoutine(Game& game, bool doEnterAnim) {
    // This is no coroutine itself: the menu is spawned during the call, and only the waiting is
    // left to the returned routine.
    return ScreenSpawn::WaitUntilGone(Spawn(game, doEnterAnim));
}

DayEndView* DayEndView::Spawn(Game& game, bool doEnterAnim) {
    if (!game.rt || !game.uiTemplates) {
        Engine::Log::Warning("[DayEndView] No root canvas or templates to open the end-of-day menu on.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<DayEndView>(game.uiTemplates->DayEndTemplate, game.rt);
    if (!view) return nullptr;
    // Drawn below the top bar: it takes the bar's place, the bar moving up one.
    if (TopPanel* bar = TopPanel::Current(); bar && bar->GetObject().GetParent() == game.rt) {
        // An index has meaning only among children of one parent, hence the parent test above.
        // With the bar at 3, the menu gets 3 and the bar moves to 4.
        view->GetObject().SetSiblingIndex(bar->GetObject().GetSiblingIndex());
    }
    if (Engine::SceneObject* margins = view->landscapeMargins.Get()) margins->SetActive(!ScreenIsPortrait());
    view->Populate(game, doEnterAnim);
    return view;
}

void DayEndView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    // The order must match the Action values, because the position becomes the action number:
    // familyBtn stands at 3 and Action::Family is 3. The lambda copies that number, so each button
    // keeps its own.
    const Engine::WeakRef<Engine::Button>* buttons[] = {&sleepBtn,  &missionBtn,  &tavernBtn,
                                                         &familyBtn, &financesBtn, &parishBtn};
    for (int action = 0; action < 6; ++action) {
        if (Engine::Button* button = buttons[action]->Get()) {
            clicks_[action] = button->onClick.Subscribe([this, action] { OnAction(action); });
        }
    }
}

void DayEndView::OnDestroy() {
    backKey_.reset();
    // The fade was started with this menu as its owner, and the same pointer cancels it here.
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
}

void DayEndView::Populate(Game& owner, bool doEnterAnim) {
    game = &owner;
    // The locks follow the steps played at this moment; a step played later shows only when they
    // are set again.
    SetUnlocked(familyBtn.Get(), StepPlayed(owner, Tutorials::Step::Wife));
    SetUnlocked(tavernBtn.Get(), StepPlayed(owner, Tutorials::Step::Tavern));
    if (owner.time) owner.time->OnDayEndedShown();
    if (owner.sounds) owner.sounds->PlayEnvironment(GameEnvironment::EndOfDay);

    Engine::Tweens* tweens = Engine::Tweens::Current();
    if (!doEnterAnim || !tweens) {
        // Set outright, as the template's group may hold another alpha.
        SetAlpha(1);
        return;
    }
    // Hidden before the tween starts, so the menu cannot flash at full alpha before the first
    // step.
    SetAlpha(0);
    // The step holds a weak reference, so a call after the menu is gone does nothing.
    auto step = [view = Engine::WeakRef<DayEndView>(this)](float alpha) {
        if (view) view->SetAlpha(alpha);
    };
    tweens->Value(this, 0.0f, 1.0f, kFadeInSeconds, step)
        .SetEase(Engine::Ease::OutCirc)
        .TiedTo(Engine::LifetimeOf(*this));
}

void DayEndView::OnAction(int action) {
    // Tested before the tap sound, so late clicks are silent too.
    if (asleep_) return;
    Sounds* sounds = game ? game->sounds : nullptr;
    if (sounds) sounds->PlayButtonTap();
    // Action has int as its fixed underlying type, so casting an unknown number is well defined
    // and lands in default.
    switch (static_cast<Action>(action)) {
        case Action::GoToSleep:
            GoToSleep();
            break;
        case Action::Mission:
            // The pages need submenusParent as their parent; without it the tap sounds and no page
            // opens.
            if (game && submenusParent) MissionView::Spawn(*game, submenusParent->GetObject());
            break;
        case Action::Tavern:
            if (game && submenusParent) TavernView::Spawn(*game, submenusParent->GetObject());
            break;
        case Action::Family:
            if (game && submenusParent) FamilyView::Spawn(*game, submenusParent->GetObject());
            break;
        case Action::Finances:
            if (game && submenusParent) Ledger::Spawn(*game, submenusParent->GetObject());
            break;
        case Action::Parish:
            if (game && submenusParent) ParishView::Spawn(*game, submenusParent->GetObject());
            break;
        default:
            break;
    }
}

void DayEndView::AndroidBackKey() {
    if (asleep_ || !game || !game->rt) return;
    ExitConfirmationPopup::Spawn(*game->rt);
}

void DayEndView::GoToSleep() {
    // Set first, so that a second click cannot start a second night. The flag stops buttons and
    // back key even when the menu has no CanvasGroup to switch off.
    asleep_ = true;
    if (Engine::CanvasGroup* group = self.Get()) group->interactable = false;
    if (Sounds* sounds = game ? game->sounds : nullptr) {
        sounds->PlayEnvironment(GameEnvironment::None);
        sounds->PlayGoToSleep();
    }
    routines_.Start(Sleep(Engine::WeakRef<DayEndView>(this), game));
}

// Static, with a weak reference instead of this: the menu may disappear while the night plays, so
// it is looked up again after the wait. Both parameters are taken by value and so live in the
// coroutine's own frame.
Engine::Routine DayEndView::Sleep(Engine::WeakRef<DayEndView> view, Game* game) {
    if (game) {
        // The callback only makes the menu invisible. Destroying it there would let DoRoutine's
        // caller go on before the transition has ended.
        NightPassingTransition::Callback hide = [view] {
            if (DayEndView* menu = view.Get()) menu->SetAlpha(0);
        };
        co_await NightPassingTransition::DoRoutine(*game, std::move(hide));
    }
    // Without a game there is no night to play, and the menu is destroyed straight away, so the
    // waiting routine still ends.
    if (DayEndView* menu = view.Get()) menu->GetObject().Destroy();
}

void DayEndView::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = self.Get()) group->alpha = alpha;
}

void DayEndView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("self", self);
    fields.ReadRef("submenusParent", submenusParent);
    fields.ReadRef("landscapeMargins", landscapeMargins);
    fields.ReadRef("sleepBtn", sleepBtn);
    fields.ReadRef("missionBtn", missionBtn);
    fields.ReadRef("tavernBtn", tavernBtn);
    fields.ReadRef("familyBtn", familyBtn);
    fields.ReadRef("financesBtn", financesBtn);
    fields.ReadRef("parishBtn", parishBtn);
}

void DayEndView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(self);
    map.Remap(submenusParent);
    map.Remap(landscapeMargins);
    map.Remap(sleepBtn);
    map.Remap(missionBtn);
    map.Remap(tavernBtn);
    map.Remap(familyBtn);
    map.Remap(financesBtn);
    map.Remap(parishBtn);
}

}  // namespace Vaskor
