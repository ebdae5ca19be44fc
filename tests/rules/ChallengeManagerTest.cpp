/*
 * Runs a ChallengeManager through the nodes of a small story and checks how its lists of
 * preemptions, confession challenges and caps fill, empty and survive a save. Starting or
 * triggering a node adds an entry; time events, a shown banner or Reset take entries out. Saved
 * entries refer to story nodes, so the load tests restore against the same game, and the story's
 * outcome shows whether a node was told of a result.
 */
#include "rules/ChallengeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/CategoryCapChallenge.h"
#include "rules/ConfessionChallenge.h"
#include "rules/SinCardDealer.h"
#include "story/Story.h"
#include "support/ChallengeStory.h"

namespace {

using TestSupport::ChallengeStory;
using TestSupport::ConfessionNode;
using TestSupport::kPreemptNode;
using Vaskor::GameTime;

// The second Trigger makes two pending entries from one node. OnDayEnded leaves both; it is
// OnDayWillEnd that fails them.
TEST(ChallengeManagerTest, TheDaysEndFailsEveryPendingPreemption) {
    ChallengeStory f(kPreemptNode);
    f.Start();
    f.node<ContentNodes::PreemptChallengeNode>().Trigger(true);
    ASSERT_EQ(f.manager().preemptions.size(), 2u);
    f.manager().OnTimeEvent(GameTime::Event::OnDayEnded);
    EXPECT_EQ(f.manager().preemptions.size(), 2u);
    f.manager().OnTimeEvent(GameTime::Event::OnDayWillEnd);
    EXPECT_TRUE(f.manager().preemptions.empty());
    EXPECT_EQ(f.Outcome(), "lost");
}

// A story that answers its failure with a new preemption keeps it for the
// next day: the list was taken out before the stories heard.
TEST(ChallengeManagerTest, APreemptionSetOnFailureWaitsForTheNextDay) {
    // The first node's failure leads to the "Again." node, whose two links both go to the same
    // place. The outcome "won" therefore only shows that the second failure was passed on.
    ChallengeStory f(kPreemptNode, R"({"type": "PreemptChallengeNode", "whisper": "Again.",
                                      "links": {"success": [2], "failed": [2]}})");
    f.Start();
    f.manager().OnTimeEvent(GameTime::Event::OnDayWillEnd);
    // If the new entry had joined the list while it was being failed, it could have been failed or
    // cleared in the same pass, and none would be left here.
    ASSERT_EQ(f.manager().preemptions.size(), 1u);
    EXPECT_EQ(f.manager().preemptions.front()->whisper, "Again.");
    f.manager().OnTimeEvent(GameTime::Event::OnDayWillEnd);
    EXPECT_TRUE(f.manager().preemptions.empty());
    EXPECT_EQ(f.Outcome(), "won");
}

// The later OnDayWillEnd finds an empty list, so the outcome stays empty: the story has neither
// won nor lost.
TEST(ChallengeManagerTest, ResetForgetsEverythingWithoutTellingTheStories) {
    ChallengeStory f(kPreemptNode);
    f.Start();
    f.node<ContentNodes::PreemptChallengeNode>().Trigger(true);
    f.manager().Reset();
    EXPECT_TRUE(f.manager().preemptions.empty());
    f.manager().OnTimeEvent(GameTime::Event::OnDayWillEnd);
    EXPECT_EQ(f.Outcome(), "");
}

// One challenge of each kind, saved and read back into a fresh manager.
TEST(ChallengeManagerTest, TheSaveBringsEveryChallengeBack) {
    ChallengeStory f(ConfessionNode(7, 5, 0), R"({"type": "CardNode", "line": "lost"})",
                     R"([{"type": "CategoryCapChallengeNode", "category": 2, "stepUnit": 1, "duration": 3,
                          "requirement": 1, "threshold": 60},
                         {"type": "PreemptChallengeNode", "whisper": "Hush."}])");
    // Start brings the confession challenge; the two triggers add the cap and the preemption from
    // the extra nodes.
    f.Start();
    f.Trigger(0);
    f.Trigger(1);
    auto& challenge = *f.manager().activeConfessionChallenges.front();
    // One answer of each kind gives both counters a value of 1 and leaves the challenge undecided,
    // so the load has progress to bring back.
    challenge.OnDecision(true);
    challenge.OnDecision(false);
    // The node says 3 days. Setting 2 here shows that the load takes the days left from the save
    // and doesn't start over from the node.
    f.manager().categoryCaps.front()->duration = 2;
    const Engine::Json saved = f.manager().ToJSON();
    ASSERT_EQ(saved.Members().size(), 3u);
    EXPECT_EQ(saved.Members()[0].first, "preemptions");
    EXPECT_EQ(saved.Members()[1].first, "confessions");
    EXPECT_EQ(saved.Members()[2].first, "caps");

    // Uses the same game so that the node references lead to the same nodes, which the pointer
    // comparisons below rely on. The JSON goes through text, as it would in a stored save.
    Vaskor::ChallengeManager restored(&f.game);
    restored.FromJSON(*Engine::Json::ParseText(saved.ToText()).value);
    EXPECT_EQ(f.log.Warnings(), 0u);
    ASSERT_EQ(restored.preemptions.size(), 1u);
    EXPECT_EQ(restored.preemptions.front(), f.manager().preemptions.front());
    ASSERT_EQ(restored.activeConfessionChallenges.size(), 1u);
    const auto& back = *restored.activeConfessionChallenges.front();
    EXPECT_EQ(back.id, "Trial");
    EXPECT_EQ(back.node, challenge.node);
    EXPECT_EQ(back.forgiveness, 1);
    EXPECT_EQ(back.punishment, 1);
    EXPECT_FALSE(back.isFinished);
    EXPECT_EQ(back.sinDealer->sins.size(), challenge.sinDealer->sins.size());
    ASSERT_EQ(restored.categoryCaps.size(), 1u);
    const auto& capBack = *restored.categoryCaps.front();
    EXPECT_EQ(capBack.node, f.manager().categoryCaps.front()->node);
    EXPECT_EQ(capBack.duration, 2);
    EXPECT_EQ(capBack.threshold, 60);
    EXPECT_EQ(capBack.requirement, Vaskor::CategoryCapChallenge::Requirement::KeepBelow);
    // Saving again must give the same JSON, which also covers saved values that have no check
    // above.
    EXPECT_EQ(restored.ToJSON(), saved);
}

// A challenge saved after its deciding answer, before its banner, stays
// decided: it deals nothing and its banner drops it.
TEST(ChallengeManagerTest, ADecidedChallengeStaysDecidedAfterALoad) {
    ChallengeStory f(ConfessionNode(7, 5, 0));
    f.Start();
    auto& challenge = *f.manager().activeConfessionChallenges.front();
    challenge.OnDecision(false);
    challenge.OnDecision(false);
    const Engine::Json saved = f.manager().ToJSON();
    // Loads into the manager that made the save. A size of 1 afterwards shows that the list is
    // replaced and not added to.
    f.manager().FromJSON(saved);
    ASSERT_EQ(f.manager().activeConfessionChallenges.size(), 1u);
    EXPECT_TRUE(f.manager().activeConfessionChallenges.front()->isFinished);
    // A finished challenge stays in the list until its banner is shown, but the search for a
    // running one passes over it.
    EXPECT_EQ(f.manager().FindRunningConfessionChallenge("Trial"), nullptr);
    f.manager().OnBannerShown("Trial");
    EXPECT_TRUE(f.manager().activeConfessionChallenges.empty());
}

// Each entry that cannot be restored is reported and left out; the others load.
TEST(ChallengeManagerTest, ABadEntryIsLeftOut) {
    ChallengeStory f(ConfessionNode());
    f.Start();
    const Engine::Json good = f.manager().ToJSON();
    const Engine::Json& confession = good["confessions"][0];
    // The reference of the stage's first node, a card.
    Engine::Json cardRef = confession["nodeRef"];
    // A reference that leads to a real node of the wrong type, which must be refused just like one
    // that leads nowhere.
    cardRef.Set("nodeIdx", 0);
    // This cap has a duration but no node reference at all.
    Engine::Json cap = Engine::Json::MakeObject();
    cap.Set("duration", 3);
    Engine::Json noNode = confession;
    noNode.Set("nodeRef", cardRef);
    // Here the node is found, but no sin data exists under the id, so the entry fails at a later
    // step than noNode.
    Engine::Json noTable = confession;
    noTable.Set("id", "Nowhere");

    // The count left is 1 where another section is bad, because the good confession still loads,
    // and 0 where the bad entry has taken that confession's place.
    const struct {
        const char* section;
        Engine::Json entry;
        std::size_t confessionsLeft;
        const char* warning;
    } cases[] = {
        {"preemptions", cardRef, 1, "[ChallengeManager] Cannot load preemption challenge."},
        {"preemptions", Engine::Json::MakeObject(), 1, "[ChallengeManager] Cannot load preemption challenge."},
        {"caps", cap, 1, "[ChallengeManager] Cannot load cap challenge: Cannot find CategoryCapChallengeNode."},
        {"confessions", noNode, 0,
         "[ChallengeManager] Cannot load confession challenge: Cannot find ConfessionChallengeNode."},
        {"confessions", noTable, 0, "[ChallengeManager] Cannot load confession challenge: Cannot find challenge sin data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        // Each case starts from a copy of the good save and swaps one section. Good itself must
        // stay unchanged, since confession refers into it.
        Engine::Json root = good;
        Engine::Json list = Engine::Json::MakeArray();
        list.Add(c.entry);
        root.Set(c.section, std::move(list));
        f.log.Clear();
        f.manager().FromJSON(root);
        EXPECT_TRUE(f.log.Contains(c.warning));
        EXPECT_TRUE(f.manager().preemptions.empty());
        EXPECT_TRUE(f.manager().categoryCaps.empty());
        EXPECT_EQ(f.manager().activeConfessionChallenges.size(), c.confessionsLeft);
    }
}

}  // namespace
