// A silent run that ends the story's flow stops there: the situation it
// prepared has nothing to play, and the story waits in its new place for the
// next deal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/Story.h"
#include "story/StoryCard.h"
#include "story/StoryTestNodes.h"
#include "support/LogCapture.h"

namespace {

const char* const kPromise = R"("promise": {"type": 1, "daysRemaining": 2})";

// A story of the stages A and B, each a pass node noting its label, then
// what the case puts after it; B goes on to a card.
struct TwoStages {
    explicit TwoStages(const std::string& afterA) {
        story->name = "Well";
        story->deck = "Hamlet";
        for (const auto& [name, after] : {std::pair<std::string, std::string>{"A", afterA},
                                          {"B", R"({"type": "CardNode", "line": "b card"})"}}) {
            auto graph = std::make_unique<Yarrik::Graph>();
            StoryTest::Fill(*graph, R"([{"type": "Pass", "label": ")" + name + R"(", "links": {"next": [1]}}, )" +
                                        after + "]");
            story->AddStage(name, std::move(graph));
        }
        story->currentStage = "A";
        card.Initialize(&host, story);
        story->Bind(&host);
    }
    const Yarrik::Graph& stage(const char* name) const { return *story->GetStageGraph(name); }

    TestSupport::LogCapture log;
    StoryTest::Host host;
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
    Vaskor::StoryCard card;
};

TEST(SilentRunEndTest, AFlowEndStopsTheRunAndLeavesNothingToPlay) {
    const struct {
        const char* name;
        std::string afterA;
        std::vector<std::string> visits;
        const char* stageAfter;
        int cursorAfter;  // in the stage after; -1: none
        bool ended;
    } cases[] = {
        // The promised stage starts over when the promise brings the story back.
        {"jump with a promise",
         std::string(R"({"type": "JumpNode", "jumpIdx": 3, "usePromise": true, )") + kPromise + "}", {"A silent"}, "B",
         0, true},
        // Into its own stage: the stage waits on its root, played once.
        {"jump with a promise into its own stage",
         std::string(R"({"type": "JumpNode", "jumpIdx": 2, "usePromise": true, )") + kPromise + "}", {"A silent"}, "A",
         0, true},
        {"jump without a promise", R"({"type": "JumpNode", "jumpIdx": 3})", {"A silent", "B silent"}, "B", 1, false},
        {"jump ending the situation", R"({"type": "JumpNode", "jumpIdx": 0})", {"A silent"}, "A", -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoStages f(c.afterA);
        f.card.Begin();
        EXPECT_EQ(f.host.visits, c.visits);
        EXPECT_EQ(f.story->currentStage, c.stageAfter);
        const Yarrik::Graph& after = f.stage(c.stageAfter);
        EXPECT_EQ(after.current(), c.cursorAfter < 0 ? nullptr : after.StoryNodeAt(c.cursorAfter));
        EXPECT_EQ(f.card.flowEnded, c.ended);
        EXPECT_EQ(f.host.ends.size(), c.ended ? 1u : 0u);
    }
}

// The next deal's silent run is a new one: the story plays on from where the
// last one left it.
TEST(SilentRunEndTest, TheNextRunPlaysTheNewStage) {
    TwoStages f(std::string(R"({"type": "JumpNode", "jumpIdx": 3, "usePromise": true, )") + kPromise + "}");
    f.card.Begin();
    ASSERT_TRUE(f.card.flowEnded);
    f.host.visits.clear();
    f.card.Begin();
    EXPECT_FALSE(f.card.flowEnded);
    EXPECT_EQ(f.host.visits, std::vector<std::string>({"B silent"}));
    EXPECT_EQ(f.stage("B").current(), f.stage("B").StoryNodeAt(1));
}

}  // namespace
