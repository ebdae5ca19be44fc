/*
 * Checks the clock of the top bar: how the time of day becomes a fill amount and a hand angle, and
 * when a tap opens the pause menu. The fixture installs a counter in place of the real pause
 * screens and then spawns the top bar. Some tests set a time directly, others change the game's
 * time and run a frame to let the clock read it. The length of the working day is a static value
 * that one test changes and the destructor restores.
 */
#include "ui/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/GameScreens.h"
#include "support/LogCapture.h"
#include "ui/TopBarFixture.h"

namespace {

using Vaskor::Clock;
using Vaskor::GameTime;
using Vaskor::Tutorials;

// Counts the pause screens the clock asks for.
class PauseCounter : public Vaskor::GameScreens {
public:
    explicit PauseCounter(int& opened) : opened_(opened) {}
    // Resumes at once, as if the player had closed the menu straight away, so no pause outlasts
    // the tap.
    void OpenPauseScreen(Vaskor::Game& /*game*/, std::function<void()> onResume) override {
        ++opened_;
        onResume();
    }

private:
    int& opened_;
};

class ClockTest : public TestSupport::TopBarFixture {
protected:
    ClockTest() {
        game->SetScreens(std::make_unique<PauseCounter>(pausesOpened));
        SpawnTopBar();
        // Left null when the top bar could not be spawned. Each test asserts on it before using
        // it.
        clock = topBar ? topBar->clock.Get() : nullptr;
    }
    ~ClockTest() override { GameTime::confessionHours = 5; }

    float Fill() const { return clock->fill->fillAmount; }
    float HandAngle() const { return clock->hand->GetTransform().GetRotation(); }

    // A tap in the middle of the clock, through the pointer.
    void Tap() {
        const Engine::RectTransform& rect = clock->GetTransform();
        const Engine::Vector2 centre = rect.TransformPoint(rect.GetRect().Center());
        app.GetInput().PointerDown(centre);
        Frame();
        app.GetInput().PointerUp(centre);
        Frame();
    }

    int pausesOpened = 0;
    Clock* clock = nullptr;
};

TEST_F(ClockTest, TheFillAndTheHandFollowTheWorkingDay) {
    ASSERT_NE(clock, nullptr);
    struct Case {
        int hour, minutes;
        float fill;
    };
    // The day runs from 9 to 14, so the fill is the hours since 9 divided by 5: 10:15 gives 1.25 /
    // 5 = 0.25 and 13:48 gives 4.8 / 5 = 0.96. The hand turns a full circle over the day, with
    // negative angles.
    const Case cases[] = {{9, 0, 0}, {10, 15, 0.25f}, {11, 30, 0.5f}, {13, 48, 0.96f}, {14, 0, 1}};
    for (const Case& c : cases) {
        clock->SetFromTime(c.hour, c.minutes);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f) << c.hour << ":" << c.minutes;
        EXPECT_NEAR(HandAngle(), -360 * c.fill, 1e-3f) << c.hour << ":" << c.minutes;
    }
}

TEST_F(ClockTest, FollowsTheGameClockEveryFrame) {
    ASSERT_NE(clock, nullptr);
    game->time->hours = 11;
    game->time->minutes = 30;
    Frame();
    EXPECT_NEAR(Fill(), 0.5f, 1e-5f);
    EXPECT_NEAR(HandAngle(), -180, 1e-3f);
    game->time->hours = 12;
    game->time->minutes = 0;
    Frame();
    EXPECT_NEAR(Fill(), 0.6f, 1e-5f);
}

TEST_F(ClockTest, AWrongHourIsReportedAndChangesNothing) {
    ASSERT_NE(clock, nullptr);
    clock->SetFromTime(10, 15);
    // Hours run from 0 to 23, so 24 is the first one too high. The fill and the hand must keep
    // what 10:15 gave them.
    for (const int hour : {-1, 24, 99}) {
        TestSupport::LogCapture logs;
        clock->SetFromTime(hour, 0);
        EXPECT_TRUE(logs.Contains("[Clock] Wrong hour: " + std::to_string(hour)));
        EXPECT_NEAR(Fill(), 0.25f, 1e-5f);
        EXPECT_NEAR(HandAngle(), -90, 1e-3f);
    }
}

TEST_F(ClockTest, AWorkingDayOfNoLengthShowsItsStartAndIsReportedOnce) {
    ASSERT_NE(clock, nullptr);
    // Half past eleven would normally show 0.5, so a fill of 0 can come only from the length of
    // the day.
    game->time->hours = 11;
    game->time->minutes = 30;
    TestSupport::LogCapture logs;
    for (const float hours : {0.0f, -2.0f}) {
        GameTime::confessionHours = hours;
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(Fill(), 0) << hours;
        EXPECT_EQ(HandAngle(), 0) << hours;
    }
    // Ten frames with two different bad lengths must give one warning in all, not one per frame or
    // per value.
    EXPECT_EQ(logs.Warnings(), 1u);
    EXPECT_TRUE(logs.Contains("[Clock]"));
}

TEST_F(ClockTest, ATapOpensThePauseMenuOnlyOnceTheGaugeViewsAreTaught) {
    ASSERT_NE(clock, nullptr);
    Tap();
    EXPECT_EQ(pausesOpened, 0);
    game->tutorials->Complete(Tutorials::Step::ChangeCategoryView);
    Tap();
    EXPECT_EQ(pausesOpened, 1);
}

}  // namespace
