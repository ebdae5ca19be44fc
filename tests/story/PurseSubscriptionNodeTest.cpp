/*
 * Covers a node that hands a recurring payment to the host: first how its settings are read from
 * JSON, then what it does when triggered. Both tests build the same two-node graph, in which the
 * second node leaves a visit if the flow gets past the first. The host keeps each subscription it
 * is offered and answers as the test tells it to, and that answer decides whether the flow goes
 * on.
 */
#include "story/PurseSubscriptionNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/StoryTestNodes.h"
#include "support/LogCapture.h"

namespace {

using Period = Vaskor::RecurrentTransaction::PeriodType;

// Records the subscriptions it is handed.
class PurseHost : public StoryTest::Host {
public:
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        // Recorded before the base class gives its answer, so a refused subscription counts as
        // handed over too.
        if (auto* e = dynamic_cast<ContentNodes::SubscriptionEvent*>(&event)) handed.push_back(e->subscription);
        return StoryTest::Host::OnEvent(event);
    }
    std::vector<Vaskor::RecurrentTransaction> handed;
};

// Fills the caller's graph and returns its first node. The reference points into that graph, so
// the graph must outlive it. A node of another type makes the cast throw, which fails the test.
ContentNodes::PurseSubscriptionNode& Read(Yarrik::Graph& graph, const std::string& subscription) {
    StoryTest::Fill(graph, R"([{"type": "PurseSubscriptionNode", "subscription": )" + subscription +
                               R"(, "links": {"exit": [1]}}, {"type": "Pass", "label": "after"}])");
    return dynamic_cast<ContentNodes::PurseSubscriptionNode&>(*graph.StoryNodeAt(0));
}

// What content writes becomes the subscription; a bad value keeps the
// default with a warning that says what was wrong.
TEST(PurseSubscriptionNodeTest, ReadsItsSubscription) {
    const struct {
        const char* json;
        const char* name;
        int delta;
        Period type;
        int period;
        const char* warning;  // empty: none
    } cases[] = {
        {R"({"name": "Tithe", "delta": -2, "type": 1, "period": 2})", "Tithe", -2, Period::Seasons, 2, ""},
        {R"({"name": "Alms", "delta": 3})", "Alms", 3, Period::Days, 1, ""},
        {R"({"name": "Alms", "delta": 3, "type": 4})", "Alms", 3, Period::Days, 1, "\"type\" must be 0 (days) or 1"},
        {R"({"name": "Alms", "delta": 3, "period": 0})", "Alms", 3, Period::Days, 1, "\"period\" must be"},
        {R"({"name": "Alms", "delta": "many"})", "Alms", 0, Period::Days, 1, "\"delta\" must be a whole number"},
        {R"("Tithe")", "", 0, Period::Days, 1, "\"subscription\" must be an object"},
    };
    // A bad field falls back alone: with "type": 4 the name and delta still read as Alms and 3,
    // and the type stays Days. When the whole subscription is a string, all four fields keep their
    // defaults.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Opened before the graph is read, since the warnings are raised during reading.
        TestSupport::LogCapture log;
        Yarrik::Graph graph;
        const Vaskor::RecurrentTransaction& read = Read(graph, c.json).subscription;
        EXPECT_EQ(read.name, c.name);
        EXPECT_EQ(read.delta, c.delta);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.period, c.period);
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_EQ(log.Warnings(), 0u);
        }
    }
}

// In both runs the node hands over a copy and goes on when the host took it;
// a refusal stops the flow there. It never takes the cursor.
TEST(PurseSubscriptionNodeTest, HandsOverACopyAndGoesOnWhenTaken) {
    for (const bool prewarm : {true, false}) {
        for (const bool taken : {true, false}) {
            SCOPED_TRACE(std::string(prewarm ? "silent" : "live") + (taken ? ", taken" : ", refused"));
            PurseHost host;
            host.answer = taken;
            Yarrik::Graph graph;
            ContentNodes::PurseSubscriptionNode& node = Read(graph, R"({"name": "Tithe", "delta": -2})");
            graph.Bind(&host);
            // Clears the cursor so that the null check after the trigger shows the node did not
            // move it.
            graph.SetCurrent(nullptr);
            node.Trigger(prewarm);
            // Holds for a refusal as well: the node offers the subscription once and does not try
            // again.
            ASSERT_EQ(host.handed.size(), 1u);
            EXPECT_EQ(host.handed.front().name, "Tithe");
            EXPECT_EQ(host.handed.front().delta, -2);
            EXPECT_EQ(graph.current(), nullptr);
            EXPECT_EQ(host.visits,
                      taken ? std::vector<std::string>({prewarm ? "after silent" : "after live"})
                            : std::vector<std::string>());
        }
    }
}

}  // namespace
