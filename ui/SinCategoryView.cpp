/*
 * Builds a row of gauges, one for each usable slot under thumbsParent, and runs what concerns the
 * row as a whole: freezing, reloading, waiting for animations and swapping between icons and
 * letters. The gauges animate themselves; the row holds them weakly in thumbs and passes calls on
 * or asks for their state. Binding them to categories is not done here. The order of thumbs
 * follows the slots and decides the direction of the swap, while letterView_ records which side is
 * shown.
 */
#include "ui/SinCategoryView.h"

#include "core/Game.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/DeadlySins.h"
#include "ui/SinCategoryThumb.h"

namespace Vaskor {

void SinCategoryView::Awake() {
    // A copy of a live row arrives with its gauges; a fresh row makes them.
    if (thumbs.empty()) Populate();
}

void SinCategoryView::Initialize(Game& game) {
    game_ = &game;
    sins_ = game.sins.get();
    // Dropped first, so that a game without bonuses does not leave the row listening to the
    // previous one.
    bonusesChanged_.Reset();
    if (game.bonuses) {
        bonusesChanged_ = game.bonuses->onBonusesChanged.Subscribe([this](BonusManager::Change change) {
            OnBonusesChanged(change);
        });
    }
}

void SinCategoryView::Populate() {
    thumbs.clear();
    Engine::RectTransform* parent = thumbsParent.Get();
    if (!parent) return;
    if (!CategoryThumbTemplate) CategoryThumbTemplate.Load();
    if (!CategoryThumbTemplate) {
        Engine::Log::Warning("[SinCategoryView] No gauge template at " + CategoryThumbTemplate.path);
        return;
    }
    Engine::SceneObject& slots = parent->GetObject();
    for (std::size_t i = 0; i < slots.GetChildCount(); ++i) {
        Engine::SceneObject* slot = slots.GetChild(i);
        // A skipped slot adds no entry, so an index in thumbs need not equal the slot's index.
        if (!slot || slot->IsDestroyed()) continue;
        for (std::size_t j = 0; j < slot->GetChildCount(); ++j) slot->GetChild(j)->Destroy();
        Engine::SceneObject* gauge = CategoryThumbTemplate.asset->Instantiate(slot);
        auto* thumb = gauge ? gauge->GetComponent<SinCategoryThumb>() : nullptr;
        if (!thumb) {
            Engine::Log::Warning("[SinCategoryView] The gauge template " + CategoryThumbTemplate.path +
                                 " has no SinCategoryThumb.");
            // The other slots use the same template and would fail alike, so one warning ends the
            // build.
            return;
        }
        thumbs.emplace_back(thumb);
    }
}

void SinCategoryView::OnBonusesChanged(BonusManager::Change change) {
    // Other kinds of change are left to each gauge, which animates to a new value in its
    // LateUpdate.
    if (change != BonusManager::Change::All) return;
    for (const auto& thumb : thumbs) {
        if (SinCategoryThumb* gauge = thumb.Get()) gauge->OnValueReloaded();
    }
}

SinCategoryThumb* SinCategoryView::GetThumb(const DeadlySinCategory* category) const {
    // An unbound gauge has a null category, so without this check a null argument would match it.
    if (!category) return nullptr;
    for (const auto& thumb : thumbs) {
        SinCategoryThumb* gauge = thumb.Get();
        if (gauge && gauge->category() == category) return gauge;
    }
    return nullptr;
}

// Stops gauges from noticing new changes, but an animation already running plays to its end.
void SinCategoryView::SetFreeze(bool frozen) {
    for (const auto& thumb : thumbs) {
        if (SinCategoryThumb* gauge = thumb.Get()) gauge->frozen = frozen;
    }
}

bool SinCategoryView::AnyChanging() const {
    for (const auto& thumb : thumbs) {
        const SinCategoryThumb* gauge = thumb.Get();
        if (gauge && gauge->changing()) return true;
    }
    return false;
}

Engine::Routine SinCategoryView::WaitDisplayAll() { return WaitSteps(Engine::WeakRef<SinCategoryView>(this)); }

// Ends at once when nothing is animating, and also when the row is gone. Marker animations do not
// count.
Engine::Routine SinCategoryView::WaitSteps(Engine::WeakRef<SinCategoryView> view) {
    for (;;) {
        const SinCategoryView* row = view.Get();
        if (!row || !row->AnyChanging()) co_return;
        co_await Engine::NextFrame();
    }
}

Engine::Routine SinCategoryView::SwapThumbView(bool instant) {
    return SwapSteps(Engine::WeakRef<SinCategoryView>(this), instant);
}

Engine::Routine SinCategoryView::SwapSteps(Engine::WeakRef<SinCategoryView> view, bool instant) {
    SinCategoryView* row = view.Get();
    if (!row) co_return;
    // Flipped before the sweep, so a swap started during another one goes back the other way.
    row->letterView_ = !row->letterView_;
    const bool letters = row->letterView_;
    // Letters sweep in from the right, icons come back from the left.
    const std::vector<Engine::WeakRef<SinCategoryThumb>> order(row->thumbs.begin(), row->thumbs.end());
    // The list was copied because the row may change or vanish during the waits; each gauge is
    // looked up again when its turn comes.
    const std::size_t count = order.size();
    for (std::size_t k = 0; k < count; ++k) {
        // With four gauges, letters visit 3, 2, 1, 0 and icons 0, 1, 2, 3.
        const std::size_t i = letters ? count - 1 - k : k;
        if (SinCategoryThumb* gauge = order[i].Get()) gauge->SetDisplayType(letters, instant);
        if (!instant) co_await Engine::WaitSeconds(kSwapStepSeconds);
    }
    // Looked up again, since the row may have been destroyed during the sweep.
    row = view.Get();
    if (!row || !row->game_ || !row->game_->tutorials) co_return;
    Tutorials& tutorials = *row->game_->tutorials;
    // Swapping the view counts for the tutorial only once the step before it has been played.
    if (tutorials.IsPlayed(Tutorials::Step::TapOnCategory) && !tutorials.IsPlayed(Tutorials::Step::ChangeCategoryView)) {
        tutorials.Complete(Tutorials::Step::ChangeCategoryView);
    }
}

Engine::Routine SinCategoryView::SwapThumbViewWithWait() {
    return SwapWithWaitSteps(Engine::WeakRef<SinCategoryView>(this));
}

Engine::Routine SinCategoryView::SwapWithWaitSteps(Engine::WeakRef<SinCategoryView> view) {
    // Gauges notice a changed meter in LateUpdate, so waiting for the end of the frame lets those
    // animations start; checked earlier, the row could seem at rest.
    co_await Engine::EndOfFrame();
    co_await WaitSteps(view);
    co_await SwapSteps(view, false);
}

void SinCategoryView::RestartSwap() {
    // Ends a sweep under way, so that two do not give the gauges opposite orders in turn.
    routines_.StopAll();
    routines_.Start(SwapThumbView(false));
}

// Sets the side directly, without a sweep and without completing a tutorial step.
void SinCategoryView::SetLetterView(bool letters) {
    letterView_ = letters;
    for (const auto& thumb : thumbs) {
        if (SinCategoryThumb* gauge = thumb.Get()) gauge->SetDisplayType(letters, true);
    }
}

void SinCategoryView::OnDestroy() { bonusesChanged_.Reset(); }

void SinCategoryView::Read(Engine::TemplateFields& fields) {
    fields.Read("CategoryThumbTemplate", CategoryThumbTemplate.path);
    fields.ReadRef("self", self);
    fields.ReadRef("thumbsParent", thumbsParent);
}

void SinCategoryView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(self);
    map.Remap(thumbsParent);
    // Gives a copied row its own gauges; as the list is then not empty, Awake does not build new
    // ones.
    map.Remap(thumbs);
}

}  // namespace Vaskor
