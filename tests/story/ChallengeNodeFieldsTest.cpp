// The challenge nodes as content writes them: every field is read, and a
// choice outside its range is a problem of the asset.

#include <gtest/gtest.h>

#include <string>

#include "story/ChallengeNodes.h"
#include "story/Graph.h"
#include "story/StoryNodeTypes.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/GraphReader.h"

namespace {

// The problems of reading the one-node graph.
std::vector<std::string> Read(const std::string& node, Yarrik::Graph& graph) {
    // `node` may hold several objects separated by commas: the brackets added here make one list
    // of them, so they become nodes 0, 1 and 2 in the order written.
    const Engine::Json::ParseResult parsed = Engine::Json::ParseText("[" + node + "]");
    EXPECT_TRUE(parsed) << parsed.error;
    Graphs::AssetProblems problems("test");
    // A failed parse has already failed the test through the EXPECT; this check only keeps the
    // missing value from being dereferenced.
    if (parsed) Graphs::GraphReader(Yarrik::StoryNodeTypes(), problems).Read(*parsed.value, graph, "");
    return problems.problems();
}

TEST(ChallengeNodeFieldsTest, EveryFieldIsRead) {
    Yarrik::Graph graph;
    ASSERT_TRUE(Read(R"({"type": "ConfessionChallengeNode", "challengeId": "Trial", "confessionCount": 6,
        "forgiveRequirement": 4, "punishRequirement": 1, "drawWeight": 35, "punishMessage": "Harsh.",
        "forgiveMessage": "Kind."}, {"type": "CategoryCapChallengeNode", "category": 6, "stepUnit": 2, "duration": 1,
        "requirement": 2, "threshold": 40}, {"type": "PreemptChallengeNode", "whisper": "Hush."})",
                     graph)
                    .empty());
    // A cast to a reference throws std::bad_cast when the node has another type, so a wrong type
    // fails the test here.
    const auto& confession = dynamic_cast<const ContentNodes::ConfessionChallengeNode&>(*graph.StoryNodeAt(0));
    EXPECT_EQ(confession.challengeId, "Trial");
    EXPECT_EQ(confession.confessionCount, 6);
    EXPECT_EQ(confession.forgiveRequirement, 4);
    EXPECT_EQ(confession.punishRequirement, 1);
    EXPECT_EQ(confession.drawWeight, 35);
    EXPECT_EQ(confession.punishMessage, "Harsh.");
    EXPECT_EQ(confession.forgiveMessage, "Kind.");
    const auto& cap = dynamic_cast<const ContentNodes::CategoryCapChallengeNode&>(*graph.StoryNodeAt(1));
    // The asset writes choices as plain numbers: category 6 reads back as Envy, and the 2 given
    // for stepUnit and for requirement as Season and KeepAbove.
    EXPECT_EQ(cap.category, Vaskor::DeadlySin::Envy);
    EXPECT_EQ(cap.stepUnit, Vaskor::CategoryCapChallenge::StepUnit::Season);
    EXPECT_EQ(cap.duration, 1);
    EXPECT_EQ(cap.requirement, Vaskor::CategoryCapChallenge::Requirement::KeepAbove);
    EXPECT_EQ(cap.threshold, 40);
    EXPECT_EQ(dynamic_cast<const ContentNodes::PreemptChallengeNode&>(*graph.StoryNodeAt(2)).whisper, "Hush.");
    // The asset links none of these ports, so finding them shows that the nodes have them without
    // help from the content.
    for (const int i : {0, 1, 2}) {
        const Graphs::Node& node = *graph.StoryNodeAt(i);
        EXPECT_NE(node.GetInputPort("enter"), nullptr);
        EXPECT_NE(node.GetOutputPort("failed"), nullptr);
        EXPECT_NE(node.GetOutputPort("success"), nullptr);
    }
}

TEST(ChallengeNodeFieldsTest, AChoiceOutOfRangeIsAProblem) {
    // Each text sets one field to a refused value and leaves the others out, so a count of exactly
    // one also shows that absent fields raise no problem. Category 6 and step unit 2 pass in the
    // test above; 7 and 3 do not.
    for (const char* node : {R"({"type": "CategoryCapChallengeNode", "category": 7})",
                             R"({"type": "CategoryCapChallengeNode", "stepUnit": 3})",
                             R"({"type": "CategoryCapChallengeNode", "requirement": -1})"}) {
        SCOPED_TRACE(node);
        Yarrik::Graph graph;
        EXPECT_EQ(Read(node, graph).size(), 1u);
    }
}

}  // namespace
