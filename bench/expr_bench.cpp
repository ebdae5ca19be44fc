// How fast story conditions evaluate: typical condition texts against a
// context shaped like a story's (the host's constants and a handful of
// variables), through the evaluator's compiled-text cache and, for
// comparison, parsed afresh each time; and the card-text wildcard expansion.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "story/EvalEngine.h"
#include "story/Expression.h"
#include "story/TextPreprocessor.h"

namespace {

// Times the evaluator on a fixed list of six conditions and one assignment, and the preprocessor
// on one card text. The two condition benchmarks walk the same list against the same values, so
// the gap between their results is what parsing the text each time costs. Each benchmark builds
// its own context before its loop starts, so none depends on the order they run in.
const std::vector<std::string>& Conditions() {
    static const std::vector<std::string> conditions = {
        "stage == 2",
        "Coins >= 10 & stage == 2",
        "met_anna = 0 | timesPlayed > 1",
        "!(debt > 0) && counter >= 3",
        "gold - 5 * debt >= 0 & FirstRun != 1",
        "(stage = 1 | stage = 3) & counter % 2 = 0",
    };
    return conditions;
}

// Every variable is 3, so "stage == 2" fails while "timesPlayed > 1" holds with its constant of 2.
// Names used by a condition must be set here; promised, letters and visits appear in none and only
// fill the context out.
Yarrik::EvalEngine StoryContext() {
    Yarrik::EvalEngine engine;
    engine.SetConstant("Coins", 40);
    engine.SetConstant("timesPlayed", 2);
    engine.SetConstant("FirstRun", 0);
    for (const char* name : {"stage", "met_anna", "counter", "debt", "gold", "promised", "letters", "visits"}) {
        engine.SetVariable(name, 3);
    }
    return engine;
}

void EvaluateCached(benchmark::State& state) {
    const Yarrik::EvalEngine engine = StoryContext();
    const auto& conditions = Conditions();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.Evaluate(conditions[i]));
        // Goes round the list in order, so the items per second are an average over all six texts,
        // not the speed of one.
        if (++i == conditions.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateCached);

void EvaluateParsedEachTime(benchmark::State& state) {
    const Yarrik::EvalEngine engine = StoryContext();
    const auto& conditions = Conditions();
    std::size_t i = 0;
    for (auto _ : state) {
        // Built inside the loop on purpose: the parsing and the freeing of the expression are part
        // of the measure.
        const Yarrik::Expression expression(conditions[i]);
        benchmark::DoNotOptimize(expression.Evaluate(engine.constants(), engine.variables()));
        if (++i == conditions.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateParsedEachTime);

void Assignment(benchmark::State& state) {
    Yarrik::EvalEngine engine = StoryContext();
    // met_anna is already among the context's variables, so the text names an existing one.
    for (auto _ : state) benchmark::DoNotOptimize(engine.ParseAssignment("met_anna = 1"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Assignment);

void ExpandCardText(benchmark::State& state) {
    const Yarrik::EvalEngine engine = StoryContext();
    // The lambda hands out a pointer to the local engine, which is declared first and so outlives
    // the preprocessor.
    Yarrik::TextPreprocessor preprocessor([&engine] { return &engine; });
    preprocessor.wildcards["fatherName"] = "Father Anselm";
    preprocessor.wildcards["currentMission"] = "Mend the chapel roof before the first snow.";
    // Two of the names are set as wildcards above; debt is not, but it is a variable of the
    // engine, with the value 3.
    const std::string text = "Forgive me, $fatherName$. I owe $debt$ coins, and you still have to: $currentMission$";
    for (auto _ : state) benchmark::DoNotOptimize(preprocessor.Run(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExpandCardText);

}  // namespace

BENCHMARK_MAIN();
