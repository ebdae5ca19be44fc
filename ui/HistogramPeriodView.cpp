/*
 * Finds the bracket's parts by child name and applies colour and alpha to those that exist.
 * TakeParts has to run before SetColor or SetAlpha, which do nothing while the references are
 * empty.
 */
#include "ui/HistogramPeriodView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vaskor {
namespace {

// A missing child and a child without the wanted component both leave the reference empty,
// replacing whatever it held.
template <typename T>
void TakeChild(const Engine::SceneObject& bracket, std::string_view name, Engine::WeakRef<T>& part) {
    Engine::SceneObject* child = bracket.Find(name);
    part = Engine::WeakRef<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void HistogramPeriodView::TakeParts() {
    TakeChild(GetObject(), "Graphic", graphic);
    TakeChild(GetObject(), "Marker", marker);
    TakeChild(GetObject(), "Priest", priestName);
    self = Engine::WeakRef<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
}

void HistogramPeriodView::SetColor(Engine::Color color) {
    if (Engine::Image* bar = graphic.Get()) bar->color = color;
    if (Engine::Image* cap = marker.Get()) cap->color = color;
}

void HistogramPeriodView::SetAlpha(float alpha) {
    // One value on the group fades bar, marker and name together.
    if (Engine::CanvasGroup* group = self.Get()) group->alpha = alpha;
}

void HistogramPeriodView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(graphic);
    map.Remap(marker);
    map.Remap(priestName);
    map.Remap(self);
}

}  // namespace Vaskor
