#pragma once
// An on/off control. A click flips it (unless it is on in a group that does
// not allow switching everything off). onValueChanged is raised only when
// the value really changes, never by SetIsOnWithoutNotify. The optional
// graphic (a check mark) is enabled exactly while the toggle is on.
//
// In a ToggleGroup, turning one toggle on turns the others of the group off
// (each raising its own onValueChanged). A toggle belongs to its group
// while it is active and enabled.

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class Graphic;
class TemplateFields;
class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
public:
    Toggle() : Component(kNoFrameCalls) {}

    bool interactable = true;
    WeakRef<Graphic> graphic;
    SceneEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* GetGroup() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& event) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }
    void Read(TemplateFields& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = false;
    WeakRef<ToggleGroup> group_;
};

}  // namespace Engine
