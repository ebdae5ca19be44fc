/*
 * Moves, resizes or hides an element once, in Awake, when the screen is wider than tall. Read
 * fills only those optionals whose keys the template has, and Awake applies only the filled ones,
 * so the rest of the portrait rect stays as it is.
 */
#include "ui/LandscapePlacement.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Vaskor {
namespace {

// A key that is present counts even with a value of (0, 0), whereas a missing one leaves the
// optional empty.
void ReadOptional(Engine::TemplateFields& fields, const char* key, std::optional<Engine::Vector2>& value) {
    if (!fields.Has(key)) return;
    Engine::Vector2 read;
    fields.Read(key, read);
    value = read;
}

}  // namespace

bool LandscapePlacement::IsLandscape() {
    const Engine::Scene* scene = Engine::Scene::Current();
    // A square screen counts as portrait: 800 by 600 is landscape, 600 by 600 is not.
    return scene && scene->GetScreenSize().x > scene->GetScreenSize().y;
}

void LandscapePlacement::Awake() {
    if (!IsLandscape()) return;
    Engine::RectTransform& rect = GetTransform();
    if (anchorMin) rect.SetAnchorMin(*anchorMin);
    if (anchorMax) rect.SetAnchorMax(*anchorMax);
    if (pivot) rect.SetPivot(*pivot);
    if (anchoredPosition) rect.SetAnchoredPosition(*anchoredPosition);
    if (sizeDelta) rect.SetSizeDelta(*sizeDelta);
    if (scale) rect.SetLocalScale(*scale);
    if (!shown) GetObject().SetActive(false);
}

void LandscapePlacement::Read(Engine::TemplateFields& fields) {
    ReadOptional(fields, "anchorMin", anchorMin);
    ReadOptional(fields, "anchorMax", anchorMax);
    ReadOptional(fields, "pivot", pivot);
    ReadOptional(fields, "anchoredPosition", anchoredPosition);
    ReadOptional(fields, "sizeDelta", sizeDelta);
    ReadOptional(fields, "scale", scale);
    fields.Read("shown", shown);
}

}  // namespace Vaskor
