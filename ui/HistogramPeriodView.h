#pragma once
// The bracket of one priest on the history timeline, beside the seasons he
// served: its bar, its cap marker, the priest's name and a group that fades
// the whole. The parts are the children "Graphic", "Marker" (images) and
// "Priest" (a text), and the group on the object itself, taken when the
// bracket is created (TakeParts); a missing part stays empty and is left alone.

#include <memory>

#include "engine/Math.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class HistogramPeriodView : public Engine::Component {
public:
    HistogramPeriodView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Image> graphic;
    Engine::WeakRef<Engine::Image> marker;
    Engine::WeakRef<Engine::Text> priestName;
    Engine::WeakRef<Engine::CanvasGroup> self;

    // The bar and the marker in that colour.
    void SetColor(Engine::Color color);
    void SetAlpha(float alpha);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HistogramPeriodView>(*this); }
    // The parts are found by name; the template gives no fields.
    void Read(Engine::TemplateFields&) {}

    // Takes the parts from the children; the timeline calls it once it has
    // created the bracket.
    void TakeParts();

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
