// The story round trip: every shipped story and every shipped card graph is
// played by a seeded random player twice, once straight through and once
// saved and loaded into a fresh copy of its asset after every decision, the
// way a saved game brings it back. Both plays must give the same
// transcript: the cards shown with their answers, the swipes, everything
// the graph raised, and at the end its variables, stage and completion. The
// straight play must also log no warning.
//
// A story is played from its first stage, and from every stage the game
// starts by name; when a situation ends with a promise to bring the story
// back, the promise is kept at once and the story dealt again, up to a few
// situations.
//
// The host stands in for the game the way the story test harness does: it
// answers every event it knows, runs a game event's continuation at once,
// brings an impersonated character in at once, and refuses the rest. Nodes
// that act on the game itself (a random sin, a challenge) find no game and
// go on as they do without one.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameEventInterrupt.h"
#include "core/IPromise.h"
#include "engine/NumberText.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "story/CardGraph.h"
#include "story/CardNode.h"
#include "story/CastNodes.h"
#include "story/ContentEvents.h"
#include "story/EvalEngine.h"
#include "story/Graph.h"
#include "story/IDecisionNode.h"
#include "story/IYarrikContext.h"
#include "story/IYarrikEvent.h"
#include "story/PromiseEvent.h"
#include "story/QuestNodes.h"
#include "story/ScriptEvents.h"
#include "story/Story.h"
#include "story/StoryAsset.h"
#include "story/StoryCard.h"
#include "story/TextPreprocessor.h"
#include "support/CodeNamedAssets.h"
#include "support/LogCapture.h"

namespace {

using Transcript = std::vector<std::string>;

constexpr int kMaxTurns = 60;
constexpr int kMaxSituations = 6;
constexpr unsigned kSeeds = 8;

// The host: writes down everything the graph raises. Its priest has the
// given coins.
class Recorder : public Yarrik::IYarrikContext {
public:
    explicit Recorder(int coins) : coins_(coins) {}

    Transcript lines;
    bool ended = false;
    bool promised = false;

    void AttachConstants(Yarrik::EvalEngine& engine) override { engine.SetConstant("Coins", coins_); }
    void AttachWildcards(Yarrik::TextPreprocessor& preprocessor) override {
        preprocessor.wildcards = {{"fatherName", "Arvik"},
                                  {"lastDeathReason", "The last priest left in a hurry."},
                                  {"currentMission", "Be kind."},
                                  {"heartsCost", "3"},
                                  {"location", "the well"}};
    }

    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* view = dynamic_cast<ContentNodes::ConfessionViewEvent*>(&event)) {
            if (view->cardNode) {
                const ContentNodes::CardNode& card = *view->cardNode;
                lines.push_back("card: " + card.GetLine() + " | " + card.GetLeft() + " | " + card.GetRight());
            } else {
                lines.push_back("sin");
            }
        } else if (auto* book = dynamic_cast<ContentNodes::CardNodeEvent*>(&event)) {
            std::string line = "book:";
            for (int value : book->modifiers) line += " " + std::to_string(value);
            lines.push_back(line + " " + book->receipt);
        } else if (auto* impersonate = dynamic_cast<ContentNodes::ImpersonateEvent*>(&event)) {
            lines.push_back("impersonate " + std::to_string(impersonate->node->characterIdx));
            auto* graph = dynamic_cast<Yarrik::Graph*>(impersonate->node->owner());
            if (graph && graph->parentStory) graph->parentStory->currentCharacter = impersonate->node->characterIdx;
            impersonate->node->OnCharacterSwitched();
        } else if (auto* named = dynamic_cast<ScriptNodes::StringEvent*>(&event)) {
            lines.push_back("event " + named->eventID);
        } else if (auto* promise = dynamic_cast<FlowNodes::PromiseEvent*>(&event)) {
            lines.push_back("promise " + (promise->promise ? promise->promise->ToJSON().ToText() : std::string()));
            promised = true;
        } else if (auto* gameEvent = dynamic_cast<ScriptNodes::GameEventEvent*>(&event)) {
            lines.push_back("game event " + gameEvent->interrupt.ToText() + " at " +
                            std::to_string(static_cast<int>(gameEvent->iPoint)));
            if (gameEvent->callback) gameEvent->callback();
        } else if (auto* time = dynamic_cast<ScriptNodes::TimeEvent*>(&event)) {
            lines.push_back(time->paused ? "clock paused" : "clock resumed");
        } else if (auto* deck = dynamic_cast<QuestNodes::DeckEvent*>(&event)) {
            lines.push_back("deck " + deck->name);
        } else if (dynamic_cast<Yarrik::FlowEndEvent*>(&event)) {
            lines.push_back("end");
            ended = true;
        } else {
            lines.push_back(std::string("refused ") + typeid(event).name());
            return false;
        }
        return true;
    }

    // The state the play left behind.
    void Finish(const Yarrik::EvalEngine& evaluator, const std::string& stage, bool completed) {
        std::string line = "variables:";
        for (const auto& variable : evaluator.variables())
            line += " " + variable.name + "=" + Engine::FormatDouble(variable.value);
        lines.push_back(line);
        lines.push_back("stage " + stage + (completed ? ", completed" : ""));
    }

private:
    int coins_;
};

// Every other seed plays with an empty purse.
int CoinsFor(unsigned seed) { return seed % 2 == 0 ? 0 : 25; }

struct Asset {
    std::string deck;
    std::string name;
    std::vector<std::string> stages;  // empty for a card graph

    std::string Path(const char* kind) const { return "Situations/" + deck + "/" + kind + "/" + name; }
};

// Every story and card graph the decks table names.
std::vector<Asset> ShippedAssets(bool stories) {
    std::vector<Asset> assets;
    const std::optional<std::string> table = Engine::Resources::LoadText("Data/Decks.csv");
    if (!table) return assets;
    const Imbrel::CSVReader rows(*table);
    for (const Imbrel::CSVData& row : rows.data()) {
        Vaskor::GameDeckDefinition deck;
        deck.LoadCSV(row);
        if (stories) {
            for (const auto& story : deck.stories) {
                Asset asset{deck.name, story->name, {}};
                for (const auto& stage : story->stages) asset.stages.push_back(stage.name);
                assets.push_back(asset);
            }
        } else {
            for (const auto& graph : deck.special) assets.push_back({deck.name, graph->name, {}});
        }
    }
    return assets;
}

bool Right(std::mt19937& random) { return random() % 2 == 1; }

Yarrik::Nodes::IDecisionNode* Waiting(const Yarrik::Graph* graph) {
    return graph ? dynamic_cast<Yarrik::Nodes::IDecisionNode*>(graph->current()) : nullptr;
}

Transcript PlayStory(const Asset& asset, const std::string& stage, unsigned seed, bool reload) {
    Recorder host(CoinsFor(seed));
    // A card record finds its story among the game's decks by name.
    Vaskor::Game game;
    game.decks = std::make_unique<Vaskor::GameDecks>();
    auto deck = std::make_shared<Vaskor::GameDeckDefinition>(asset.deck);
    game.decks->decks.push_back(deck);
    auto freshStory = [&] {
        std::shared_ptr<Yarrik::Story> story = Yarrik::StoryAsset::Load(asset.Path("Stories"));
        story->SetOwnerDeck(asset.deck);
        deck->stories = {story};
        return story;
    };

    std::shared_ptr<Vaskor::StoryCard> card = Vaskor::StoryCard::Create(&game, freshStory());
    card->story->currentStage = stage;
    std::mt19937 random(seed);
    int turns = 0;
    for (int situation = 0; situation < kMaxSituations; ++situation) {
        const Yarrik::Graph* graph = card->story->stage();
        if (card->story->completed || !graph || !graph->current()) break;
        host.lines.push_back("dealt at " + card->story->currentStage);
        host.ended = false;
        host.promised = false;
        card->story->Bind(&host);
        ++card->timesPlayed;
        card->Begin();
        card->Play();
        for (; turns < kMaxTurns && !host.ended && Waiting(card->story->stage()); ++turns) {
            const bool right = Right(random);
            host.lines.push_back(right ? "swipe right" : "swipe left");
            card->OnPlayerDecision(right);
            if (!reload) continue;
            const Engine::Json record = card->ToJSON();
            freshStory();
            card = std::make_shared<Vaskor::StoryCard>();
            card->Initialize(&game, nullptr);
            card->FromJSON(record);
            card->story->Bind(&host);
            card->AttachPlayCount();
        }
        // Waiting on something this host does not give, or ended for good.
        if (!host.ended || !host.promised) break;
    }
    host.Finish(card->story->evaluator, card->story->currentStage, card->story->completed);
    return host.lines;
}

// The first stage, and every stage the game starts by name.
std::vector<std::string> StartStages(const Asset& story) {
    std::vector<std::string> stages{story.stages.front()};
    for (const TestSupport::NamedStage& named : TestSupport::kCodeStages) {
        if (story.deck == named.deck && story.name == named.story && named.stage != stages.front())
            stages.push_back(named.stage);
    }
    return stages;
}

Transcript PlayCardGraph(const Asset& asset, unsigned seed, bool reload) {
    Recorder host(CoinsFor(seed));
    auto freshGraph = [&] {
        std::shared_ptr<Vaskor::CardGraph> graph = Vaskor::CardGraph::Load(asset.Path("Special"));
        graph->SetOwnerDeck(asset.deck);
        graph->Initialize();
        graph->ResetVariables();
        return graph;
    };
    std::shared_ptr<Vaskor::CardGraph> graph = freshGraph();
    graph->Bind(&host);
    graph->Begin();
    graph->TriggerCurrent();
    std::mt19937 random(seed);
    for (int turn = 0; turn < kMaxTurns && !host.ended; ++turn) {
        if (!Waiting(graph.get())) break;
        const bool right = Right(random);
        host.lines.push_back(right ? "swipe right" : "swipe left");
        graph->Advance(right);
        if (!reload) continue;
        const Engine::Json record = graph->ToJSON();
        graph = freshGraph();
        graph->FromJSON(record);
        graph->Bind(&host);
    }
    host.Finish(graph->evaluator, "-", false);
    return host.lines;
}

std::string Join(const Transcript& transcript) {
    std::string text;
    for (const std::string& line : transcript) text += line + "\n";
    return text;
}

// Nodes that act on the game itself (its sin dealer, confession pool,
// challenges, family and purse) warn that this host has none; every other
// warning is the story's own.
bool NeedsTheGame(const std::string& message) {
    static const char* const nodes[] = {"[RandomSinNode]",          "[CharacterSinControlNode]",
                                        "[CategoryCapChallengeNode]", "[ConfessionChallengeNode]",
                                        "[PreemptChallengeNode]",     "[IncreaseFamilyNode]",
                                        "[PurseSubscriptionNode]"};
    for (const char* node : nodes) {
        if (message.rfind(node, 0) == 0) return true;
    }
    return false;
}

void ExpectNoWarnings(const TestSupport::LogCapture& log, const std::string& what) {
    for (const auto& entry : log.entries) {
        if (entry.type != Engine::LogType::Log && !NeedsTheGame(entry.message))
            ADD_FAILURE() << what << ": " << entry.message;
    }
}

TEST(StoryRoundTrip, EveryStoryPlaysTheSameWithASaveAfterEveryDecision) {
    const std::vector<Asset> stories = ShippedAssets(true);
    ASSERT_FALSE(stories.empty());
    int plays = 0;
    for (const Asset& story : stories) {
        for (const std::string& stage : StartStages(story)) {
            for (unsigned seed = 1; seed <= kSeeds; ++seed) {
                const std::string what = story.deck + "/" + story.name + " from " + stage + ", seed " +
                                         std::to_string(seed);
                Transcript straight;
                {
                    TestSupport::LogCapture log;
                    straight = PlayStory(story, stage, seed, false);
                    ExpectNoWarnings(log, what);
                }
                TestSupport::LogCapture quiet;  // an unfilled villager role warns as it loads
                const Transcript reloaded = PlayStory(story, stage, seed, true);
                ASSERT_EQ(Join(straight), Join(reloaded)) << what;
                ++plays;
            }
        }
    }
    EXPECT_GT(plays, 0);
}

TEST(StoryRoundTrip, EveryCardGraphPlaysTheSameWithASaveAfterEveryDecision) {
    const std::vector<Asset> graphs = ShippedAssets(false);
    ASSERT_FALSE(graphs.empty());
    for (const Asset& graph : graphs) {
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            const std::string what = graph.deck + "/" + graph.name + ", seed " + std::to_string(seed);
            TestSupport::LogCapture log;
            const Transcript straight = PlayCardGraph(graph, seed, false);
            ExpectNoWarnings(log, what);
            const Transcript reloaded = PlayCardGraph(graph, seed, true);
            ASSERT_EQ(Join(straight), Join(reloaded)) << what;
        }
    }
}

}  // namespace
