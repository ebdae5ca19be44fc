/*
 * Lays an animated hint over the top bar's gauge row. Spawn clones the overlay, aligns its
 * container with the gauges through CoverGauges and then starts the animation through Show. The
 * position is taken once, at spawning, from the live TopPanel, so the bar should exist by then;
 * later changes to the bar's layout are not followed.
 */
#include "ui/TutorialPointers.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// These strings must match the animator's state names; a value outside the enum falls through to
// nullptr, which Show ignores.
const char* StateName(TutorialPointers::PType type) {
    switch (type) {
        case TutorialPointers::PType::ThumbClick: return "ThumbClick";
        case TutorialPointers::PType::BalanceSwap: return "BalanceSwap";
        case TutorialPointers::PType::ClockClick: return "ClockClick";
    }
    return nullptr;
}

}  // namespace

TutorialPointers* TutorialPointers::Spawn(Game& game, PType type) {
    if (!game.uiTemplates || !game.rt) {
        Engine::Log::Warning("[TutorialPointers] No game templates or canvas to point with.");
        return nullptr;
    }
    auto* pointers = ScreenSpawn::Spawn<TutorialPointers>(game.uiTemplates->TutorialTemplate, game.rt);
    if (!pointers) return nullptr;
    pointers->CoverGauges();
    pointers->Show(type);
    return pointers;
}

void TutorialPointers::CoverGauges() {
    Engine::SceneObject* container = GetObject().Find(kContainer);
    TopPanel* bar = TopPanel::Current();
    SinCategoryView* gauges = bar ? bar->sinCategories.Get() : nullptr;
    // Without a container or a gauge row the template's own placement stays.
    if (!container || !gauges) return;
    const Engine::RectTransform& area = gauges->GetObject().GetTransform();
    // Anchors are relative to the parent, so the container first moves beside the gauges, where
    // the copied rectangle values mean the same thing.
    container->SetParent(area.GetObject().GetParent(), Engine::SceneObject::Placement::KeepLocal);
    Engine::RectTransform& rect = container->GetTransform();
    rect.SetAnchors(area.GetAnchorMin(), area.GetAnchorMax());
    rect.SetPivot(area.GetPivot());
    rect.SetAnchoredPosition(area.GetAnchoredPosition());
    rect.SetSizeDelta(area.GetSizeDelta());
    // Back under the overlay, keeping the place on screen it has just taken, so that it is removed
    // together with the overlay.
    container->SetParent(&GetObject(), Engine::SceneObject::Placement::KeepWorld);
}

void TutorialPointers::Show(PType type) {
    const char* state = StateName(type);
    Engine::Animator* animator = pointerAnim.Get();
    if (state && animator) animator->Play(state);
}

void TutorialPointers::Destroy() {
    // Makes repeated calls harmless.
    if (!GetObject().IsDestroyed()) GetObject().Destroy();
}

void TutorialPointers::Read(Engine::TemplateFields& fields) { fields.ReadRef("pointerAnim", pointerAnim); }

void TutorialPointers::RemapReferences(const Engine::CloneMap& map) { map.Remap(pointerAnim); }

}  // namespace Vaskor
