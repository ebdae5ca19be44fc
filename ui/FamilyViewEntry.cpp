/*
 * Draws one family member and turns its switch into a change of hasAllowance, in the inverse
 * sense: switch on, allowance off. Set fills the row and subscribes to the switch; on a flip
 * OnAllowanceToggled changes the member first, then RefreshToggle redraws from it and the page
 * updates its total. The member holds the state, and the row only mirrors it. The breathing is a
 * routine in pulse_ that RefreshToggle stops and starts.
 */
#include "ui/FamilyViewEntry.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "core/Presentation.h"
#include "engine/App.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/FamilyView.h"

namespace Vaskor {

// Leaves out pulse_ and toggled_, so a cloned row neither breathes nor listens to its switch until
// Set is called.
FamilyViewEntry::FamilyViewEntry(const FamilyViewEntry& other)
    : Component(other),
      aura(other.aura),
      silhouette(other.silhouette),
      nameField(other.nameField),
      costField(other.costField),
      toggle(other.toggle),
      toggleAlpha(other.toggleAlpha),
      parent(other.parent),
      member(other.member),
      thumbStateNormal(other.thumbStateNormal),
      thumbStateTense(other.thumbStateTense),
      thumbStateCritical(other.thumbStateCritical),
      thumbStateDead(other.thumbStateDead) {}

FamilyViewEntry::~FamilyViewEntry() = default;

void FamilyViewEntry::Set(FamilyMember& shown) {
    member = &shown;
    // Without a parent the silhouette keeps its sprite, and the cost below falls back to the
    // member's own.
    if (Engine::Image* image = silhouette.Get(); image && parent) {
        image->sprite = shown.gender == IPerson::Gender::Female ? parent->femaleSilhouette : parent->maleSilhouette;
    }
    if (Engine::Image* image = aura.Get()) image->color = StateColor(shown.lastState());
    if (Engine::Text* text = nameField.Get()) text->text = shown.name;
    if (Engine::Text* text = costField.Get()) {
        text->text = "-" + std::to_string(parent ? parent->ChargedUpkeep(shown) : shown.cost);
    }
    RefreshToggle();
    if (Engine::Toggle* control = toggle.Get()) {
        toggled_ = control->onValueChanged.Subscribe([this](bool) { OnAllowanceToggled(); });
        control->interactable = shown.lastState() != FamilyMember::State::Dead;
    }
}

void FamilyViewEntry::RefreshToggle() {
    // Stopped first in every case, or a second routine would write to the same scale.
    pulse_.StopAll();
    Engine::Toggle* control = toggle.Get();
    if (!member || !control) return;
    // A notification here would run OnAllowanceToggled, which flips the allowance again and calls
    // back into this method.
    control->SetIsOnWithoutNotify(!member->hasAllowance);
    Engine::CanvasGroup* group = toggleAlpha.Get();
    if (!member->hasAllowance) {
        // The stopped breathing leaves the scale wherever it was, so it is put back to 1.
        control->GetTransform().SetLocalScale({1, 1});
        if (group) group->alpha = kWithheldAlpha;
        return;
    }
    if (group) group->alpha = 1;
    if (Engine::App::Current()) pulse_.Start(Pulse(toggle));
}

void FamilyViewEntry::OnAllowanceToggled() {
    if (!member) return;
    // Flips the stored value and ignores the one the event carries, so it counts on one
    // notification per flip.
    member->hasAllowance = !member->hasAllowance;
    Game* game = parent ? parent->game : nullptr;
    if (game) game->presentation().PlayTransactionSound(member->hasAllowance);
    RefreshToggle();
    if (parent) parent->OnAllowanceChanged();
}

Engine::Color FamilyViewEntry::StateColor(FamilyMember::State state) const {
    switch (state) {
        case FamilyMember::State::Tense:
            return thumbStateTense;
        case FamilyMember::State::Critical:
            return thumbStateCritical;
        case FamilyMember::State::Dead:
            return thumbStateDead;
        default:
            return thumbStateNormal;
    }
}

float FamilyViewEntry::PulseScale(float seconds) {
    // Wraps time into one cycle of 2.66 s, with negative times taken as 0. At 0.665 s, halfway
    // down, OutCubic gives 0.875 and the scale is 1 - 0.15 * 0.875 = 0.869; at 1.33 s it is 0.85;
    // at 1.995 s InCubic gives 0.125 and it is 0.869 again.
    const float phase = std::fmod(std::max(seconds, 0.0f), 2 * kPulseSeconds);
    if (phase < kPulseSeconds) {
        return 1 + (kPulseLowScale - 1) * Engine::Evaluate(Engine::Ease::OutCubic, phase / kPulseSeconds);
    }
    return kPulseLowScale +
           (1 - kPulseLowScale) * Engine::Evaluate(Engine::Ease::InCubic, (phase - kPulseSeconds) / kPulseSeconds);
}

Engine::Routine FamilyViewEntry::Pulse(Engine::WeakRef<Engine::Toggle> target) {
    float elapsed = 0;
    // The switch is looked up again after each frame, so the loop ends by itself once the switch
    // is gone.
    while (Engine::Toggle* control = target.Get()) {
        const float scale = PulseScale(elapsed);
        control->GetTransform().SetLocalScale({scale, scale});
        co_await Engine::NextFrame();
        elapsed += Engine::App::DeltaTime();
    }
}

void FamilyViewEntry::OnDestroy() {
    pulse_.StopAll();
    toggled_.Reset();
}

void FamilyViewEntry::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("aura", aura);
    fields.ReadRef("silhouette", silhouette);
    fields.ReadRef("nameField", nameField);
    fields.ReadRef("costField", costField);
    fields.ReadRef("toggle", toggle);
    fields.ReadRef("toggleAlpha", toggleAlpha);
    fields.Read("thumbStateNormal", thumbStateNormal);
    fields.Read("thumbStateTense", thumbStateTense);
    fields.Read("thumbStateCritical", thumbStateCritical);
    fields.Read("thumbStateDead", thumbStateDead);
}

// parent and member are not remapped: the page sets both when it fills the row.
void FamilyViewEntry::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(aura);
    map.Remap(silhouette);
    map.Remap(nameField);
    map.Remap(costField);
    map.Remap(toggle);
    map.Remap(toggleAlpha);
}

}  // namespace Vaskor
