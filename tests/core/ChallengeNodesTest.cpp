#include "story/ChallengeNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ChallengeSituation.h"
#include "rules/CategoryCapChallenge.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "rules/DeadlySins.h"
#include "story/CardGraph.h"
#include "story/StoryNodeRef.h"
#include "support/ContentRoot.h"
#include "support/SinFixtures.h"
#include "support/StoryParish.h"

namespace {

using TestSupport::MakeStage;
using TestSupport::Ref;
using Vaskor::ISituation;
using Vaskor::SituationDealer;

const char* const kCap =
    R"({"type": "CategoryCapChallengeNode", "category": 2, "stepUnit": 1, "duration": 3, "requirement": 1,
        "threshold": 60, "links": {"success": [2], "failed": [3]}})";
const char* const kConfession =
    R"({"type": "ConfessionChallengeNode", "challengeId": "Trial", "links": {"success": [2], "failed": [3]}})";
const char* const kPreempt = R"({"type": "PreemptChallengeNode", "whisper": "The miller hides grain.",
                                  "links": {"success": [2], "failed": [3]}})";

// The story "Fox" with a stage "Quest": a start node (a card by default),
// the challenge, and the cards "won" and "lost" on its two exits. The story
// plays "Quest".
struct ChallengeStory : TestSupport::StoryParish {
    explicit ChallengeStory(const std::string& challenge,
                            const std::string& start = R"({"type": "CardNode",
                                                           "links": {"left": [1], "right": [1]}})") {
        story->AddStage("Quest", MakeStage("[" + start + ", " + challenge + R"(,
            {"type": "CardNode", "line": "won"}, {"type": "CardNode", "line": "lost"}])"));
        story->currentStage = "Quest";
        story->Initialize();
        story->Bind(&game);
    }
    Yarrik::Graph& quest() const { return *story->GetStageGraph("Quest"); }
    ContentNodes::IChallengeNode& challenge() const {
        return dynamic_cast<ContentNodes::IChallengeNode&>(*quest().StoryNodeAt(1));
    }
    std::size_t Started() const {
        const Vaskor::ChallengeManager& manager = *game.challenges;
        return manager.categoryCaps.size() + manager.activeConfessionChallenges.size() + manager.preemptions.size();
    }
    // The story's entries in the dealer's bucket, and the weight of the last.
    int StoryEntries(int* weight = nullptr) const {
        int count = 0;
        for (const auto& [reference, entryWeight] : game.situations->bucket().Data()) {
            if (reference->type != ISituation::Type::Story || reference->id != "Fox") continue;
            ++count;
            if (weight) *weight = entryWeight;
        }
        return count;
    }
    Vaskor::SituationPtr Deal() { return dealer().CreateSituation(Ref(ISituation::Type::Story, story->deck, "Fox")); }
};

const struct {
    const char* kind;
    const char* node;
} kKinds[] = {{"cap", kCap}, {"confession", kConfession}, {"preempt", kPreempt}};

// Played live, the challenge starts once and ends the situation; the story
// then waits: a later deal neither plays it nor starts the challenge again.
TEST(ChallengeNodeTest, LiveItStartsOnceAndTheStoryWaits) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.kind);
        ChallengeStory f(c.node);
        f.card->Begin();
        f.card->OnPlayerDecision(true);
        EXPECT_EQ(f.Started(), 1u);
        EXPECT_EQ(f.quest().current(), nullptr);
        EXPECT_EQ(f.Deal(), nullptr);
        f.card->Begin();
        EXPECT_EQ(f.Started(), 1u);
    }
}

// Reached in a silent run, it starts once and the situation being prepared
// is not played; the next deal's silent run does not start it again.
TEST(ChallengeNodeTest, ASilentRunStartsItOnce) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.kind);
        ChallengeStory f(c.node, R"({"type": "AssignmentNode", "assignment": "met = 1", "links": {"next": [1]}})");
        EXPECT_EQ(f.Deal(), nullptr);
        EXPECT_EQ(f.Started(), 1u);
        EXPECT_EQ(f.Deal(), nullptr);
        EXPECT_EQ(f.Started(), 1u);
    }
}

// The result puts the story first in the bucket and advances it silently to
// the card on the exit taken; that card plays when the story is dealt.
TEST(ChallengeNodeTest, TheResultBringsTheStoryBackAtItsNextCard) {
    for (const auto& c : kKinds) {
        for (const bool success : {true, false}) {
            SCOPED_TRACE(std::string(c.kind) + (success ? " success" : " failed"));
            ChallengeStory f(c.node);
            f.card->Begin();
            f.card->OnPlayerDecision(false);
            f.dealer().AddSituation(Ref(ISituation::Type::Story, f.story->deck, "Fox", 4), 4);
            f.challenge().OnChallengeResult(success);
            int weight = 0;
            EXPECT_EQ(f.StoryEntries(&weight), 1);
            EXPECT_EQ(weight, SituationDealer::instantSituationWeight);
            EXPECT_EQ(f.quest().current(), f.quest().StoryNodeAt(success ? 2 : 3));
            const Vaskor::SituationPtr dealt = f.Deal();
            ASSERT_NE(dealt, nullptr);
            EXPECT_EQ(f.quest().current(), f.quest().StoryNodeAt(success ? 2 : 3));
        }
    }
}

TEST(ChallengeNodeTest, ACapChallengeTakesTheNodesRules) {
    ChallengeStory f(kCap);
    f.challenge().Trigger(false);
    ASSERT_EQ(f.game.challenges->categoryCaps.size(), 1u);
    const Vaskor::CategoryCapChallenge& cap = *f.game.challenges->categoryCaps.front();
    EXPECT_EQ(cap.category, f.game.sins->GetCategoryByType(Vaskor::DeadlySin::Lust));
    EXPECT_NE(cap.category, nullptr);
    EXPECT_EQ(cap.stepUnit, Vaskor::CategoryCapChallenge::StepUnit::Day);
    EXPECT_EQ(cap.duration, 3);
    EXPECT_EQ(cap.requirement, Vaskor::CategoryCapChallenge::Requirement::KeepBelow);
    EXPECT_EQ(cap.threshold, 60);
    EXPECT_EQ(cap.node, &f.challenge());
}

TEST(ChallengeNodeTest, APreemptionWaitsInTheManagersList) {
    ChallengeStory f(kPreempt);
    f.challenge().Trigger(false);
    ASSERT_EQ(f.game.challenges->preemptions.size(), 1u);
    EXPECT_EQ(f.game.challenges->preemptions.front(), &f.challenge());
    EXPECT_EQ(f.game.challenges->preemptions.front()->whisper, "The miller hides grain.");
}

// A confession challenge with the default values deals its own table's sins
// as challenge situations of weight 20, until its result takes them away.
TEST(ChallengeNodeTest, AConfessionChallengeIsDealtUntilItsResult) {
    ChallengeStory f(kConfession);
    TestSupport::ContentRoot content;
    content.Write("ConfessionChallenges/Trial.csv",
                  TestSupport::SinTable({{.id = 1, .category = "Lust"}, {.id = 2, .category = "Envy"}}));
    f.challenge().Trigger(false);

    const auto& active = f.game.challenges->activeConfessionChallenges;
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active.front()->id, "Trial");
    EXPECT_EQ(active.front()->node, &f.challenge());
    const auto isTrial = [](const Vaskor::SituationRef& r) {
        return r->type == ISituation::Type::Challenge && r->deckID == "Trial";
    };
    EXPECT_EQ(f.dealer().bucket().GetWeight(isTrial), 20);

    auto dealt = std::dynamic_pointer_cast<Vaskor::ChallengeSituation>(
        f.dealer().CreateSituation(Ref(ISituation::Type::Challenge, "Trial")));
    ASSERT_NE(dealt, nullptr);
    ASSERT_NE(dealt->GetSin(), nullptr);
    EXPECT_EQ(dealt->GetSin()->data->deck, "Trial");

    f.challenge().OnChallengeResult(true);
    EXPECT_EQ(f.dealer().bucket().GetWeight(isTrial), -1);
}

TEST(ChallengeNodeTest, AConfessionChallengeWithoutATableWarns) {
    ChallengeStory f(kConfession);
    TestSupport::ContentRoot content;
    f.challenge().Trigger(false);
    EXPECT_TRUE(f.log.Contains("[ConfessionChallengeNode] Challenge Trial has no sins"));
    EXPECT_EQ(f.game.challenges->activeConfessionChallenges.size(), 1u);
}

TEST(ChallengeNodeTest, ItsReferenceLeadsBackToIt) {
    ChallengeStory f(kPreempt);
    const std::optional<Yarrik::StoryNodeRef> ref = f.challenge().GetRef();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->deck, f.story->deck);
    EXPECT_EQ(ref->story, "Fox");
    EXPECT_EQ(ref->stage, "Quest");
    EXPECT_EQ(ref->nodeIdx, 1);
    EXPECT_EQ(ref->Resolve(&f.game), &f.challenge());
}

// In a card graph there is no story to address or to bring back: the
// reference is null with a warning, and the result only takes the exit.
TEST(ChallengeNodeTest, InACardGraphTheResultOnlyTakesTheExit) {
    ChallengeStory f(kPreempt);
    Vaskor::CardGraph graph;
    Graphs::AssetProblems problems("card graph");
    const Engine::Json::ParseResult nodes = Engine::Json::ParseText(std::string("[") + kPreempt + R"(,
        {"type": "ToDoNode"}, {"type": "CardNode", "line": "won"}, {"type": "CardNode", "line": "lost"}])");
    ASSERT_TRUE(nodes);
    Graphs::GraphReader(Yarrik::StoryNodeTypes(), problems).Read(*nodes.value, graph, "");
    graph.Initialize();
    graph.Bind(&f.game);
    auto& node = dynamic_cast<ContentNodes::IChallengeNode&>(*graph.StoryNodeAt(0));
    EXPECT_FALSE(node.GetRef());
    EXPECT_TRUE(f.log.Contains("[IChallengeNode] Cannot create ref. Not belonging to a story."));
    const auto before = f.dealer().bucket().Data().size();
    node.OnChallengeResult(false);
    EXPECT_EQ(graph.current(), graph.StoryNodeAt(3));
    EXPECT_EQ(f.dealer().bucket().Data().size(), before);
}

}  // namespace
