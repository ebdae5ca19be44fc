/*
 * Plays confession challenges answer by answer and checks when each one ends, who wins, and what
 * it leaves behind in the dealer. The Started fixture runs a one-node story built from a
 * confession count, a forgive target and a punish target, then holds the challenge which that node
 * activated. Answers reach it through OnDecision, either directly or by way of a dealt situation.
 * Results are read from the challenge's own counters, from the story's outcome and banners, and
 * from the captured log.
 */
#include "rules/ConfessionChallenge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ChallengeSituation.h"
#include "core/SituationDealer.h"
#include "support/ChallengeStory.h"

namespace {

using TestSupport::ChallengeStory;
using TestSupport::ConfessionNode;
using Vaskor::ConfessionChallenge;
using Vaskor::ISituation;

// Holding a shared pointer keeps the challenge readable after it is decided, whatever the manager
// does with its active list.
struct Started : ChallengeStory {
    Started(int count, int forgive, int punish) : ChallengeStory(ConfessionNode(count, forgive, punish)) {
        Start();
        // Start() has to come first: it puts the challenge in the active list, and front() on an
        // empty list is undefined.
        challenge = manager().activeConfessionChallenges.front();
    }
    std::shared_ptr<ConfessionChallenge> challenge;
};

// Answers are "F" (forgive) and "P" (punish); `decidedAt` is the 1-based
// answer that completes the challenge, 0 when none does.
const struct {
    const char* name;
    // With 7 confessions and 5 forgives asked there are 7 - 5 = 2 to spare, so the second punish
    // loses at once, while a single punish (FPFFFF) still wins on answer 6.
    int count, forgive, punish;
    const char* answers;
    int decidedAt;
    // Read only when decidedAt is above 0, so its value in an undecided row has no effect.
    bool success;
} kDecisions[] = {
    {"defaults: a punish among forgives", 7, 5, 0, "FPFFFF", 6, true},
    {"defaults: five forgives", 7, 5, 0, "FFFFF", 5, true},
    {"defaults: the second punish fails", 7, 5, 0, "PP", 2, false},
    {"defaults: undecided", 7, 5, 0, "FFFP", 0, false},
    {"forgive 5 punish 1: the punish completes it", 6, 5, 1, "FFFFFP", 6, true},
    {"forgive 5 punish 1: always forgiven fails at the last", 6, 5, 1, "FFFFFF", 6, false},
    {"forgive 5 punish 1: punish first leaves no room", 6, 5, 1, "P", 1, false},
    {"punish target: two punishes", 3, 0, 2, "PP", 2, true},
    {"punish target: a forgive leaves too few", 3, 0, 2, "FP", 1, false},
    {"more asked than confessions", 3, 5, 0, "F", 1, false},
    {"nothing asked", 4, 0, 0, "P", 1, true},
};

TEST(ConfessionChallengeTest, TheAnswersDecideIt) {
    for (const auto& c : kDecisions) {
        SCOPED_TRACE(c.name);
        Started f(c.count, c.forgive, c.punish);
        const std::string answers = c.answers;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            f.challenge->OnDecision(answers[i] == 'F');
            // For FPFFFF with decidedAt 6, answers 1 to 5 must leave the challenge open and answer
            // 6 must close it. The second condition is needed for undecided rows, where i + 1 >= 0
            // would hold from the start.
            const bool decided = static_cast<int>(i) + 1 >= c.decidedAt && c.decidedAt > 0;
            // A mismatch leaves the whole test, so the rows after it are not run.
            ASSERT_EQ(f.challenge->isFinished, decided) << "after answer " << i + 1;
        }
        // The outcome stays empty for as long as the challenge is open.
        EXPECT_EQ(f.Outcome(), c.decidedAt == 0 ? "" : c.success ? "won" : "lost");
        if (c.decidedAt > 0) {
            EXPECT_EQ(f.challenge->succeeded, c.success);
        }
        // Every answer up to the decision is counted, and each schedules the banner.
        const int counted = c.decidedAt ? c.decidedAt : static_cast<int>(answers.size());
        EXPECT_EQ(f.challenge->GetConfessed(), counted);
        EXPECT_EQ(f.Banners(), counted);
    }
}

// Whatever the requirements, the run of confessions ends it by its last.
TEST(ConfessionChallengeTest, ItAlwaysEndsByItsLastConfession) {
    // Targets up to 4 and 4 include pairs that four confessions cannot meet, such as 4 forgives
    // plus 4 punishes. Those must end as well.
    for (int forgive = 0; forgive <= 4; ++forgive) {
        for (int punish = 0; punish <= 4; ++punish) {
            Started f(4, forgive, punish);
            // Bit i of the pattern is answer i, with 1 for forgive: pattern 5 (binary 0101) plays
            // forgive, punish, forgive, punish. The 16 patterns are all the ways to answer four
            // times.
            for (int pattern = 0; pattern < 16; ++pattern) {
                // One challenge serves all 16 patterns, so its counters and end flag are put back
                // by hand. With isFinished still set, the loop below would not play an answer.
                f.challenge->forgiveness = f.challenge->punishment = 0;
                f.challenge->isFinished = false;
                for (int i = 0; i < 4 && !f.challenge->isFinished; ++i) f.challenge->OnDecision((pattern >> i) & 1);
                EXPECT_TRUE(f.challenge->isFinished) << forgive << "/" << punish << " pattern " << pattern;
            }
        }
    }
}

TEST(ConfessionChallengeTest, AnAnswerAfterTheEndIsNotCounted) {
    Started f(7, 5, 0);
    f.challenge->OnDecision(false);
    f.challenge->OnDecision(false);
    ASSERT_TRUE(f.challenge->isFinished);
    // Clearing the log here means the message checked below can only come from the late answer.
    f.log.Clear();
    f.challenge->OnDecision(true);
    EXPECT_EQ(f.challenge->GetConfessed(), 2);
    EXPECT_EQ(f.Outcome(), "lost");
    EXPECT_TRUE(f.log.Contains("[ConfessionChallenge] An answer came after challenge Trial was decided"));
}

// Completion takes the challenge's own situations out of the pre-draw
// queue; others stay, and a null entry is reported and kept.
TEST(ConfessionChallengeTest, CompletionEmptiesTheQueueOfItsSituations) {
    // One forgive is asked, so the single answer below completes the challenge.
    Started f(7, 1, 0);
    auto& queue = f.dealer().situationBuffer().queue;
    // Created while the challenge is still open, because a decided one yields no situation.
    const Vaskor::SituationPtr ours =
        f.dealer().CreateSituation(TestSupport::Ref(ISituation::Type::Challenge, "Trial"));
    ASSERT_NE(ours, nullptr);
    const auto other = std::make_shared<TestSupport::StandInSituation>(ISituation::Type::Random);
    // The challenge's situation is queued twice, at both ends, so removal has to catch each copy
    // and keep the order of the rest: four entries become two.
    queue = {ours, nullptr, other, ours};
    f.challenge->OnDecision(true);
    // Stops here on a wrong size, since the indexing below would otherwise read past the end.
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0], nullptr);
    EXPECT_EQ(queue[1], other);
    EXPECT_TRUE(f.log.Contains("[ConfessionChallenge] Unexpected null situation in buffer..."));
}

// A challenge situation answers into its challenge, and none is dealt for
// a challenge already decided.
TEST(ConfessionChallengeTest, ItsSituationsCountAndStopWithIt) {
    Started f(7, 1, 0);
    // The cast gives null both when nothing was dealt and when the situation is of another type;
    // the assertion covers both.
    auto situation = std::dynamic_pointer_cast<Vaskor::ChallengeSituation>(
        f.dealer().CreateSituation(TestSupport::Ref(ISituation::Type::Challenge, "Trial")));
    ASSERT_NE(situation, nullptr);
    situation->OnPlayerDecision(true);
    EXPECT_EQ(situation->result, ISituation::Result::Forgiven);
    EXPECT_TRUE(f.challenge->isFinished);
    // The same reference that produced a situation before the decision now gives null.
    EXPECT_EQ(f.dealer().CreateSituation(TestSupport::Ref(ISituation::Type::Challenge, "Trial")), nullptr);
}

TEST(ConfessionChallengeTest, CountsTowardsEitherEnd) {
    const struct {
        int count, forgive, punish;
        const char* answers;
        // For 7/5/0 the counts start at 5 forgives to win and 2 punishes to lose. A punish lowers
        // only the second (5 and 1), and three forgives lower only the first (2 and 2). For 6/5/1
        // after five forgives both are 1, as the last confession decides either way.
        int untilSuccess, untilFailure;
    } cases[] = {
        {7, 5, 0, "", 5, 2},      {7, 5, 0, "P", 5, 1},    {7, 5, 0, "FFF", 2, 2},
        {6, 5, 1, "FFFFF", 1, 1}, {3, 0, 2, "P", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.forgive) + "/" + std::to_string(c.punish) +
                     " " + c.answers);
        Started f(c.count, c.forgive, c.punish);
        // Walks to the terminator, so an empty answer list plays nothing and the starting counts
        // are checked.
        for (const char* a = c.answers; *a; ++a) f.challenge->OnDecision(*a == 'F');
        EXPECT_EQ(f.challenge->ConfessionsUntilSuccess(), c.untilSuccess);
        EXPECT_EQ(f.challenge->ConfessionsUntilFailure(), c.untilFailure);
    }
}

}  // namespace
