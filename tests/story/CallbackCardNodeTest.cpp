#include "story/CallbackCardNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "story/StoryTestNodes.h"

namespace {

// Records the callback cards it is asked to show.
class CallbackHost : public StoryTest::Host {
public:
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* callback = dynamic_cast<CallbackCardEvent*>(&event)) asked.push_back(callback->node);
        return StoryTest::Host::OnEvent(event);
    }
    std::vector<ContentNodes::CallbackCardNode*> asked;
};

// The silent run parks on the card; live it asks for its wait, and the
// flow goes on at "exit" only once the wait is fulfilled.
TEST(CallbackCardNodeTest, WaitsForItsCallbackThenGoesOn) {
    CallbackHost host;
    Yarrik::Graph graph;
    StoryTest::Fill(graph, R"([
        {"type": "CallbackCardNode", "line": "Tap a meter, {who}.", "callbackID": "balanceTutorial",
         "links": {"exit": [1]}},
        {"type": "Pass", "label": "after"}])");
    graph.Bind(&host);
    auto& node = dynamic_cast<ContentNodes::CallbackCardNode&>(*graph.StoryNodeAt(0));
    EXPECT_EQ(node.line, "Tap a meter, {who}.");
    EXPECT_EQ(node.callbackID, "balanceTutorial");

    node.Trigger(true);
    EXPECT_EQ(graph.current(), &node);
    EXPECT_TRUE(host.asked.empty());

    node.Trigger(false);
    EXPECT_EQ(host.asked, std::vector<ContentNodes::CallbackCardNode*>({&node}));
    EXPECT_EQ(graph.current(), &node);
    EXPECT_TRUE(host.visits.empty());

    node.CallbackFulfilled();
    EXPECT_EQ(host.visits, std::vector<std::string>({"after live"}));
}

}  // namespace
