/*
 * Keeps an on/off value, its graphic and its group in step. Clicks, both setters and the group
 * itself change the value through Set, while Read fills it directly and leaves the graphic to
 * Awake. Group membership follows OnEnable, OnDisable and SetGroup.
 */
#include "engine/scene/Toggle.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // Stops repeated events when the value is unchanged.
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    ToggleGroup* group = group_.Get();
    // The group acts before this toggle's own event: if A is on and B is turned on, listeners hear
    // A false, then B true.
    if (on && group && IsActiveAndEnabled()) group->OnToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->Unregister(*this);
    group_ = WeakRef<ToggleGroup>(group);
    // A disabled toggle only stores the group; OnEnable registers it later. One that is on when it
    // joins turns the other members off.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->OnToggleOn(*this, true);
    }
}

bool Toggle::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetObject());
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    const ToggleGroup* group = group_.Get();
    // Limits clicks only; SetIsOn(false) can still leave the group with nothing on.
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) group->Register(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::RemapReferences(const CloneMap& map) {
    map.Remap(graphic);
    map.Remap(group_);
}

void Toggle::ShowGraphic() const {
    if (Graphic* shown = graphic.Get()) shown->SetEnabled(isOn_);
}

void Toggle::Read(TemplateFields& fields) {
    fields.Read("isOn", isOn_);
    fields.Read("interactable", interactable);
    fields.ReadRef("graphic", graphic);
    fields.ReadRef("group", group_);
}

}  // namespace Engine
