#pragma once
// One season's cell of the history timeline: the bar that fills as the
// season is reached, the marker on it and the season's label. The parts are
// the cell's children "Fill" (an image filled from 0 to 1), "MarkerOn" (a
// raw image) and "Label" (a text), taken when the cell is created
// (TakeParts); a part the cell lacks stays empty and is left alone.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class HistogramSeasonView : public Engine::Component {
public:
    HistogramSeasonView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Image> fill;
    Engine::WeakRef<Engine::RawImage> marker;
    Engine::WeakRef<Engine::Text> label;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HistogramSeasonView>(*this); }
    // The parts are found by name; the template gives no fields.
    void Read(Engine::TemplateFields&) {}

    // Takes the parts from the children; the timeline calls it once it has
    // created the cell.
    void TakeParts();

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
