/*
 * Looks up the fill, marker and label of a season cell by child name, so that the timeline can
 * colour and fade them.
 */
#include "ui/HistogramSeasonView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vaskor {
namespace {

// Overwrites the reference in every case; it ends up empty if the child or its component is
// missing.
template <typename T>
void TakeChild(const Engine::SceneObject& cell, std::string_view name, Engine::WeakRef<T>& part) {
    Engine::SceneObject* child = cell.Find(name);
    part = Engine::WeakRef<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void HistogramSeasonView::TakeParts() {
    TakeChild(GetObject(), "Fill", fill);
    TakeChild(GetObject(), "MarkerOn", marker);
    TakeChild(GetObject(), "Label", label);
}

void HistogramSeasonView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(fill);
    map.Remap(marker);
    map.Remap(label);
}

}  // namespace Vaskor
