// Headless frames per second of the running day loop: the real root with
// the shipped content, a player answering every card, days and seasons
// following one another (saves included), at the game's 60 frames per
// second of game time.

#include <benchmark/benchmark.h>

#include "tests/support/HeadlessGame.h"

namespace {

void RunningDayLoop(benchmark::State& state) {
    TestSupport::LogCapture quiet;
    TestSupport::HeadlessGame headless;
    if (!headless.StartUp()) {
        state.SkipWithError("start-up did not end");
        return;
    }
    for (auto _ : state) headless.app.RunFrames(1);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["situations"] = headless.situations;
    state.counters["days"] = headless.workdays;
}

BENCHMARK(RunningDayLoop)->Iterations(200000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
