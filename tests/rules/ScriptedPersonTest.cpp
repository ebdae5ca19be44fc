/*
 * Checks how a name in a deck table becomes a scripted person backed by a card graph, how that
 * person passes play on to the graph, and how both are saved and rebuilt. The graph tests install
 * a fake loader, build a parish from small tables and start a new game, then look at one graph
 * object from two sides: through CrierGraphs and through the person in the game's decks. The
 * loader has to be in place before the parish is set up. The last test uses a person without a
 * graph and looks at its warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/Factory.h"
#include "rules/ScriptedPerson.h"
#include "story/CardGraph.h"
#include "support/ContentRoot.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace {

// A card graph that records what its person asks of it.
class FakeCardGraph : public Vaskor::CardGraph {
public:
    void Initialize() override { ++initialized; }
    void ResetVariables() override { ++variableResets; }
    void Bind(Yarrik::IYarrikContext* context) override { boundTo = context; }
    void Begin() override { ++begun; }
    void TriggerCurrent() override { ++triggered; }
    void Advance(bool right) override { decisions.push_back(right); }
    void Reset() override {}
    // Only the name and the visit count are written, in this order; the save test compares the
    // whole text, so another key or order would break it.
    Engine::Json ToJSON() const override {
        Engine::Json node = Engine::Json::MakeObject();
        node.Set("specialID", name);
        node.Set("visits", visits);
        return node;
    }
    void FromJSON(const Engine::Json& node) override { visits = node["visits"].AsInt(); }

    int initialized = 0;
    int variableResets = 0;
    Yarrik::IYarrikContext* boundTo = nullptr;
    int begun = 0;
    int triggered = 0;
    std::vector<bool> decisions;
    int visits = 0;
};

// Card graphs for the paths "Situations/<deck>/Special/Crier" while it lives.
class CrierGraphs {
public:
    // The loader captures `this`, so it must not be called once the object is gone; the destructor
    // removes it for that reason. Tests declare this object before the parish so that it is
    // destroyed after it.
    CrierGraphs() {
        Vaskor::CardGraph::SetLoader([this](const std::string& path) -> std::shared_ptr<Vaskor::CardGraph> {
            // emplace_back returns the stored pointer, so the game and `made` share one graph and
            // a test can read what the game did to it. Other paths get null.
            if (path.ends_with("/Special/Crier")) return made.emplace_back(MakeCrier());
            return nullptr;
        });
    }
    ~CrierGraphs() { Vaskor::CardGraph::SetLoader(nullptr); }

    std::vector<std::shared_ptr<FakeCardGraph>> made;

private:
    static std::shared_ptr<FakeCardGraph> MakeCrier() {
        auto graph = std::make_shared<FakeCardGraph>();
        graph->name = "Crier";
        graph->initialWeight = 7;
        graph->charPortrait = "Special/Crier";
        graph->character = std::make_shared<PersonData>(0);
        graph->character->firstName = "Loud";
        graph->character->familyName = "Hob";
        graph->character->profession = "Town Crier";
        return graph;
    }
};

Vaskor::GameData TablesWithACrier() {
    Vaskor::GameData data;
    // The quoted Poor cell spans two lines: Farmer(1/0) and the bare name Crier, which is the
    // entry that leads to a card graph.
    data.decks =
        "Deck,ImprovementName,isSelector,Beggar,Poor,Commoner,Decent,Wealthy,Royalty,Icon,banner,ProgressName,"
        "UnlockMessage,UnlockModifiers\n"
        "Tutorial,The Box,,,\"Farmer(1/0)\nCrier\",,,,,Box,,Box,,\n";
    data.firstNames = "Sex,Name\nMale,Odo\nFemale,Agna\n";
    data.familyNames = "Name\nReed\n";
    return data;
}

TEST(ScriptedPersonTest, DeckCardGraphBecomesAScriptedPerson) {
    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    CrierGraphs graphs;
    TestSupport::Parish parish(TablesWithACrier());
    parish.NewGame();

    ASSERT_EQ(graphs.made.size(), 1u);
    FakeCardGraph& graph = *graphs.made[0];
    EXPECT_EQ(graph.deck, "Tutorial");
    ASSERT_EQ(parish.game.decks->scriptedPeople.size(), 1u);
    ScriptedPerson& person = *parish.game.decks->scriptedPeople[0];
    EXPECT_EQ(person.graph.get(), &graph);
    EXPECT_EQ(person.GetFullName(), "Loud Hob");
    EXPECT_EQ(person.GetPortrait(), "Special/Crier");
    EXPECT_EQ(graph.initialized, 1);
    EXPECT_EQ(graph.variableResets, 1);

    Vaskor::SituationID ref = person.AsSituationRef();
    // The base weight 7 is the graph's initialWeight, and the id is the graph's name rather than
    // the person's.
    EXPECT_EQ(ref.ToJSON().ToText(), R"({"type":1,"deckID":"Tutorial","id":"Crier","baseWeight":7})");

    person.Begin();
    person.Play();
    person.OnPlayerDecision(true);
    EXPECT_EQ(graph.boundTo, &parish.game);
    EXPECT_EQ(graph.begun, 1);
    EXPECT_EQ(graph.triggered, 1);
    EXPECT_EQ(graph.decisions, std::vector<bool>{true});
}

TEST(ScriptedPersonTest, SavedPersonIsRebuiltOverTheDeckGraph) {
    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    CrierGraphs graphs;
    TestSupport::Parish parish(TablesWithACrier());
    parish.NewGame();
    graphs.made[0]->visits = 3;

    const Engine::Json saved = parish.game.decks->scriptedPeople[0]->ToJSON();
    EXPECT_EQ(saved.ToText(), R"({"type":"specialPerson","graph":{"specialID":"Crier","visits":3}})");
    // Cleared after saving, so the 3 checked below can only come from the saved node, loaded into
    // the deck's existing graph and not into a new one.
    graphs.made[0]->visits = 0;
    auto rebuilt = std::dynamic_pointer_cast<ScriptedPerson>(Factory::CardFromJSON(saved));
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->graph, graphs.made[0]);
    EXPECT_EQ(graphs.made[0]->visits, 3);
}

TEST(ScriptedPersonTest, WithoutGraphOnlyWarns) {
    TestSupport::LogCapture log;
    ScriptedPerson person;
    person.Reset();
    person.OnPlayerDecision(false);
    EXPECT_TRUE(log.Contains("[ScriptedPerson] No graph bound."));
    EXPECT_TRUE(log.Contains("[ScriptedPerson] No graph set. What to do with decision?"));
    EXPECT_FALSE(person.OnEvent("anything"));
}

}  // namespace
