/*
 * Checks that a sound event raised by an animation plays the AudioSource on the same object. A
 * helper builds an object with the sound component, an animator and, if wanted, a source; the
 * tests then advance the animator directly and look at the source or the log.
 */
#include "foundation/AnimationSound.h"

#include <gtest/gtest.h>

#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Imbrel::AnimationSound;

Engine::Animator::State Ringing() {
    Engine::Animator::State state;
    state.name = "Show";
    state.length = 1;
    // The state lasts 1 s, so 0.5 is both the middle of the animation and half a second.
    state.events = {{0.5f, AnimationSound::kEvent, ""}};
    return state;
}

class AnimationSoundTest : public TestSupport::SceneFixture {
protected:
    // The muted flag is static, so it is cleared here; otherwise one muted test would silence
    // those after it.
    ~AnimationSoundTest() override { AnimationSound::muted = false; }

    // An animated object with a sound; the animation raises the sound event at 0.5 s.
    Engine::SceneObject& MakeRinger(bool withSource) {
        Engine::SceneObject& object = canvas.CreateChild("Ringer");
        if (withSource) object.AddComponent<Engine::AudioSource>().clip = "Sounds/Bell";
        object.AddComponent<AnimationSound>();
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.AddState(Ringing());
        animator.Play("Show");
        return object;
    }
};

TEST_F(AnimationSoundTest, TheSoundEventPlaysTheObjectsSource) {
    Engine::SceneObject& ringer = MakeRinger(true);
    auto* source = ringer.GetComponent<Engine::AudioSource>();
    auto* animator = ringer.GetComponent<Engine::Animator>();
    animator->Update(0.4f);
    EXPECT_FALSE(source->IsPlaying());
    // The two steps add up to 0.5, so the event fires as soon as its time is reached.
    animator->Update(0.1f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AnimationSoundTest, NothingPlaysWhileMuted) {
    Engine::SceneObject& ringer = MakeRinger(true);
    AnimationSound::muted = true;
    // A single step of 1 passes over the event at 0.5, so the event is raised and only the flag
    // keeps the source quiet.
    ringer.GetComponent<Engine::Animator>()->Update(1);
    EXPECT_FALSE(ringer.GetComponent<Engine::AudioSource>()->IsPlaying());
}

TEST_F(AnimationSoundTest, WithoutASourceItWarnsOnceAndTheEventIsStillTaken) {
    TestSupport::LogCapture logs;
    Engine::SceneObject& ringer = MakeRinger(false);
    ringer.GetComponent<Engine::Animator>()->Update(1);
    // The missing source is the sole complaint; an event that nobody took must not add another.
    EXPECT_EQ(logs.Warnings(), 1u);
    EXPECT_TRUE(logs.Contains("[AnimationSound] Canvas/Ringer has no AudioSource to play."));
}

}  // namespace
