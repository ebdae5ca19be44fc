#pragma once
// Another placement of a screen's element when the screen is wider than
// tall. A template that serves both orientations gives the element its
// portrait rect as usual and, in this component, what changes in
// landscape: any of "anchorMin", "anchorMax", "pivot", "anchoredPosition",
// "sizeDelta" and "scale", and "shown" (false hides the element there).
// The change is made once, when the element wakes.

#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class TemplateFields;
}

namespace Vaskor {

class LandscapePlacement : public Engine::Component {
public:
    LandscapePlacement() : Component(kNoFrameCalls) {}

    std::optional<Engine::Vector2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
    bool shown = true;

    // Whether the current scene's screen is wider than tall (no scene: no).
    static bool IsLandscape();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LandscapePlacement>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
};

}  // namespace Vaskor
