#pragma once
// Fits an element to the width of its canvas, once, before its first frame
// update. On a canvas narrower than the reference width of 768 units the
// element is scaled down by canvas width / 768; on a wider one an element
// with a grid layout widens the grid's cells to a third of its parent's
// width. Later changes of the canvas size are not followed.

#include <memory>

#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class TemplateFields;
}

namespace Imbrel {

class UIWidthScaler : public Engine::Component {
public:
    static constexpr float IPHONE7_CANVAS_WIDTH = Engine::Canvas::kReferenceWidth;

    UIWidthScaler() : Component(kNoFrameCalls) {}

    // Scales for the width of the nearest canvas above the element (see
    // above); without a canvas it logs a warning and changes nothing.
    void Scale();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIWidthScaler>(*this); }
    void Read(Engine::TemplateFields& /*fields*/) {}

protected:
    void Awake() override;
    void Start() override { Scale(); }

private:
    Engine::WeakRef<Engine::GridLayoutGroup> gridLayout_;  // on the same element, if any
};

}  // namespace Imbrel
