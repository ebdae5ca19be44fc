// How fast the story engine runs a graph.
//
// - BM_LiveSteps: live play through a large generated graph (about 100,000
//   nodes): each swipe of a card continues along twenty nodes (an action
//   beside the continuation, nineteen hops that look their port up by name)
//   to the next card. Reports node triggers per second.
// - BM_SilentRun/N: a story stage's silent run as the dealer starts it:
//   the stage is reset and bound to the host, then passes advance it from
//   its root through N logic nodes to its first card.
// - BM_ReadGraph: reading the large graph's asset text (parse and checks).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Json.h"
#include "story/FlowRun.h"
#include "story/Graph.h"
#include "story/INode.h"
#include "story/IYarrikContext.h"
#include "story/IYarrikEvent.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/GraphReader.h"
#include "story/graph/NodeRegistry.h"

namespace {

using Yarrik::Nodes::INode;

long long triggers = 0;

class ShowEvent : public Yarrik::IYarrikEvent {};

class Host : public Yarrik::IYarrikContext {
public:
    bool OnEvent(Yarrik::IYarrikEvent& /*event*/) override { return true; }
};

class Hop : public INode {
public:
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Output("next");
    }
    void Trigger(bool prewarm) override {
        ++triggers;
        ContinueAt("next", prewarm);
    }
};

class Act : public INode {
public:
    void Declare(Graphs::Fields& fields) override { fields.Input("enter"); }
    void Trigger(bool /*prewarm*/) override { ++triggers; }
};

class Card : public INode {
public:
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Output("left");
        fields.Output("right");
    }
    void Trigger(bool prewarm) override {
        ++triggers;
        SetCurrent();
        if (prewarm) return;
        ShowEvent show;
        graph()->RaiseEvent(show);
    }
    void OnDecision(bool right) { ContinueAt(right ? "right" : "left", false); }
};

const Graphs::NodeRegistry& Registry() {
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        types.Add<Hop>("Hop");
        types.Add<Act>("Act");
        types.Add<Card>("Card");
        return types;
    }();
    return registry;
}

constexpr int kHops = 19;
constexpr int kSegment = kHops + 2;  // card, action, hops
constexpr int kSegments = 4800;

// A start node, then segments of a card whose answers lead (beside an
// action on "right") through the hops to the next segment's card; the last
// segment leads back to the first card.
std::string LargeGraphText() {
    std::string text = R"([{"type":"Hop","links":{"next":[1]}})";
    const int total = 1 + kSegments * kSegment;
    for (int s = 0; s < kSegments; ++s) {
        const int card = 1 + s * kSegment;
        const int firstHop = card + 2;
        text += R"(,{"type":"Card","links":{"left":[)" + std::to_string(firstHop) + R"(],"right":[)" +
                std::to_string(card + 1) + "," + std::to_string(firstHop) + "]}}";
        text += R"(,{"type":"Act"})";
        for (int h = 0; h < kHops; ++h) {
            int next = firstHop + h + 1;
            if (h == kHops - 1) next = next < total ? next : 1;
            text += R"(,{"type":"Hop","links":{"next":[)" + std::to_string(next) + "]}}";
        }
    }
    return text + "]";
}

bool Read(const std::string& text, Yarrik::Graph& graph) {
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    Graphs::AssetProblems problems("bench");
    return parsed && Graphs::GraphReader(Registry(), problems).Read(*parsed.value, graph, "");
}

void BM_LiveSteps(benchmark::State& state) {
    Yarrik::Graph graph;
    if (!Read(LargeGraphText(), graph)) {
        state.SkipWithError("the generated graph does not read");
        return;
    }
    Host host;
    graph.Initialize();
    graph.Bind(&host);
    Yarrik::FlowRun::Step(*graph.current(), false);
    triggers = 0;
    bool right = false;
    for (auto _ : state) {
        static_cast<Card*>(graph.current())->OnDecision(right = !right);
    }
    state.SetItemsProcessed(triggers);
    state.counters["nodes"] = graph.NodeCount();
}
BENCHMARK(BM_LiveSteps);

void BM_SilentRun(benchmark::State& state) {
    const int logic = static_cast<int>(state.range(0));
    std::string text = "[";
    for (int i = 0; i < logic; ++i) text += R"({"type":"Hop","links":{"next":[)" + std::to_string(i + 1) + "]}},";
    text += R"({"type":"Card"}])";
    Yarrik::Graph graph;
    if (!Read(text, graph)) {
        state.SkipWithError("the stage does not read");
        return;
    }
    graph.Initialize();
    Host host;
    for (auto _ : state) {
        graph.Reset();
        graph.Bind(&host);
        while (graph.current() && !dynamic_cast<Card*>(graph.current())) {
            Yarrik::FlowRun::Step(*graph.current(), true);
        }
        benchmark::DoNotOptimize(graph.current());
    }
}
BENCHMARK(BM_SilentRun)->Arg(10)->Arg(100);

void BM_ReadGraph(benchmark::State& state) {
    const std::string text = LargeGraphText();
    int nodes = 0;
    for (auto _ : state) {
        Yarrik::Graph graph;
        benchmark::DoNotOptimize(Read(text, graph));
        nodes += graph.NodeCount();
    }
    state.SetItemsProcessed(nodes);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(text.size()));
}
BENCHMARK(BM_ReadGraph)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
