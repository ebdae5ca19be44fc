#pragma once
// The story test harness scene's entry: it owns the harness's content (the
// decks table, read when it wakes) and its runner, and hands both to its
// view in its first frame. Nothing in the game leads here; the harness
// program clones it on its own canvas.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/harness/TestData.h"
#include "ui/harness/TestRunner.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class TestView;

class Test : public Engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Debug/StoryHarness";

    Test() : Component(kNoFrameCalls) {}
    Test(const Test& other) : Component(other), view(other.view) {}

    Engine::WeakRef<TestView> view;
    TestData data;
    TestRunner runner;

    // The harness page cloned under the parent; null (with a warning) when its template cannot be loaded.
    static Test* Spawn(Engine::SceneObject& parent);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Test>(*this); }
    // References: "view".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
