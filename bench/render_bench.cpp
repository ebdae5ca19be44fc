// Frame times of the benchmark scene (BenchScene.h: about 2,000 objects)
// with 50 running tweens and 20 animators, headless and drawn by the SDL
// front end's software renderer offscreen at 540 x 960.
//
//   AnimatedFrameHeadless   one App frame: updates, tweens, animators, layouts
//   AnimatedFrameRendered   the same frame, then drawn (sprites, texts, groups)
//   StillFrameRendered      nothing moves: the drawing alone, caches warm
//
// The scene's images show the screenshot test's sprites (PNG), so every
// image is really drawn. The scene stacks its 20 translucent panels almost
// on top of each other: about 8 million blended pixels a frame, 16 times
// the screen, which bounds what a software renderer can do here.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BenchScene.h"
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/FrontEnd.h"

namespace {

// A looping state of a panel: its first cell (an image) grows and turns,
// its second (a text) changes colour.
Engine::Animator::State Breathing() {
    using Property = Engine::Animator::Property;
    Engine::Animator::State state;
    state.name = "Breathe";
    state.length = 2;
    state.loop = true;
    state.tracks = {
        {"Row0/Cell0", Property::Scale, {{0, {1, 1}}, {1, {1.5f, 1.5f}}, {2, {1, 1}}}},
        {"Row0/Cell0", Property::Rotation, {{0, {0}}, {2, {360}}}},
        {"Row0/Cell1", Property::Color, {{0, {1, 1, 1, 1}}, {1, {1, 0.8f, 0.3f, 1}}, {2, {1, 1, 1, 1}}}},
    };
    return state;
}

// The bench scene with its animation running.
struct AnimatedScene {
    explicit AnimatedScene(Engine::App& app, Engine::Vector2 screen) : scene(app, screen), tweens(app) {
        built = Bench::BuildBenchScene(scene);
        for (auto* image : scene.GetCanvas().GetComponentsInChildren<Engine::Image>()) image->sprite = "Sprites/Tile";
        for (Engine::SceneObject* host : built.animatorHosts) {
            auto& animator = host->AddComponent<Engine::Animator>();
            animator.AddState(Breathing());
            animator.Play("Breathe");
        }
        for (Engine::SceneObject* target : built.tweenTargets) {
            Engine::RectTransform* rect = &target->GetTransform();
            // Long enough never to end while measuring.
            tweens.Value(rect, 0.0f, 36000.0f, 1000.0f, [rect](float degrees) { rect->SetRotation(degrees); });
        }
    }

    Engine::Scene scene;
    Engine::Tweens tweens;
    Bench::BenchScene built;
};

void UseDemoContent() {
    const auto demo = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "sdl" / "demo";
    Engine::Resources::SetContentRoot(demo);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void Run(benchmark::State& state, bool rendered, bool animated) {
    UseDemoContent();
    Engine::App app;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd;
    if (rendered) {
        frontEnd = std::make_unique<Engine::Sdl::FrontEnd>(app, Engine::Sdl::FrontEnd::Options{.offscreen = true});
    }
    const Engine::Vector2 screen = frontEnd ? frontEnd->GetScreenSize() : Engine::Vector2{540, 960};
    AnimatedScene animation(app, screen);
    if (!animated) {
        animation.tweens.CancelAll();
        for (Engine::SceneObject* host : animation.built.animatorHosts) {
            host->GetComponent<Engine::Animator>()->SetEnabled(false);
        }
    }
    if (frontEnd) frontEnd->Show(animation.scene);
    app.RunFrames(3);  // start every component, settle the layouts, fill the caches
    for (auto _ : state) app.Step(1.0f / 60);
    state.counters["objects"] = animation.built.objectCount;
    state.counters["tweens"] = static_cast<double>(animation.tweens.RunningCount());
    Engine::Resources::SetContentRoot({});
}

void AnimatedFrameHeadless(benchmark::State& state) { Run(state, false, true); }
void AnimatedFrameRendered(benchmark::State& state) { Run(state, true, true); }
void StillFrameRendered(benchmark::State& state) { Run(state, true, false); }

BENCHMARK(AnimatedFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimatedFrameRendered)->Unit(benchmark::kMillisecond);
BENCHMARK(StillFrameRendered)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
