/*
 * Tests how a sin gauge turns a meter's value into fill, colour, label and motion. The first two
 * tests call static functions alone; the others use a gauge made from the shipped template. The
 * usual path is to bind the gauge, set the category, run one frame in which the gauge notices the
 * difference, and run more until its animation has ended. Reading a category from JSON takes a
 * shorter way and updates the gauge within the call.
 */
#include "ui/SinCategoryThumb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/UIComponents.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::SinCategoryThumb;

constexpr float kTolerance = 1e-4f;

bool Near(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance && std::abs(a.b - b.b) < kTolerance &&
           std::abs(a.a - b.a) < kTolerance;
}

void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_NEAR(actual.a, expected.a, kTolerance);
}

// One shipped gauge in a scene, bound to the Boast meter of a game.
class SinCategoryThumbTest : public TestSupport::SceneFixture {
protected:
    // A constructor cannot use ASSERT macros, so a failed instantiation leaves the gauge null and
    // each fixture test checks for that first. The template cache is emptied before and after, so
    // no test gets a template cached by another.
    SinCategoryThumbTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        Engine::SceneObject& slot = AddRect(canvas, "Slot", {100, 1000}, {100, 132});
        TestSupport::LogCapture logs;
        Engine::SceneObject* object = Engine::Template::Instantiate("UI/TopPanel/SinCategoryThumb", &slot);
        EXPECT_EQ(logs.Warnings(), 0u);
        thumb = object ? object->GetComponent<SinCategoryThumb>() : nullptr;
        category = meters.game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast);
    }
    ~SinCategoryThumbTest() override { Engine::Template::ClearCache(); }

    void Bind() { thumb->Initialize(meters.game, *category); }
    void SetInsight(BonusManager::Insight insight) { meters.game.bonuses->SetInsightLevel(insight); }
    float Fill() const { return thumb->iconFill->fillAmount; }
    float Scale() const { return thumb->GetTransform().GetLocalScale().x; }
    // Frames until the value animation has ended, in seconds.
    float SecondsUntilRest() {
        // Time is counted in whole target frames, and a gauge at rest gives 0. The bound of 5
        // seconds keeps an endless animation from hanging the test.
        float seconds = 0;
        while (thumb->changing() && seconds < 5) {
            Frame();
            seconds += app.TargetFrameTime();
        }
        return seconds;
    }

    TestSupport::MetersGame meters;
    SinCategoryThumb* thumb = nullptr;
    DeadlySinCategory* category = nullptr;
};

TEST(SinCategoryThumbFill, RunsBetweenTheLimitsAndClampsToTheGauge) {
    struct Case {
        float value, minimum, maximum, fill;
    };
    // The fill is 0.04 + 0.91 * (value - minimum) / (maximum - minimum), held between 0.04 and
    // 0.95: 50 in 0..100 gives 0.455 + 0.04 = 0.495, and so does 20 in 10..30. With equal limits a
    // value at the limit counts as full and one below it as empty.
    const Case cases[] = {
        {0, 0, 100, 0.04f},    {100, 0, 100, 0.95f},  {50, 0, 100, 0.495f}, {20, 10, 30, 0.495f},
        {-30, 0, 100, 0.04f},  {140, 0, 100, 0.95f},  // beyond the limits
        {50, 50, 50, 0.95f},   {49, 50, 50, 0.04f},   // equal limits: no division by zero
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SinCategoryThumb::FillFor(c.value, c.minimum, c.maximum), c.fill, kTolerance)
            << c.value << " in " << c.minimum << ".." << c.maximum;
    }
}

// The colour depends on the distance from 50 and takes no limits. 75 lies half way from 50 to 100,
// so its green is the mean of the two colours' green; -80 is clamped to the colour at 0.
TEST(SinCategoryThumbFill, WarmsFromAmberInTheMiddleToRedAtTheExtremes) {
    ExpectColor(SinCategoryThumb::FillColorFor(50), SinCategoryThumb::midColor);
    ExpectColor(SinCategoryThumb::FillColorFor(0), SinCategoryThumb::limitColor);
    ExpectColor(SinCategoryThumb::FillColorFor(100), SinCategoryThumb::limitColor);
    ExpectColor(SinCategoryThumb::FillColorFor(-80), SinCategoryThumb::limitColor);
    const Engine::Color quarter = SinCategoryThumb::FillColorFor(75);
    EXPECT_NEAR(quarter.g, (SinCategoryThumb::midColor.g + SinCategoryThumb::limitColor.g) / 2, kTolerance);
}

// With limits 20 and 80 the value 35 lies at (35 - 20) / (80 - 20) = 0.25, so the fill is 0.2275 +
// 0.04 = 0.2675. The limits are set before binding, which reads them.
TEST_F(SinCategoryThumbTest, BindingShowsTheMeterBetweenTheBonusLimits) {
    ASSERT_NE(thumb, nullptr);
    meters.game.bonuses->sinLimits[0].minValue = 20;
    meters.game.bonuses->sinLimits[0].maxValue = 80;
    category->Set(35);
    Bind();
    EXPECT_EQ(thumb->minimumValue(), 20);
    EXPECT_EQ(thumb->maximumValue(), 80);
    EXPECT_NEAR(Fill(), 0.25f * 0.91f + 0.04f, kTolerance);
    EXPECT_NEAR(thumb->letterFill->fillAmount, Fill(), kTolerance);
    EXPECT_EQ(thumb->insightLabel->text, "");
    Frame();
    EXPECT_FALSE(thumb->changing());  // the bound value is not a change
}

TEST_F(SinCategoryThumbTest, EqualLimitsFromTheBonusesGiveAFiniteFill) {
    ASSERT_NE(thumb, nullptr);
    meters.game.bonuses->sinLimits[0].minValue = 50;
    meters.game.bonuses->sinLimits[0].maxValue = 50;
    Bind();
    EXPECT_NEAR(Fill(), 0.95f, kTolerance);
    category->Set(10);
    Frame();
    SecondsUntilRest();
    EXPECT_NEAR(Fill(), 0.04f, kTolerance);
}

TEST_F(SinCategoryThumbTest, TheLabelShowsTheRoundedValueOnlyAtInsightValues) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    thumb->SetForValue(52.5f);
    EXPECT_EQ(thumb->insightLabel->text, "");
    SetInsight(BonusManager::Insight::Values);
    thumb->SetForValue(52.5f);
    EXPECT_EQ(thumb->insightLabel->text, "52");  // halves to even
    thumb->SetForValue(53.5f);
    EXPECT_EQ(thumb->insightLabel->text, "54");
}

// The time depends on the distance, whichever the direction: 50 to 53 takes 0.3 s and 50 to 49
// takes 0.1 s, while 50 to 80 would take 3 s and is cut to 1 s. The margin of one and a half
// frames allows for counting in whole frames.
TEST_F(SinCategoryThumbTest, AChangeAnimatesForATenthOfASecondPerPointUpToOneSecond) {
    ASSERT_NE(thumb, nullptr);
    struct Case {
        int to;
        float seconds;
    };
    for (const Case c : {Case{53, 0.3f}, Case{80, 1.0f}, Case{49, 0.1f}}) {
        // Setting 50 before binding makes it the value the gauge starts from. Without the new
        // binding the step back from the last case, such as 53 to 50, would itself be a change to
        // animate.
        category->Set(50);
        Bind();
        category->Set(c.to);
        Frame();  // the change is picked up after the frame's updates
        ASSERT_TRUE(thumb->changing()) << c.to;
        EXPECT_NEAR(SecondsUntilRest(), c.seconds, 1.5f * app.TargetFrameTime()) << c.to;
        EXPECT_EQ(thumb->lastValue(), c.to);
    }
}

TEST_F(SinCategoryThumbTest, TheAnimationPulsesAndComesToRestOnTheExactValue) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    category->Set(80);
    Frame();
    // Thirty points take the full second, so after these ten frames the gauge is still under way
    // and its fill lies somewhere between the marks for 50 and 80.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(Scale(), 1.0f);
    EXPECT_NE(thumb->frame->color, SinCategoryThumb::normal);
    EXPECT_GT(Fill(), SinCategoryThumb::FillFor(50, 0, 100));
    EXPECT_LT(Fill(), SinCategoryThumb::FillFor(80, 0, 100));
    SecondsUntilRest();
    // Scale and frame colour are compared exactly, since the end of the animation has to write the
    // resting values and not leave the last step of the pulse.
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(thumb->frame->color, SinCategoryThumb::normal);
    EXPECT_NEAR(Fill(), SinCategoryThumb::FillFor(80, 0, 100), kTolerance);
    ExpectColor(thumb->iconFill->color, SinCategoryThumb::FillColorFor(80));
}

TEST_F(SinCategoryThumbTest, AFurtherChangeStartsFromThePreviousTargetNotFromTheDrawnValue) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    category->Set(80);
    Frame();
    for (int i = 0; i < 5; ++i) Frame();
    category->Set(60);
    Frame();
    // The new animation runs from 80, the last target, to 60, so the fill first jumps to the mark
    // for 80. The frame that notices the change draws this start and no progress yet.
    EXPECT_NEAR(Fill(), SinCategoryThumb::FillFor(80, 0, 100), kTolerance);
    SecondsUntilRest();
    EXPECT_NEAR(Fill(), SinCategoryThumb::FillFor(60, 0, 100), kTolerance);
}

TEST_F(SinCategoryThumbTest, FrozenAndUnboundGaugesIgnoreChangesUntilReleased) {
    ASSERT_NE(thumb, nullptr);
    category->Set(60);
    Frame();
    EXPECT_FALSE(thumb->changing());  // not bound yet
    Bind();
    // Freezing loses no change: the gauge keeps 60 as its last value while the meter is at 90, and
    // the first frame after the release finds the difference.
    thumb->frozen = true;
    category->Set(90);
    Frame();
    EXPECT_FALSE(thumb->changing());
    thumb->frozen = false;
    Frame();
    EXPECT_TRUE(thumb->changing());
    thumb->Unbind();
    EXPECT_EQ(thumb->category(), nullptr);
}

TEST_F(SinCategoryThumbTest, AReloadedMeterIsShownAtOnce) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    Engine::Json saved = Engine::Json::MakeObject();
    saved.Set("value", 70);
    category->FromJSON(saved);
    // No frame has run since the reload, so the gauge must have been updated inside FromJSON. Its
    // last value is then 70 too, and the next frame finds nothing to animate.
    EXPECT_EQ(thumb->lastValue(), 70);
    EXPECT_NEAR(Fill(), SinCategoryThumb::FillFor(70, 0, 100), kTolerance);
    Frame();
    EXPECT_FALSE(thumb->changing());
}

TEST_F(SinCategoryThumbTest, AReloadDuringAnAnimationEndsItOnTheReloadedValue) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    category->Set(90);
    Frame();
    for (int i = 0; i < 10; ++i) Frame();
    Engine::Json saved = Engine::Json::MakeObject();
    saved.Set("value", 20);
    category->FromJSON(saved);
    EXPECT_FALSE(thumb->changing());
    EXPECT_EQ(Scale(), 1.0f);
    // These frames would let a leftover animation towards 90 overwrite the fill, so the fill for
    // 20 at their end shows that it was stopped.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_NEAR(Fill(), SinCategoryThumb::FillFor(20, 0, 100), kTolerance);
}

TEST_F(SinCategoryThumbTest, AGaugeDestroyedBeforeItsMeterNoLongerListens) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    thumb->GetObject().Destroy();
    Frame();
    Engine::Json saved = Engine::Json::MakeObject();
    saved.Set("value", 30);
    category->FromJSON(saved);  // would reach the freed gauge if it still listened
    EXPECT_EQ(category->value(), 30);
}

TEST_F(SinCategoryThumbTest, TheMarkerFollowsTheInsightLevel) {
    ASSERT_NE(thumb, nullptr);
    meters.game.bonuses->SetDifficulty(BonusManager::Difficulty::Medium);  // factor 1.55
    struct Case {
        BonusManager::Insight insight;
        int delta;
        float y;
        bool highlighted;
        bool labelShown;
        std::string label;
    };
    // Each insight level adds something: Category the highlight, Direction the shift up or down,
    // Values the label. The label holds the delta times the difficulty factor, rounded: 6 * 1.55 =
    // 9.3 gives 9. A delta of 0 marks nothing, and the hidden label then holds the meter's own
    // value, 50.
    const Case cases[] = {
        {BonusManager::Insight::None, 6, 0, false, false, ""},
        {BonusManager::Insight::Category, 6, 0, true, false, ""},
        {BonusManager::Insight::Direction, 6, 20, true, false, ""},
        {BonusManager::Insight::Direction, -6, -20, true, false, ""},
        {BonusManager::Insight::Values, 6, 20, true, true, "<color=#00FF00>+ 9</color>"},
        {BonusManager::Insight::Values, -6, -20, true, true, "<color=#FF0000>- 9</color>"},
        {BonusManager::Insight::Values, 0, 0, false, false, "50"},
    };
    Bind();
    Engine::SceneObject* labelParent = thumb->insightLabel->GetObject().GetParent();
    for (const Case& c : cases) {
        SetInsight(c.insight);
        thumb->SetMarker(c.delta);
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_FALSE(thumb->marking());
        const std::string what = std::to_string(static_cast<int>(c.insight)) + " " + std::to_string(c.delta);
        EXPECT_NEAR(thumb->contentParent->GetAnchoredPosition().y, c.y, kTolerance) << what;
        EXPECT_EQ(Near(thumb->frame->color, SinCategoryThumb::highlight), c.highlighted) << what;
        EXPECT_EQ(labelParent->IsActiveSelf(), c.labelShown) << what;
        EXPECT_EQ(thumb->insightLabel->text, c.label) << what;
        // Back to rest for the next case.
        SetInsight(BonusManager::Insight::Direction);
        thumb->SetMarker(0);
        for (int i = 0; i < 20; ++i) Frame();
    }
}

TEST_F(SinCategoryThumbTest, TheMarkerStartedLastSetsTheFinalLook) {
    ASSERT_NE(thumb, nullptr);
    Bind();
    SetInsight(BonusManager::Insight::Direction);
    thumb->SetMarker(5);
    Frame();
    Frame();
    thumb->SetMarker(-5);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(thumb->contentParent->GetAnchoredPosition().y, -SinCategoryThumb::kMarkerOffset, kTolerance);
}

TEST_F(SinCategoryThumbTest, DisplayTypeSwapsBetweenIconsAndLetters) {
    ASSERT_NE(thumb, nullptr);
    auto* icons = thumb->icon->GetObject().GetParent()->GetComponent<Engine::CanvasGroup>();
    auto* letters = thumb->letter->GetObject().GetParent()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(icons, nullptr);
    ASSERT_NE(letters, nullptr);
    // The first argument chooses letters, the second skips the transition: one frame is enough
    // here, while the animated way back below is given 30.
    thumb->SetDisplayType(true, true);
    Frame();
    EXPECT_EQ(icons->alpha, 0.0f);
    EXPECT_EQ(letters->alpha, 1.0f);
    thumb->SetDisplayType(false, false);
    Frame();
    EXPECT_EQ(thumb->displaySwapper->GetCurrentStateName(), "SwapBack");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(icons->alpha, 1.0f);
    EXPECT_EQ(letters->alpha, 0.0f);
}

TEST_F(SinCategoryThumbTest, ResetDeathGraphicsReturnsTheGaugeToIdle) {
    ASSERT_NE(thumb, nullptr);
    Engine::Animator* limits = thumb->limitAnimation.Get();
    ASSERT_NE(limits, nullptr);
    // Death plays until the glow is plainly visible; otherwise the zero alpha after the reset
    // would prove nothing.
    ASSERT_TRUE(limits->Play("Death"));
    for (int i = 0; i < 120; ++i) Frame();
    Engine::SceneObject* glow = thumb->GetObject().Find("DeathGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_GT(glow->GetComponent<Engine::Image>()->color.a, 0.5f);
    thumb->ResetDeathGraphics();
    Frame();
    EXPECT_EQ(limits->GetCurrentStateName(), "Idle");
    EXPECT_EQ(glow->GetComponent<Engine::Image>()->color.a, 0.0f);
    EXPECT_EQ(thumb->contentParent->GetRotation(), 0.0f);
    EXPECT_EQ(thumb->contentParent->GetLocalScale().x, 1.0f);
}

}  // namespace
