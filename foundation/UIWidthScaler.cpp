/*
 * Compares the canvas width with a reference width and either shrinks the element or resizes its
 * grid cells. Awake looks up the grid once, and Start then runs Scale, which relies on that
 * lookup.
 */
#include "foundation/UIWidthScaler.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Imbrel {

namespace {
// How close to the reference width counts as the reference width itself.
constexpr float kTolerance = 1e-5f;
}  // namespace

void UIWidthScaler::Awake() { gridLayout_ = GetComponent<Engine::GridLayoutGroup>(); }

void UIWidthScaler::Scale() {
    const Engine::Canvas* canvas = GetObject().GetComponentInParent<Engine::Canvas>(true);
    if (!canvas) {
        Engine::Log::Warning("[UIWidthScaler] " + GetObject().GetPath() + " is not on a canvas; it is not scaled.");
        return;
    }
    const float ratio = canvas->GetTransform().GetSize().x / IPHONE7_CANVAS_WIDTH;
    Engine::RectTransform& rect = GetTransform();
    // A 384-unit canvas gives 0.5, so the element is drawn at half size and its grid is left
    // alone.
    if (ratio < 1) {
        rect.SetLocalScale({ratio, ratio});
        return;
    }
    Engine::GridLayoutGroup* grid = gridLayout_.Get();
    const Engine::RectTransform* parent = rect.GetParent();
    if (!grid || !parent || std::fabs(ratio - 1) <= kTolerance) return;
    grid->cellSize.x = parent->GetSize().x / 3;
    const bool wasEnabled = grid->IsEnabled();
    // Enabled just for the rebuild, then put back, so a disabled grid stays disabled afterwards.
    grid->SetEnabled(true);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    grid->SetEnabled(wasEnabled);
}

}  // namespace Imbrel
