#pragma once
// The overlay that covers the screen from launch until the game has loaded.
//
// When its object is created the object is renamed "Loading"; every frame,
// in the late update, it moves to the last place among its siblings, so it
// stays drawn over every screen created under the same parent while the
// game loads. Close fades it out over one second and destroys it; it is
// never shown again.

#include <memory>

#include "engine/Routine.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class LoadingScreen : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/LoadingScreen";
    static constexpr const char* kObjectName = "Loading";
    static constexpr float kFadeSeconds = 1;

    LoadingScreen() : Component(kLateUpdateCall) {}

    // The overlay's transparency group.
    Engine::WeakRef<Engine::CanvasGroup> self;

    // Clones the loading screen's template under the parent (the root
    // canvas); nullptr, with a warning naming the path, when it is missing.
    static LoadingScreen* Spawn(Engine::SceneObject& parent);

    // Fades the overlay out and destroys it. Each frame, from the one it
    // starts in: once a second has passed the object is destroyed and the
    // routine ends; otherwise the group's alpha is the ease-in circular
    // curve from 1 to 0 at t = elapsed / 1 s, sqrt(1 - t*t), and the frame's
    // duration is added to the elapsed time. The first frame shows alpha 1.
    // The routine also ends as soon as the overlay is destroyed by anything
    // else, so nothing that waits for it can hang.
    Engine::Routine Close();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LoadingScreen>(*this); }
    // Reads "self" (a reference to the object with the CanvasGroup).
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void LateUpdate() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Routine Fade(Engine::WeakRef<LoadingScreen> screen);
};

}  // namespace Vaskor
