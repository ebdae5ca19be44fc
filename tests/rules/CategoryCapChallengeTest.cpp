/*
 * Plays a challenge that holds one meter to a threshold for a number of days or seasons, and
 * checks when it reports success, failure or nothing. Capped starts a story with one such node,
 * takes the challenge from the manager's list and writes each result as a letter into heard. The
 * tests then move the meter, send time events through the manager or invoke onSituationDone, and
 * compare heard and the story's outcome.
 */
#include "rules/CategoryCapChallenge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/ConfessionPool.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "support/ChallengeStory.h"

namespace {

using TestSupport::CapNode;
using TestSupport::ChallengeStory;
using Vaskor::CategoryCapChallenge;
using Vaskor::GameTime;

// The first pair are step units, the second pair requirements. Both are plain ints with the values
// 1 and 2, so a unit passed in place of a requirement would still compile.
constexpr int kDay = 1, kSeason = 2, kBelow = 1, kAbove = 2;

struct Capped : ChallengeStory {
    Capped(int unit, int duration, int requirement, int threshold)
        : ChallengeStory(CapNode(unit, duration, requirement, threshold)) {
        Start();
        // The list is filled by Start, so this can't come earlier. The shared pointer keeps the
        // challenge alive after the manager drops it.
        cap = manager().categoryCaps.front();
        // Letters are appended, so a result sent twice would read "SS". The callback holds this,
        // so a Capped must not be copied or moved.
        results = cap->onResult.Subscribe([this](bool success) { heard += success ? "S" : "F"; });
    }
    DeadlySinCategory& lust() const { return *game.sins->GetCategoryByType(Vaskor::DeadlySin::Lust); }
    void DayEnds() { manager().OnTimeEvent(GameTime::Event::OnDayEnded); }

    std::shared_ptr<CategoryCapChallenge> cap;
    std::string heard;
    Engine::Subscription results;
};

TEST(CategoryCapChallengeTest, DaysCountDownToSuccess) {
    // A duration of 0 or less still needs one day's end: success is never given at the start.
    const struct {
        int duration;
        int daysToSuccess;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}, {-2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        Capped f(kDay, c.duration, kBelow, 60);
        // Only OnDayEnded counts a day; these three events must leave the countdown alone.
        for (const auto event : {GameTime::Event::OnDayWillEnd, GameTime::Event::OnSeasonWillEnd,
                                 GameTime::Event::StartWork}) {
            f.manager().OnTimeEvent(event);
        }
        // Stops one day short. With 3 days, two ends leave heard empty and the third gives "S".
        for (int day = 1; day < c.daysToSuccess; ++day) f.DayEnds();
        EXPECT_EQ(f.heard, "");
        f.DayEnds();
        EXPECT_EQ(f.heard, "S");
        EXPECT_EQ(f.Outcome(), "won");
        EXPECT_TRUE(f.manager().categoryCaps.empty());
        f.DayEnds();
        EXPECT_EQ(f.heard, "S");
    }
}

// The threshold itself is allowed; one past it fails at once, and the
// challenge listens no more.
TEST(CategoryCapChallengeTest, TheMeterMayNotPassTheThreshold) {
    const struct {
        int requirement, threshold, value;
        const char* heard;
    } cases[] = {{kBelow, 60, 60, ""}, {kBelow, 60, 61, "F"}, {kBelow, 60, 20, ""},
                 {kAbove, 40, 40, ""}, {kAbove, 40, 39, "F"}, {kAbove, 40, 90, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.requirement) + " " + std::to_string(c.value));
        Capped f(kDay, 3, c.requirement, c.threshold);
        f.lust().Set(c.value);
        EXPECT_EQ(f.heard, c.heard);
        EXPECT_EQ(f.Outcome(), *c.heard ? "lost" : "");
        // Passes the threshold in every row. Rows silent so far now get their one "F"; rows that
        // already failed must add nothing, so the length is 1 in both cases.
        f.lust().Set(c.requirement == kBelow ? 99 : 1);
        f.DayEnds();
        EXPECT_EQ(f.heard.size(), 1u);
    }
}

TEST(CategoryCapChallengeTest, AnotherMetersNoticeIsReported) {
    Capped f(kDay, 3, kBelow, 60);
    f.cap->OnCategoryChanged(f.game.sins->GetCategoryByType(Vaskor::DeadlySin::Envy));
    EXPECT_TRUE(f.log.Contains("[CategoryCapChallenge] This is very bad..."));
    EXPECT_EQ(f.heard, "");
}

// Seasons held count from the point of the season the challenge began at.
TEST(CategoryCapChallengeTest, SeasonsAreHeldFromTheStartingPoint) {
    // With one season to hold, the next season counts once its share reaches the starting share.
    // Two seasons on, a full one has passed even when the share is still 0.1 short.
    const struct {
        const char* name;
        int seasonsLater;
        float startBehindNow;  // the start's share of its season, less the share heard now
        bool success;
    } cases[] = {
        {"same season", 0, -0.1f, false},
        {"next season, past the starting point", 1, -0.1f, true},
        {"next season, at the starting point", 1, 0, true},
        {"next season, short of the starting point", 1, 0.1f, false},
        {"two seasons on, short of the point", 2, 0.1f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Capped f(kSeason, 1, kBelow, 60);
        // Moves the recorded start instead of playing confessions: -0.1 puts it before the present
        // point, 0.1 after it.
        f.cap->season_initialPercentCompleted = f.game.ComputeSeasonCompletedPercent() + c.startBehindNow;
        f.game.time->season += c.seasonsLater;
        f.game.onSituationDone.Invoke(nullptr);
        EXPECT_EQ(f.heard, c.success ? "S" : "");
        f.DayEnds();
        EXPECT_EQ(f.heard, c.success ? "S" : "");
    }
}

// A season pool with nobody in it counts as not started: the starting
// point is 0, never NaN, and the season's end is still reached.
TEST(CategoryCapChallengeTest, AnEmptyPoolStartsAtTheSeasonsBeginning) {
    Capped f(kSeason, 1, kBelow, 60);
    f.game.decks->confessions = std::make_unique<Vaskor::ConfessionPool>();
    // A second challenge is set up by hand, because the one in f recorded its start while the old
    // pool was in place.
    CategoryCapChallenge cap(&f.game);
    cap.Setup(Vaskor::DeadlySin::Lust, CategoryCapChallenge::StepUnit::Season, 1,
              CategoryCapChallenge::Requirement::KeepBelow, 60, nullptr);
    EXPECT_EQ(cap.season_initialPercentCompleted, 0.0f);
    f.game.time->season += 1;
    EXPECT_EQ(cap.SeasonsElapsed(), 1);
    cap.Unbind();
}

// Unbinding drops it without a result: no node told, no meter heard, and
// its lines are told to go.
TEST(CategoryCapChallengeTest, UnbindingEndsItWithoutAResult) {
    Capped f(kDay, 3, kBelow, 60);
    int unbound = 0;
    const Engine::Subscription gone = f.cap->onUnbound.Subscribe([&] { ++unbound; });
    f.manager().Reset();
    EXPECT_EQ(unbound, 1);
    EXPECT_TRUE(f.manager().categoryCaps.empty());
    // 99 would break the cap of 60. Since f.cap still holds the object, a subscription left behind
    // would be heard here.
    f.lust().Set(99);
    f.game.onSituationDone.Invoke(nullptr);
    EXPECT_EQ(f.heard, "");
    EXPECT_EQ(f.Outcome(), "");
}

}  // namespace
