#pragma once
// Small node types and a recording host for the story engine's tests.
//
// Every node notes its visits through the host as "<label> silent" or
// "<label> live", so a test reads the order in which the flow went. Graphs
// are written in the asset form (a JSON list of nodes) and read with the
// test registry, which holds these types and the engine's own.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "story/EvalEngine.h"
#include "story/Graph.h"
#include "story/INode.h"
#include "story/IYarrikContext.h"
#include "story/IYarrikEvent.h"
#include "story/StoryNodeTypes.h"
#include "story/TextPreprocessor.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/GraphReader.h"
#include "story/graph/NodeRegistry.h"

namespace StoryTest {

using Yarrik::Nodes::INode;

// What a card asks the host to show.
class ShowEvent : public Yarrik::IYarrikEvent {
public:
    explicit ShowEvent(std::string label) : label(std::move(label)) {}
    std::string label;
};

// Records what the engine tells it; answers every event with `answer`.
class Host : public Yarrik::IYarrikContext {
public:
    void AttachConstants(Yarrik::EvalEngine& engine) override { engine.SetConstant("Coins", 7); }
    void AttachWildcards(Yarrik::TextPreprocessor& preprocessor) override { preprocessor.wildcards["who"] = "Anna"; }
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* end = dynamic_cast<Yarrik::FlowEndEvent*>(&event)) ends.push_back(*end);
        if (auto* show = dynamic_cast<ShowEvent*>(&event)) shown.push_back(show->label);
        return answer;
    }
    void OnLog(const std::string& message) override {
        (message.starts_with("[") ? engineLines : visits).push_back(message);
    }

    bool answer = true;
    std::vector<Yarrik::FlowEndEvent> ends;
    std::vector<std::string> shown;
    std::vector<std::string> visits;
    std::vector<std::string> engineLines;
};

inline void Note(const INode& node, const std::string& label, bool prewarm) {
    if (Yarrik::Graph* graph = node.graph()) graph->Log(label + (prewarm ? " silent" : " live"));
}

// Notes its visit and hands on at "next".
class PassNode : public INode {
public:
    std::string label;
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Value("label", label);
        fields.Output("next");
    }
    void Trigger(bool prewarm) override {
        Note(*this, label, prewarm);
        ContinueAt("next", prewarm);
    }
};

// Notes its visit and stops: it has no output.
class ActNode : public INode {
public:
    std::string label;
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Value("label", label);
    }
    void Trigger(bool prewarm) override { Note(*this, label, prewarm); }
};

// A card: takes the cursor; live, asks the host to show it. A decision
// continues at "left" or "right" live; "value" offers the last decision.
class CardNode : public INode {
public:
    enum class Look { Plain = 0, Story = 1, Special = 2 };

    std::string label;
    std::vector<int> leftModifiers = std::vector<int>(8, 0);
    std::vector<int> rightModifiers = std::vector<int>(8, 0);
    Look look = Look::Plain;
    bool lastDecision = false;

    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Output("value");
        fields.Value("label", label);
        fields.Value("leftModifiers", leftModifiers, Graphs::Count::Exactly(8));
        fields.Value("rightModifiers", rightModifiers, Graphs::Count::Exactly(8));
        fields.Enum("look", look, 3);
        fields.Output("left");
        fields.Output("right");
    }
    void Trigger(bool prewarm) override {
        Note(*this, label, prewarm);
        SetCurrent();
        if (prewarm) return;
        ShowEvent show(label);
        graph()->RaiseEvent(show);
    }
    void OnDecision(bool right) {
        lastDecision = right;
        ContinueAt(right ? "right" : "left", false);
    }
    std::any GetValue(const Graphs::Port& /*port*/) const override { return lastDecision; }
    void Reset() override { lastDecision = false; }
    Engine::Json ToJSON() const override {
        Engine::Json record = Engine::Json::MakeObject();
        record.Set("lastDecision", lastDecision);
        return record;
    }
    void FromJSON(const Engine::Json& node) override { lastDecision = node["lastDecision"].AsBool(); }
};

// Offers a text on every port, for reading values of the wrong kind.
class TextNode : public INode {
public:
    void Declare(Graphs::Fields& fields) override { fields.Output("value"); }
    void Trigger(bool /*prewarm*/) override {}
    std::any GetValue(const Graphs::Port& /*port*/) const override { return std::string("text"); }
};

// A truth table over its flag inputs: goes on at the first output whose
// values equal the inputs, else at "defaultExit".
class LogicNode : public INode {
public:
    struct In {
        std::string portName;
        void Declare(Graphs::Fields& fields) { fields.Value("portName", portName); }
    };
    struct Out {
        std::vector<bool> valueSet;
        std::string portName;
        void Declare(Graphs::Fields& fields) {
            fields.Value("valueSet", valueSet, Graphs::Count::SameAs("inputs"));
            fields.Value("portName", portName);
        }
    };
    std::vector<In> inputs;
    std::vector<Out> outputs;

    void Declare(Graphs::Fields& fields) override {
        fields.Input("entry");
        fields.PortList("inputs", inputs, Graphs::Port::Direction::Input);
        fields.PortList("outputs", outputs, Graphs::Port::Direction::Output);
        fields.Output("defaultExit");
    }
    void Trigger(bool prewarm) override {
        for (const Out& out : outputs) {
            bool match = true;
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                match = match && GetInputValue<bool>(inputs[i].portName) == out.valueSet[i];
            }
            if (match) return ContinueAt(out.portName, prewarm);
        }
        ContinueAt("defaultExit", prewarm);
    }
};

// The engine's node types and the ones above.
inline const Graphs::NodeRegistry& Registry() {
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        Yarrik::AddStoryNodeTypes(types);
        types.Add<PassNode>("Pass");
        types.Add<ActNode>("Act");
        types.Add<CardNode>("Card");
        types.Add<TextNode>("Text");
        types.Add<LogicNode>("Logic");
        return types;
    }();
    return registry;
}

// Reads the node list into the graph and initialises it; the test fails on
// any problem of the text.
inline void Fill(Yarrik::Graph& graph, const std::string& nodes) {
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(nodes);
    ASSERT_TRUE(parsed) << parsed.error;
    Graphs::AssetProblems problems("test graph");
    Graphs::GraphReader(Registry(), problems).Read(*parsed.value, graph, "");
    for (const std::string& problem : problems.problems()) ADD_FAILURE() << problem;
    graph.Initialize();
}

inline std::unique_ptr<Yarrik::Graph> MakeGraph(const std::string& nodes) {
    auto graph = std::make_unique<Yarrik::Graph>();
    graph->name = "test";
    Fill(*graph, nodes);
    return graph;
}

template <class T>
T& NodeAt(const Yarrik::Graph& graph, int index) {
    T* node = dynamic_cast<T*>(graph.NodeAt(index));
    if (!node) throw std::logic_error("no such node at " + std::to_string(index));
    return *node;
}

}  // namespace StoryTest
