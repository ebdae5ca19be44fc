#pragma once
// One drop zone of the confession card: while bound to the dragged card
// face it tracks how far the face has travelled toward the zone (0 to 1)
// and whether the face's centre lies inside the zone, and raises
// onStatusChanged(true) on entering (with the choice-entered sound) and
// onStatusChanged(false) on leaving.
//
// Every position is a rectangle's centre in world space (the screen in
// pixels), so the zone and the card may sit anywhere in the tree and at any
// canvas scale.
// When it is created the zone becomes as wide as the canvas less 100 units;
// its height stays as the template gives it.
//
// Template field: "self" (the zone's own rectangle; its own object when
// left out).

#include <limits>
#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class ConfessionDragZone : public Engine::Component {
public:
    enum class State : int { NotTracking = 0, Outside = 1, Inside = 2 };

    static constexpr float kNoDelta = std::numeric_limits<float>::max();
    // Canvas units the zone is narrower than the canvas.
    static constexpr float kWidthMargin = 100;

    ConfessionDragZone() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::RectTransform> self;
    // Raised on entering (true) and leaving (false) while bound.
    Engine::SceneEvent<bool> onStatusChanged;

    // Starts tracking the card face; Inside when the point (a world point,
    // normally the face's centre) lies in the zone, else Outside. No event.
    void Bind(Engine::RectTransform& tracked, Engine::Vector2 point);
    // Updates the travel ratio and the inside state for the face's new
    // centre; nothing while not tracking.
    void DoUpdate(Engine::Vector2 point);
    // Stops tracking; true when the face was inside.
    bool Unbind();
    // Whether the world point lies in the zone's rectangle, edges included.
    bool IsInsideZone(Engine::Vector2 point) const;
    // The centre of a rectangle in world space, whatever its pivot and scale.
    static Engine::Vector2 CentreOf(const Engine::RectTransform& rect);

    State GetState() const { return state_; }
    // The tracked face's centre x when tracking began.
    float GetBasePoint() const { return basePoint_; }
    // The zone's centre x less the face's centre x when tracking began
    // (world units); kNoDelta while not tracking.
    float GetBaseDelta() const { return baseDelta_; }
    // 0 to 1: how far the face has travelled toward the zone.
    float GetRadiusRatio() const { return radiusRatio_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ConfessionDragZone>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::RectTransform& Self() const;

    State state_ = State::NotTracking;
    Engine::WeakRef<Engine::RectTransform> trackedObject_;
    float basePoint_ = 0;
    float baseDelta_ = kNoDelta;
    float radiusRatio_ = 0;
};

}  // namespace Vaskor
