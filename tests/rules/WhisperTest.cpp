/*
 * Checks the whispers told in the tavern and what happens when the player acts on one. The list
 * joins two sources, the dealer's queue and then the pending preemptions, and a whisper's place in
 * it is the index that Preempt takes. The two must keep the same order, or a choice would act on
 * the wrong entry.
 */
#include "rules/IWhisper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/ChallengeStory.h"

namespace {

using TestSupport::ChallengeStory;
using TestSupport::kPreemptNode;
using Vaskor::ISituation;
using Vaskor::IWhisper;

// Two situations queued (a villager's confession, then a story stand-in)
// and one preemption pending.
struct Tavern : ChallengeStory {
    Tavern() : ChallengeStory(kPreemptNode) {
        Start();
        confession = parish.Deal();
        queue().push_back(confession);
        queue().push_back(std::make_shared<TestSupport::StandInSituation>(ISituation::Type::Story));
    }
    std::deque<Vaskor::SituationPtr>& queue() { return dealer().situationBuffer().queue; }
    std::shared_ptr<Vaskor::RandomSituation> confession;
};

TEST(WhisperTest, TheQueueIsToldFirstThenThePreemptions) {
    Tavern f;
    ASSERT_NE(f.confession, nullptr);
    const auto whispers = IWhisper::FetchWhispers(f.game);
    ASSERT_EQ(whispers.size(), 3u);
    EXPECT_EQ(whispers[0]->GetMessage(), std::optional<std::string>(f.confession->GetTavernWhisper()));
    // The story situation has nothing to tell but keeps its place, so the indices after it do not
    // shift.
    EXPECT_EQ(whispers[1]->GetMessage(), std::nullopt);
    EXPECT_EQ(whispers[2]->GetMessage(), std::optional<std::string>("The miller hides grain."));
}

TEST(WhisperTest, PreemptingActsOnTheWhisperAtItsPlace) {
    // The queue holds two entries, so 0 and 1 remove a queued situation and 2 resolves the first
    // preemption, with outcome "won". The indices 3 and -1 lie outside the list: they change
    // nothing and are logged.
    const struct {
        int index;
        bool done;
        std::size_t queued, pending;
        const char* outcome;
    } cases[] = {
        {0, true, 1, 1, ""}, {1, true, 1, 1, ""}, {2, true, 2, 0, "won"},
        {3, false, 2, 1, ""}, {-1, false, 2, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Tavern f;
        // Kept before the call, because preempting index 0 moves this situation to the front of
        // the queue.
        const Vaskor::SituationPtr second = f.queue()[1];
        EXPECT_EQ(IWhisper::Preempt(f.game, c.index), c.done);
        EXPECT_EQ(f.queue().size(), c.queued);
        EXPECT_EQ(f.manager().preemptions.size(), c.pending);
        EXPECT_EQ(f.Outcome(), c.outcome);
        if (c.index == 0) {
            EXPECT_EQ(f.queue().front(), second);
        }
        EXPECT_EQ(f.log.Contains("[IWhisper] No whisper to preempt at index"), !c.done);
    }
}

}  // namespace
