#pragma once
// A scroll view: the content rect is dragged inside the viewport rect (the
// ScrollRect's own rect unless set), along the allowed axes, and kept from
// leaving it: the content's edges never come inside the viewport's, and
// content smaller than the viewport stays at its top left.
//
// The normalized position is (0,0) with the content's bottom left at the
// viewport's bottom left and (1,1) with its top right at the viewport's top
// right; an axis on which the content is not larger than the viewport reads 0.

#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class TemplateFields;

class ScrollRect : public Component, public IDragHandler {
public:
    ScrollRect() : Component(kNoFrameCalls) {}

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    // Moves the content with the pointer, on the allowed axes, clamped.
    void OnDrag(const PointerEventData& event) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void Read(TemplateFields& fields);

protected:
    void RemapReferences(const CloneMap& map) override;

private:
    // The content's and the viewport's rects in the viewport's space.
    struct Bounds {
        LocalRect view;
        LocalRect content;
    };
    bool GetBounds(Bounds& bounds) const;
    // Moves the content by a movement in the viewport's space.
    void MoveContent(Vector2 viewportDelta) const;
    void Clamp() const;
};

}  // namespace Engine
