/*
 * Holds weak references to the toggles that register themselves and switches the others off when
 * one turns on. Toggle calls in through Register, Unregister and OnToggleOn, and the group answers
 * with Toggle::Set(false), which never leads back into OnToggleOn.
 */
#include "engine/scene/ToggleGroup.h"

#include <algorithm>

#include "engine/scene/TemplateFields.h"
#include "engine/scene/Toggle.h"

namespace Engine {

bool ToggleGroup::AnyTogglesOn() const { return GetActiveToggle() != nullptr; }

Toggle* ToggleGroup::GetActiveToggle() const {
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get(); toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

// Applies whatever allowSwitchOff says.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    // A listener may change the members; work on the members as they are now.
    const std::vector<WeakRef<Toggle>> members = toggles_;
    for (const auto& ref : members) {
        if (Toggle* toggle = ref.Get()) toggle->Set(false, notify);
    }
}

// Expired references are swept out first, and registering a member twice has no effect.
void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const WeakRef<Toggle>& ref) { return !ref; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const WeakRef<Toggle>& ref) { return !ref || ref == &toggle; });
}

void ToggleGroup::OnToggleOn(Toggle& toggle, bool notify) {
    // Set can raise events whose listeners register or unregister toggles, so the loop walks a
    // copy.
    const std::vector<WeakRef<Toggle>> members = toggles_;
    for (const auto& ref : members) {
        Toggle* other = ref.Get();
        if (other && other != &toggle) other->Set(false, notify);
    }
}

void ToggleGroup::Read(TemplateFields& fields) { fields.Read("allowSwitchOff", allowSwitchOff); }

}  // namespace Engine
