/*
 * Answers both subtree questions by walking from the object up through its parents on each call;
 * nothing is cached, so a changed group counts at the next query.
 */
#include "engine/scene/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

void CanvasGroup::Read(TemplateFields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::GetGroupAlpha(const SceneObject& object) {
    float product = 1;
    for (const SceneObject* o = &object; o; o = o->GetParent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // A disabled group is skipped rather than counted as 0: two groups at 0.5 with a disabled
        // one between them give 0.25.
        if (group && group->IsEnabled()) product *= group->alpha;
    }
    return product;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->GetParent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace Engine
