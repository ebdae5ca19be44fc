/*
 * Turns a pointer click into onClick, testing at the moment of the click whether the button's own
 * flag, its enabled state and the groups above allow it.
 */
#include "engine/scene/Button.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetObject());
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Read(TemplateFields& fields) { fields.Read("interactable", interactable); }

}  // namespace Engine
