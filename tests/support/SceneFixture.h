#pragma once
// A headless app with a scene, for tests of the scene and of screens. The
// canvas is 768 x 1366 at scale 1, so canvas units, world space and screen
// pixels are the same, with (0,0) at the bottom left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace TestSupport {

class SceneFixture : public testing::Test {
protected:
    // Runs one frame of the target frame time.
    void Frame() { app.Step(app.TargetFrameTime()); }

    // A child of the parent placed by its bottom left corner, in the parent's
    // bottom left based space.
    static Engine::SceneObject& AddRect(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 min,
                                        Engine::Vector2 size) {
        Engine::SceneObject& object = parent.CreateChild(name);
        Engine::RectTransform& rect = object.GetTransform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return object;
    }

    // Before the scene, so that components can write to it until the scene is gone.
    std::vector<std::string> log;
    Engine::App app;
    Engine::Scene scene{app};
    Engine::SceneObject& canvas = scene.GetCanvas();
};

// A component that writes its lifecycle calls ("name:Awake", ...) to a shared log.
class LifecycleProbe : public Engine::Component {
public:
    LifecycleProbe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LifecycleProbe>(*this); }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* call) { log_->push_back(name_ + ":" + call); }

    std::vector<std::string>* log_;
    std::string name_;
};

}  // namespace TestSupport
