// Headless frame time of the benchmark scene (BenchScene.h: about 2,000
// objects with images, texts, canvas groups and layout groups), stepping
// real App frames, and the heap allocations a frame makes.
//
//   SceneFrameIdle     nothing changes: updates, layout passes, late updates
//   SceneFrameMoving   50 objects turn every frame (their rows lay out again)
//   SceneRendererWalk  the moving frame, then every object's world matrix
//                      read and the group alpha carried down the tree, as a
//                      renderer's walk does (the part a renderer adds)
//
// Tweens and animators join in through AddAnimation below: the animation
// layer's benchmark builds the same scene, starts its 50 tweens on
// tweenTargets and 20 animators on animatorHosts, and steps frames the
// same way.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchScene.h"
#include "engine/App.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"

namespace {

// Every heap allocation of the program, to show that a frame makes none per object.
std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// What a renderer reads of every object each frame.
void ReadLikeTheRenderer(const Engine::SceneObject& object, float alpha, float& sink) {
    if (!object.IsActiveInHierarchy()) return;
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>()) alpha *= group->alpha;
    sink += object.GetTransform().GetWorldMatrix().tx * alpha;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) ReadLikeTheRenderer(*object.GetChild(i), alpha, sink);
}

enum class Load { Idle, Moving, RendererWalk };

void RunFrames(benchmark::State& state, Load load) {
    const bool moving = load != Load::Idle;
    Engine::App app;
    Engine::Scene scene(app);
    const Bench::BenchScene built = Bench::BuildBenchScene(scene);
    app.RunFrames(3);  // start every component, settle the layouts
    float sink = 0;
    float offset = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        if (moving) {
            offset = offset > 100 ? 0 : offset + 1;
            for (Engine::SceneObject* target : built.tweenTargets) target->GetTransform().SetRotation(offset);
        }
        app.Step(1.0f / 60);
        if (load == Load::RendererWalk) ReadLikeTheRenderer(scene.GetCanvas(), 1, sink);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["objects"] = built.objectCount;
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void SceneFrameIdle(benchmark::State& state) { RunFrames(state, Load::Idle); }
void SceneFrameMoving(benchmark::State& state) { RunFrames(state, Load::Moving); }
void SceneRendererWalk(benchmark::State& state) { RunFrames(state, Load::RendererWalk); }

BENCHMARK(SceneFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneFrameMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneRendererWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
