#pragma once
// A clickable control: a click on it (or on a child that takes no click of
// its own) raises onClick while the button is interactable, is enabled and
// no CanvasGroup above forbids interaction. The button needs a graphic with
// raycastTarget on its object or a child to be hit.

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/PointerHandlers.h"

namespace Engine {

class TemplateFields;

class Button : public Component, public IPointerClickHandler {
public:
    Button() : Component(kNoFrameCalls) {}

    bool interactable = true;
    SceneEvent<> onClick;

    // Interactable, active and enabled, and allowed by every CanvasGroup above.
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& event) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    void Read(TemplateFields& fields);
};

}  // namespace Engine
