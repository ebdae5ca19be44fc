#pragma once
// At most one toggle of the group is on. With allowSwitchOff off, a click
// on the toggle that is on leaves it on. The members are the toggles that
// name this group and are active and enabled.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class TemplateFields;
class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() : Component(kNoFrameCalls) {}

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The first member that is on, or nullptr.
    Toggle* GetActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }
    void Read(TemplateFields& fields);

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other member off.
    void OnToggleOn(Toggle& toggle, bool notify);

    NotCloned<std::vector<WeakRef<Toggle>>> toggles_;
};

}  // namespace Engine
