/*
 * Drives an Animator with chosen time steps and checks the events that reach a handler, the
 * normalized time and the values its tracks write. The shared fixture holds a one-shot state
 * "Show" and a looping state "Idle", and its probe appends received events to one vector that the
 * tests mostly compare whole, so order and repeats count. Play selects a state and a start
 * position but raises no events itself; they come with the following Update, which may be a step
 * of zero. The last two tests build the animator from a JSON template and check both the loaded
 * states and the logged complaints.
 */
#include "engine/scene/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::Animator;
using Engine::SceneObject;
using Property = Animator::Property;

// Notes every animation event it receives, with the animator's normalized time then.
class EventProbe : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    // The vector is borrowed and must outlive event delivery. A clone copies the pointer, so it
    // would append to the same vector.
    explicit EventProbe(std::vector<std::string>* log) : log_(log) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventProbe>(*this); }

    // Writes "End(x)" for an event with an argument and the bare name otherwise. The entry is made
    // before onEvent runs, so an event whose hook switches the state is still on record.
    bool OnAnimationEvent(const std::string& name, const std::string& argument) override {
        log_->push_back(argument.empty() ? name : name + "(" + argument + ")");
        if (onEvent) onEvent(name);
        return true;
    }
    // Optional hook that lets a test act in the middle of an Update, while further events of the
    // same step may still be due.
    std::function<void(const std::string&)> onEvent;

private:
    std::vector<std::string>* log_;
};

// Keeps the events in the order given, so sorting is left to AddState. Without tracks the state
// raises events but animates nothing.
Animator::State MakeState(std::string name, float length, bool loop, std::vector<Animator::AnimationEvent> events,
                          std::vector<Animator::Track> tracks = {}) {
    Animator::State state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.events = std::move(events);
    state.tracks = std::move(tracks);
    return state;
}

class AnimatorTest : public TestSupport::SceneFixture {
protected:
    // The body runs after all members are initialized, so handing out the address of events is
    // fine although it is declared last. The probe sits on the animator's own object, where the
    // animator's events reach it.
    AnimatorTest() : object(canvas.CreateChild("Popup")) {
        animator = &object.AddComponent<Animator>();
        probe = &object.AddComponent<EventProbe>(&events);
        // Events given out of order: the animator sorts them.
        animator->AddState(
            MakeState("Show", 1.0f, false, {{0.5f, "Middle", ""}, {0, "Start", ""}, {1.0f, "End", "x"}}));
        // With a pass of 0.5 s an event falls due every quarter second: Tick at 0, Half at 0.25,
        // Tick again at 0.5.
        animator->AddState(MakeState("Idle", 0.5f, true, {{0, "Tick", ""}, {0.25f, "Half", ""}}));
    }

    SceneObject& object;
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsFireWhenTheirTimesArePassed) {
    animator->Play("Show");
    // The first step after Play includes its start time, so the event at 0 fires here too.
    animator->Update(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
    animator->Update(0.25f);  // reaches 0.5 exactly
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Middle"}));
    // Goes from 0.5 to 0.9. The start of a later step is excluded, otherwise Middle would fire a
    // second time.
    animator->Update(0.4f);
    EXPECT_EQ(events.size(), 2u);
    // Overshoots the end by far: the event at 1.0 still fires, and the end event follows it.
    animator->Update(5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Middle", "End(x)", "OnAnimEnded(Show)"}));
    animator->Update(1.0f);
    EXPECT_EQ(events.size(), 4u) << "a state that has ended raises nothing more";
}

// The start passed to Play is a fraction of the length. Start at 0 lies before 0.5 and is skipped,
// while Middle lies exactly on it and fires. The second zero step covers no new time, so nothing
// repeats.
TEST_F(AnimatorTest, AZeroStepAfterPlayFiresTheEventsAtTheStartOnce) {
    animator->Play("Show", 0.5f);
    animator->Update(0);
    EXPECT_EQ(events, (std::vector<std::string>{"Middle"}));
    animator->Update(0);
    EXPECT_EQ(events, (std::vector<std::string>{"Middle"}));

    events.clear();
    animator->Play("Show", 1);  // at its end: the events there and the end event
    animator->Update(0);
    EXPECT_EQ(events, (std::vector<std::string>{"End(x)", "OnAnimEnded(Show)"}));
}

TEST_F(AnimatorTest, ALoopingStateFiresEveryPassAndNeverEnds) {
    animator->Play("Idle");
    animator->Update(0.3f);
    // Time goes from 0.3 to 0.8, which is 0.3 into the second pass. Tick at 0.5 and Half at 0.75
    // are crossed on the way, and 0.3 / 0.5 gives the normalized time 0.6.
    animator->Update(0.5f);  // through the end of the first pass into the second
    EXPECT_EQ(events, (std::vector<std::string>{"Tick", "Half", "Tick", "Half"}));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.6f, 1e-5f);
}

TEST_F(AnimatorTest, NormalizedTimeAndLengthOfTheCurrentState) {
    // Before the first Play there is no current state, and the getters answer with an empty name
    // and zeros.
    EXPECT_EQ(animator->GetCurrentStateName(), "");
    EXPECT_EQ(animator->GetNormalizedTime(), 0);
    EXPECT_EQ(animator->GetCurrentStateLength(), 0);

    ASSERT_TRUE(animator->Play("Show", 0.25f));
    EXPECT_EQ(animator->GetCurrentStateName(), "Show");
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 1.0f);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.75f);
    // A one-shot state stops at 1 however long the step is; 0.75 + 3 does not run on.
    animator->Update(3.0f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 1.0f);

    // Only the fraction of 1.5 counts for a loop, so it starts at 0.5, which is 0.25 s into its
    // pass.
    ASSERT_TRUE(animator->Play("Idle", 1.5f));  // a loop starts within its pass
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.5f);
}

// A failed Play returns false, and the warning names the object by its path from the canvas, which
// tells apart animators that share state names.
TEST_F(AnimatorTest, PlayingAMissingStateWarnsAndKeepsTheCurrentOne) {
    TestSupport::LogCapture logs;
    animator->Play("Show");
    EXPECT_FALSE(animator->Play("Vanish"));
    EXPECT_TRUE(logs.Contains("[Animator] Canvas/Popup: no state \"Vanish\""));
    EXPECT_EQ(animator->GetCurrentStateName(), "Show");
    EXPECT_TRUE(animator->HasState("Idle"));
    EXPECT_FALSE(animator->HasState("Vanish"));
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateDropsTheOldStatesEvents) {
    probe->onEvent = [this](const std::string& name) {
        // The test on the name matters: the hook also runs for Idle's own events and must not
        // restart Idle for them.
        if (name == "Start") animator->Play("Idle");
    };
    animator->Play("Show");
    animator->Update(2.0f);  // Start, Middle, End and the end event were due
    EXPECT_EQ(events, (std::vector<std::string>{"Start"}));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Tick was not raised by the long step above, so the rest of that step is not spent on the new
    // state. Idle begins with the next Update, even one of zero.
    animator->Update(0);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Tick"}));
}

// The object has no handler at all. One step of 1 s passes both Ring at 0 and the end at 0.1, yet
// a single warning is counted: the end event is raised for every one-shot state and may go
// unheard.
TEST_F(AnimatorTest, AnEventNoComponentTakesIsLoggedButTheEndEventIsNot) {
    TestSupport::LogCapture logs;
    SceneObject& other = canvas.CreateChild("Other");
    auto& lone = other.AddComponent<Animator>();
    lone.AddState(MakeState("Show", 0.1f, false, {{0, "Ring", ""}}));
    lone.Play("Show");
    lone.Update(1);
    EXPECT_EQ(logs.Warnings(), 1u);
    EXPECT_TRUE(logs.Contains("no component takes the animation event \"Ring\""));
}

// Uses whole frames instead of calling Update, so the scene has to advance the animator. A frame
// is 1/60 s here, as the frozen time below shows.
TEST_F(AnimatorTest, AdvancesInTheAnimatorsPhaseWhileEnabled) {
    std::vector<std::pair<std::string, float>> seen;
    probe->onEvent = [&](const std::string& name) { seen.emplace_back(name, animator->GetNormalizedTime()); };
    animator->Play("Show");
    Frame();
    EXPECT_EQ(seen.size(), 1u);  // the event at 0
    animator->SetEnabled(false);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(animator->GetNormalizedTime(), 1.0f / 60, 1e-5f) << "a disabled animator is frozen";
    animator->SetEnabled(true);
    // One frame before the pause and 60 after it make 61/60 s, just past the length of 1 s, so
    // rounding in the sum cannot keep the end event from coming.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(events.back(), "OnAnimEnded(Show)");
}

// The number of values used in a key and in expected depends on the property: two for position and
// scale, four for colour, one for the rest. The state lasts 1 s, so time is both the start
// fraction for Play and a time on the scale of the keys.
struct PoseCase {
    Property property;
    std::vector<Animator::Key> keys;
    float time;
    std::array<float, 4> expected;
};

TEST_F(AnimatorTest, TracksInterpolateBetweenTheirKeys) {
    SceneObject& panel = object.CreateChild("Panel");
    SceneObject& icon = panel.CreateChild("Icon");
    auto& image = icon.AddComponent<Engine::Image>();
    auto& group = panel.AddComponent<Engine::CanvasGroup>();
    // A value is blended linearly between the two keys around the time. Position at 0.25 gives x =
    // 0 + 20 * 0.25 = 5 and y = -100 + 200 * 0.25 = -50. Fill at 0.25 is halfway to its key at
    // 0.5, so 0.5. Outside the keys the nearest one holds.
    const PoseCase cases[] = {
        {Property::Position, {{0, {0, -100}}, {1, {20, 100}}}, 0.25f, {5, -50}},
        {Property::Scale, {{0, {1, 1}}, {0.5f, {2, 0}}}, 0.75f, {2, 0}},  // after the last key
        {Property::Rotation, {{0.5f, {90}}, {1, {180}}}, 0.25f, {90}},    // before the first key
        {Property::Alpha, {{0, {0}}, {1, {1}}}, 0.5f, {0.5f}},
        {Property::Color, {{0, {1, 1, 1, 1}}, {1, {0, 0.5f, 1, 0}}}, 0.5f, {0.5f, 0.75f, 1, 0.5f}},
        {Property::Fill, {{0, {0}}, {0.5f, {1}}}, 0.25f, {0.5f}},
        {Property::Active, {{0, {1}}, {0.5f, {0}}}, 0.75f, {0}},
        {Property::Active, {{0, {1}}, {0.5f, {0}}}, 0.4f, {1}},  // stepped, not blended
    };
    for (const auto& c : cases) {
        // The panel carries the group and moves; the icon carries the image.
        const bool onPanel =
            c.property == Property::Position || c.property == Property::Scale || c.property == Property::Alpha;
        // The path is relative to the animator's object, with a slash between levels.
        const Animator::Track track{onPanel ? "Panel" : "Panel/Icon", c.property, c.keys};
        // Each case adds a state under the same name, so Play has to find the newest one for the
        // expectations to hold.
        animator->AddState(MakeState("Pose", 1, false, {}, {track}));
        // An Active case may have switched the icon off; each case starts with it on.
        icon.SetActive(true);
        animator->Play("Pose", c.time);
        // A zero step is enough to write the pose at the start position, without moving away from
        // the time under test.
        animator->Update(0);

        const Engine::RectTransform& panelRect = panel.GetTransform();
        const Engine::RectTransform& iconRect = icon.GetTransform();
        const int property = static_cast<int>(c.property);
        switch (c.property) {
            case Property::Position:
                EXPECT_EQ(panelRect.GetAnchoredPosition(), (Engine::Vector2{c.expected[0], c.expected[1]})) << property;
                break;
            case Property::Scale:
                EXPECT_EQ(panelRect.GetLocalScale(), (Engine::Vector2{c.expected[0], c.expected[1]})) << property;
                break;
            case Property::Rotation: EXPECT_FLOAT_EQ(iconRect.GetRotation(), c.expected[0]); break;
            case Property::Alpha: EXPECT_FLOAT_EQ(group.alpha, c.expected[0]); break;
            case Property::Color:
                EXPECT_EQ(image.color, (Engine::Color{c.expected[0], c.expected[1], c.expected[2], c.expected[3]}));
                break;
            case Property::Fill: EXPECT_FLOAT_EQ(image.fillAmount, c.expected[0]); break;
            // The track holds the value of the last key reached: at 0.4 the key at 0 still counts
            // and the icon is on, at 0.75 the key at 0.5 has turned it off.
            case Property::Active: EXPECT_EQ(icon.IsActiveSelf(), c.expected[0] == 1) << "at " << c.time; break;
        }
    }
}

TEST_F(AnimatorTest, AlphaMovesTheGraphicsColourWithoutAGroup) {
    auto& image = object.AddComponent<Engine::Image>();
    image.color = {1, 0, 0, 1};
    // The empty path means the animator's own object. It has an Image but no CanvasGroup, so the
    // alpha goes into the image's colour: 1 falling to 0 is 0.25 at 0.75, and red, green and blue
    // stay as they were.
    animator->AddState(MakeState("Fade", 1, false, {}, {{"", Property::Alpha, {{0, {1}}, {1, {0}}}}}));
    animator->Play("Fade", 0.75f);
    animator->Update(0);
    EXPECT_EQ(image.color, (Engine::Color{1, 0, 0, 0.25f}));
}

using AnimatorTemplateTest = TestSupport::SceneFixture;

// The template is parsed once and instantiated under the canvas. The probe can only be added to
// the clone afterwards, which is early enough because the default state has raised no event by
// then.
TEST_F(AnimatorTemplateTest, StatesAreReadFromTheTemplate) {
    TestSupport::LogCapture logs;
    const auto popup = Engine::Template::Parse(R"({
      "name": "Popup",
      "components": [{"type": "Animator", "defaultState": "Show", "states": {
        "Show": {
          "tracks": {
            "": {"alpha": [[0, 0], [0.5, 1]]},
            "Panel": {"position": [[0, [0, -100]], [0.5, [0, 0]]], "active": [[0, false], [0.25, true]]}
          },
          "events": [[0.25, "PlaySoundEvent"], [0.5, "PlaySound", "unwrap"]]
        },
        "Hide": {"length": 2, "loop": true}
      }}],
      "children": [{"name": "Panel", "components": [{"type": "CanvasGroup"}]}]
    })",
                                               "UI/Popup.json");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    SceneObject* clone = popup->Instantiate(&canvas);
    auto* animator = clone->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    std::vector<std::string> events;
    clone->AddComponent<EventProbe>(&events);

    EXPECT_EQ(animator->GetCurrentStateName(), "Show") << "the default state plays from the start";
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.5f) << "without a length: the last key or event";
    EXPECT_TRUE(animator->HasState("Hide"));
    // Lands exactly on the event and on the key that shows the panel, and both already count. The
    // position is halfway between its keys at 0 and 0.5, so y = -100 + 100 * 0.5 = -50.
    animator->Update(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"PlaySoundEvent"}));
    EXPECT_TRUE(clone->Find("Panel")->IsActiveSelf());
    EXPECT_EQ(clone->Find("Panel")->GetTransform().GetAnchoredPosition(), (Engine::Vector2{0, -50}));
    // Reaches 0.5, the derived length, exactly. That is enough for the last event and the end
    // event; the time need not go beyond it.
    animator->Update(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"PlaySoundEvent", "PlaySound(unwrap)", "OnAnimEnded(Show)"}));
}

// A bad key, event or property costs only itself, and the rest of its state still loads. The
// messages count from 1: "key 1" is [0, 5], whose value is not a pair, and "event 1" is [0.5],
// which has no name.
TEST_F(AnimatorTemplateTest, MalformedStatesAreReportedAndTheRestLoads) {
    TestSupport::LogCapture logs;
    const auto popup = Engine::Template::Parse(R"({
      "name": "Popup",
      "components": [{"type": "Animator", "defaultState": "Gone", "states": {
        "Show": {
          "tracks": {"Panel": {"wobble": [[0, 1]], "position": [[0, 5], [1, [1, 2]]]}, "Nowhere": {"fill": [[0, 1]]}},
          "events": [[0.5], [1, "Done"]]
        }
      }}],
      "children": [{"name": "Panel"}]
    })",
                                               "UI/Popup.json");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(logs.Contains("Animator.states.Show.tracks.Panel.wobble: unknown property"));
    EXPECT_TRUE(logs.Contains("Animator.states.Show.tracks.Panel.position: key 1: expected [time, [x, y]]"));
    EXPECT_TRUE(logs.Contains("Animator.states.Show.events: event 1: expected [time, name]"));
    EXPECT_TRUE(logs.Contains("Animator.defaultState: no state \"Gone\""));

    // Drops the messages of the parse, so the check below sees only what instantiating and playing
    // report.
    logs.Clear();
    SceneObject* clone = popup->Instantiate(&canvas);
    auto* animator = clone->GetComponent<Animator>();
    ASSERT_TRUE(animator->Play("Show"));
    EXPECT_TRUE(logs.Contains("the state \"Show\" animates \"Nowhere\", which does not exist"));
    animator->Update(0);
    // With the bad key gone, the key at 1 is the only one left. Time 0 lies before it, so its
    // value (1, 2) holds.
    EXPECT_EQ(clone->Find("Panel")->GetTransform().GetAnchoredPosition(), (Engine::Vector2{1, 2}));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 1.0f);
}

}  // namespace
