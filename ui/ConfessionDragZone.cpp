/*
 * Measures a dragged card face against one drop zone. Bind records the starting distance, DoUpdate
 * turns each new position into a travel ratio and an inside state, and Unbind clears both. The
 * ratio comes from the tracked rectangle but the inside state from the point passed in, so the two
 * must describe the same face.
 */
#include "ui/ConfessionDragZone.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFields.h"
#include "ui/Sounds.h"

namespace Vaskor {

void ConfessionDragZone::Awake() {
    if (!self) self = Engine::WeakRef<Engine::RectTransform>(&GetTransform());
    if (Engine::Scene* scene = GetObject().GetScene()) {
        const float width = scene->GetCanvas().GetTransform().GetSize().x - kWidthMargin;
        // A canvas 1080 wide gives a zone of 980; one narrower than the margin gives 0, not a
        // negative size.
        Self().SetSize({std::max(width, 0.0f), Self().GetSize().y});
    }
}

Engine::RectTransform& ConfessionDragZone::Self() const {
    Engine::RectTransform* rect = self.Get();
    return rect ? *rect : GetTransform();
}

void ConfessionDragZone::Bind(Engine::RectTransform& tracked, Engine::Vector2 point) {
    trackedObject_ = Engine::WeakRef<Engine::RectTransform>(&tracked);
    basePoint_ = CentreOf(tracked).x;
    baseDelta_ = CentreOf(Self()).x - basePoint_;
    radiusRatio_ = 0;
    state_ = IsInsideZone(point) ? State::Inside : State::Outside;
}

void ConfessionDragZone::DoUpdate(Engine::Vector2 point) {
    Engine::RectTransform* tracked = trackedObject_.Get();
    if (!tracked) return;

    // Only travel toward the zone counts; a zone centred on the card has no
    // direction and never tilts it.
    radiusRatio_ = 0;
    const float travelled = CentreOf(*tracked).x - basePoint_;
    const bool sameSide = (travelled >= 0) == (baseDelta_ >= 0);
    // With the face starting at x 500 and the zone at 800, the delta is 300: at 650 the ratio is
    // 0.5, at 900 it is held at 1, and at 400 the signs differ, so it stays 0.
    if (baseDelta_ != 0 && sameSide) radiusRatio_ = std::clamp(travelled / baseDelta_, 0.0f, 1.0f);

    if (IsInsideZone(point)) {
        if (state_ == State::Inside) return;
        // Stored before the event, so a listener asking GetState already sees the new state.
        state_ = State::Inside;
        if (Game* game = Game::Get(); game && game->sounds) game->sounds->PlayEnterChoice();
        onStatusChanged.Invoke(true);
    } else {
        if (state_ == State::Outside) return;
        state_ = State::Outside;
        onStatusChanged.Invoke(false);
    }
}

bool ConfessionDragZone::Unbind() {
    // Read before the state is cleared; no leaving event is raised here.
    const bool wasInside = state_ == State::Inside;
    trackedObject_.Reset();
    baseDelta_ = kNoDelta;
    radiusRatio_ = 0;
    state_ = State::NotTracking;
    return wasInside;
}

Engine::Vector2 ConfessionDragZone::CentreOf(const Engine::RectTransform& rect) {
    return rect.TransformPoint(rect.GetRect().Center());
}

bool ConfessionDragZone::IsInsideZone(Engine::Vector2 point) const { return Self().ContainsScreenPoint(point); }

void ConfessionDragZone::Read(Engine::TemplateFields& fields) { fields.ReadRef("self", self); }

void ConfessionDragZone::RemapReferences(const Engine::CloneMap& map) { map.Remap(self); }

}  // namespace Vaskor
