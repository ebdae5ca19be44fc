#pragma once
// Opacity and input switches for a whole subtree.
//
// The alpha drawn for an object is the product of the alphas of every
// enabled CanvasGroup on it and its ancestors (GetGroupAlpha). With
// interactable off, nothing in the subtree receives pointer events or
// counts as interactable (buttons, toggles); with blocksRaycasts off the
// subtree is invisible to the pointer, so what lies below gets the events.

#include <memory>

#include "engine/Graphic.h"
#include "engine/scene/Component.h"

namespace Engine {

class SceneObject;
class TemplateFields;

class CanvasGroup : public Component, public IAlphaGroup {
public:
    CanvasGroup() : Component(kNoFrameCalls) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
    void Read(TemplateFields& fields);

    // The product of the group alphas on the object and its ancestors.
    static float GetGroupAlpha(const SceneObject& object);
    // False when a group on the object or an ancestor is not interactable.
    static bool IsInteractable(const SceneObject& object);
};

}  // namespace Engine
