/*
 * Exercises the nodes through which a story acts on the game: raising named and game events,
 * pausing time, completing tutorial steps and leaving notes. Each graph puts the node under test
 * first and an Act called "after" behind it where the flow may go on, so a visit to "after" proves
 * that it did. The hosts record what they are offered or pass it to an interrupt queue. What
 * matters throughout is whether the run is silent or live, and whether the flow goes on at once,
 * through a callback or not at all.
 */
#include "story/ScriptNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/LoopInterrupts.h"
#include "core/Tutorials.h"
#include "story/FlowRun.h"
#include "story/GameEventNode.h"
#include "story/ScriptEvents.h"
#include "story/StoryTestNodes.h"
#include "story/ToDoNode.h"

namespace {

using StoryTest::MakeGraph;
using Type = ScriptNodes::GameEventNode::Type;
using Point = Vaskor::LoopInterruptPoint;

// Keeps the script events it is offered.
class ScriptHost : public StoryTest::Host {
public:
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* named = dynamic_cast<ScriptNodes::StringEvent*>(&event)) names.push_back(named->eventID);
        if (auto* time = dynamic_cast<ScriptNodes::TimeEvent*>(&event)) pauses.push_back(time->paused);
        // Copies the whole event, callback included, so a test can still continue the story after
        // the node's own event is gone.
        if (auto* game = dynamic_cast<ScriptNodes::GameEventEvent*>(&event)) gameEvents.push_back(*game);
        return StoryTest::Host::OnEvent(event);
    }
    std::vector<std::string> names;
    std::vector<bool> pauses;
    std::vector<ScriptNodes::GameEventEvent> gameEvents;
};

struct Bound {
    explicit Bound(const std::string& first)
        : graph(MakeGraph("[" + first + R"(,{"type":"Act","label":"after"}])")) {
        graph->Bind(&host);
        // Starts without a cursor, so a cursor found on the root after a run was put there by the
        // node.
        graph->SetCurrent(nullptr);
    }
    void Run(bool prewarm) { Yarrik::FlowRun::Step(*graph->root(), prewarm); }
    // Declared before the graph, so the graph bound to it is destroyed first.
    ScriptHost host;
    std::unique_ptr<Yarrik::Graph> graph;
};

// In a silent run nothing is raised and the cursor stays on the node. In live play an answer of
// false costs just a trace line: the flow goes on to "after" all the same.
TEST(EventNodeTest, ASilentRunParksOnItAndLivePlayRaisesItAndGoesOn) {
    const struct {
        bool prewarm;
        bool answer;
        std::vector<std::string> names;
        bool parked;
        std::vector<std::string> visits;
        std::vector<std::string> trace;
    } cases[] = {
        {true, true, {}, true, {}, {}},
        {false, true, {"OpenTavern"}, false, {"after live"}, {}},
        {false, false, {"OpenTavern"}, false, {"after live"}, {"[EventNode] Event OpenTavern not consumed."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.prewarm) + std::to_string(c.answer));
        Bound run(R"({"type":"EventNode","eventName":"OpenTavern","links":{"next":[1]}})");
        run.host.answer = c.answer;
        run.Run(c.prewarm);
        EXPECT_EQ(run.host.names, c.names);
        EXPECT_EQ(run.graph->current() == run.graph->root(), c.parked);
        EXPECT_EQ(run.host.visits, c.visits);
        EXPECT_EQ(run.host.engineLines, c.trace);
    }
}

TEST(GameEventNodeTest, ASilentRunParksOnItLikeAnEventNode) {
    Bound run(R"({"type":"GameEventNode","eventType":1,"id":"letter_mother","links":{"next":[1]}})");
    run.Run(true);
    EXPECT_EQ(run.graph->current(), run.graph->root());
    EXPECT_TRUE(run.host.gameEvents.empty());
    EXPECT_TRUE(run.host.visits.empty());
}

// The numbers in the JSON are read as enum values: eventType 5 becomes EndGame and point 3 becomes
// Now.
TEST(GameEventNodeTest, LivePlayRaisesTheInterruptAndTheContinuationGoesOn) {
    Bound run(R"({"type":"GameEventNode","eventType":5,"point":3,"id":"Fire","triggersEnding":true,)"
              R"("endingID":"Ashes","links":{"next":[1]}})");
    run.Run(false);
    EXPECT_EQ(run.graph->current(), nullptr);
    ASSERT_EQ(run.host.gameEvents.size(), 1u);
    const ScriptNodes::GameEventEvent& raised = run.host.gameEvents[0];
    EXPECT_EQ(raised.interrupt.type, Type::EndGame);
    EXPECT_EQ(raised.interrupt.id, "Fire");
    EXPECT_TRUE(raised.interrupt.triggersEnding);
    EXPECT_EQ(raised.interrupt.endingId, "Ashes");
    EXPECT_EQ(raised.iPoint, Point::Now);
    // Raising the event does not continue the flow by itself. It waits until the callback is
    // called, and "after" is visited from within that call.
    EXPECT_TRUE(run.host.visits.empty());
    raised.callback();
    EXPECT_EQ(run.host.visits, std::vector<std::string>{"after live"});
}

// Schedules every game event on a queue, as the game does.
class QueueHost : public StoryTest::Host {
public:
    QueueHost() {
        // Stands in for playing the interrupt by noting its type. The lambda holds this host's
        // address, so the host must stay where it was built.
        queue.player = [this](const Vaskor::GameEventInterrupt& gei) { played.push_back(gei.type); };
    }
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* raised = dynamic_cast<ScriptNodes::GameEventEvent*>(&event)) {
            // The callback goes along with the interrupt, which leaves it to the queue when, or
            // whether, the story continues.
            queue.Schedule(raised->interrupt, raised->iPoint, raised->callback);
        }
        return StoryTest::Host::OnEvent(event);
    }
    Vaskor::LoopInterrupts queue{nullptr};
    std::vector<Type> played;
};

// Playing and going on are separate questions. A letter at point 1 has not played yet, but the
// story goes on because it is queued; the popup that ends the life plays at once and the story
// stops. The end of day plays at once even though it has the same point as that first letter.
TEST(GameEventNodeTest, TheStoryGoesOnWhenQueuedOrAfterPlayingUnlessTheDayOrLifeEnds) {
    const struct {
        int type;
        int point;
        bool triggersEnding;
        bool playedAtOnce;
        bool goesOn;
    } cases[] = {
        {1, 1, false, false, true},  // a letter after the situation
        {1, 3, false, true, true},   // a letter now
        {7, 3, false, true, true},   // a burning on the stake now
        {3, 3, true, true, false},   // a popup now that ends the life
        {2, 1, false, true, false},  // an end of day
        {5, 0, false, true, false},  // an ending
    };
    for (const auto& c : cases) {
        // Packs type and point into one number for the failure message: type 7 at point 3 shows as
        // 73.
        SCOPED_TRACE(c.type * 10 + c.point);
        QueueHost host;
        auto graph = MakeGraph(R"([{"type":"GameEventNode","eventType":)" + std::to_string(c.type) +
                               R"(,"point":)" + std::to_string(c.point) + R"(,"triggersEnding":)" +
                               (c.triggersEnding ? "true" : "false") +
                               R"(,"links":{"next":[1]}},{"type":"Act","label":"after"}])");
        graph->Bind(&host);
        Yarrik::FlowRun::Step(*graph->root(), false);
        EXPECT_EQ(host.played.size(), c.playedAtOnce ? 1u : 0u);
        EXPECT_EQ(host.visits, c.goesOn ? std::vector<std::string>{"after live"} : std::vector<std::string>{});
    }
}

// Unlike the event nodes, it raises its event in a silent run as well and never parks there. The
// host's answer alone decides: true leads on to "after", false stops the flow with the cursor
// still null.
TEST(TimeNodeTest, GoesOnOnlyWhenTheClockTookIt) {
    for (bool answer : {true, false}) {
        for (bool prewarm : {true, false}) {
            SCOPED_TRACE(std::to_string(answer) + std::to_string(prewarm));
            Bound run(R"({"type":"TimeNode","setPaused":true,"links":{"next":[1]}})");
            run.host.answer = answer;
            run.Run(prewarm);
            EXPECT_EQ(run.host.pauses, std::vector<bool>{true});
            EXPECT_EQ(run.host.visits.size(), answer ? 1u : 0u);
            EXPECT_EQ(run.graph->current(), nullptr);
        }
    }
}

TEST(TutorialNodeTest, CompletesItsStepInTheGamesTutorials) {
    Vaskor::Game game;
    // The game is given its tutorials here, before the run, because the node writes into them.
    game.tutorials = std::make_unique<Vaskor::Tutorials>();
    auto graph = MakeGraph(R"([{"type":"TutorialNode","step":6}])");
    graph->Bind(&game);
    // A silent run completes the step too. Step 6 is Wife, and checking Swipe as well shows that
    // the other step is left alone.
    Yarrik::FlowRun::Step(*graph->root(), true);
    EXPECT_TRUE(game.tutorials->steps[static_cast<int>(Vaskor::Tutorials::Step::Wife)]);
    EXPECT_FALSE(game.tutorials->steps[static_cast<int>(Vaskor::Tutorials::Step::Swipe)]);

    // Under another host it does nothing.
    StoryTest::Host host;
    // Binding again replaces the game as host. No check follows, as the run just has to return
    // without failing.
    graph->Bind(&host);
    Yarrik::FlowRun::Step(*graph->root(), false);
}

// The note goes to the engine's lines and not to the visits, so it leaves the story's own trail
// unchanged.
TEST(ToDoNodeTest, TracesTheNoteAndGoesOn) {
    Bound run(R"({"type":"ToDoNode","comment":"write the ending","links":{"exit":[1]}})");
    run.Run(false);
    EXPECT_EQ(run.host.engineLines, std::vector<std::string>{"[ToDo] write the ending"});
    EXPECT_EQ(run.host.visits, std::vector<std::string>{"after live"});
}

}  // namespace
