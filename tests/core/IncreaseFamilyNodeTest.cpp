/*
 * Checks the story node that brings the next waiting family member into the parish. The test
 * builds a one-node stage, binds it to a game and triggers the node again and again, comparing the
 * family list with the queue of messages for the end of the situation. Both trigger modes must
 * behave alike.
 */
#include "story/IncreaseFamilyNode.h"

#include <gtest/gtest.h>

#include "core/GameLoop.h"
#include "rules/Family.h"
#include "support/StoryParish.h"

namespace {

// Each trigger (in either run) takes in the next member and announces the
// member's join message after the situation; with nobody left nothing
// happens. The cursor stays where it was.
TEST(IncreaseFamilyNodeTest, TakesInTheNextMemberAndAnnouncesIt) {
    for (const bool prewarm : {true, false}) {
        SCOPED_TRACE(prewarm ? "silent" : "live");
        TestSupport::StoryParish f;
        f.story->AddStage("Wedding", TestSupport::MakeStage(R"([{"type": "IncreaseFamilyNode"}])"));
        f.story->Initialize();
        f.story->Bind(&f.game);
        Yarrik::Graph& stage = *f.story->GetStageGraph("Wedding");
        // Clears the cursor, so the check after the loop would notice a trigger that moved it.
        stage.SetCurrent(nullptr);
        const Vaskor::Family& family = *f.game.family;
        const int waiting = static_cast<int>(family.members().size()) - family.nextMember();
        ASSERT_GT(waiting, 0);
        // One trigger more than there are members waiting: with two waiting, the queue grows to 1,
        // then 2, and stays at 2.
        for (int joined = 1; joined <= waiting + 1; ++joined) {
            // Read before the trigger, since taking a member in moves the family on to the one
            // after.
            const int next = family.nextMember();
            stage.StoryNodeAt(0)->Trigger(prewarm);
            const int announced = std::min(joined, waiting);
            EXPECT_EQ(f.game.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterruptPoint::SituationEnd), announced);
            if (joined <= waiting) {
                EXPECT_TRUE(family.members()[static_cast<std::size_t>(next)].active);
                const Engine::Json queued = f.game.loop->interrupts.ToJSON();
                EXPECT_NE(queued.ToText().find(family.members()[static_cast<std::size_t>(next)].joinMessageID),
                          std::string::npos);
            }
        }
        EXPECT_EQ(stage.current(), nullptr);
    }
}

}  // namespace
