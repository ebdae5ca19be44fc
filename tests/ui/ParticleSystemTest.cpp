/*
 * Drives a particle emitter through the scene fixture and reads back its particle count, child
 * objects and field values. Two tests set the fields of an emitter made in code, call Play and
 * step frames; the third parses a template and plays nothing, because the limits already hold when
 * Parse returns. The fixture lends its own seeded generator to the shared random source, so each
 * run draws from the same seed.
 */
#include "ui/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/UIComponents.h"

namespace {

using Engine::SceneObject;
using Vaskor::ParticleSystem;

class ParticleSystemTest : public TestSupport::SceneFixture {
protected:
    ParticleSystemTest() {
        Vaskor::UIComponents::Register();
        Engine::Random::SetShared(&random);
    }
    // The shared source points at the random member, so it is cleared here, before that member is
    // destroyed.
    ~ParticleSystemTest() override { Engine::Random::SetShared(nullptr); }

    // Returned before Play so that a test can still change the fields. The radius of 50 gives the
    // x bounds checked below, and the negative speed sends particles down.
    ParticleSystem& MakeSystem() {
        SceneObject& emitter = AddRect(canvas, "Emitter", {384, 1000}, {0, 0});
        ParticleSystem& system = emitter.AddComponent<ParticleSystem>();
        system.radius = 50;
        system.startSpeed = -100;
        system.startLifetime = 0.5f;
        system.emissionRate = 30;
        return system;
    }

    Engine::Random random{7};
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesFallForTheirLifetime) {
    ParticleSystem& system = MakeSystem();
    Frame();
    EXPECT_EQ(system.GetParticleCount(), 0);  // nothing before Play
    system.Play();
    for (int i = 0; i < 60; ++i) Frame();
    // 30 a second living half a second: about 15 alive at a time.
    EXPECT_GE(system.GetParticleCount(), 14);
    EXPECT_LE(system.GetParticleCount(), 16);
    const SceneObject& emitter = system.GetObject();
    for (std::size_t i = 0; i < emitter.GetChildCount(); ++i) {
        const SceneObject& particle = *emitter.GetChild(i);
        // An inactive child is a dead particle waiting for reuse, so the bounds don't apply to it.
        if (!particle.IsActiveSelf()) continue;
        const Engine::Vector2 p = particle.GetTransform().GetAnchoredPosition();
        EXPECT_GE(p.x, -50);
        EXPECT_LE(p.x, 50);
        EXPECT_LE(p.y, 0);
        EXPECT_GE(p.y, -50);  // 100 a second for at most half a second
        EXPECT_FLOAT_EQ(particle.GetTransform().GetRotation(), 0);  // straight down
    }
    // Dead particles' objects are reused: no more objects than ever lived at once.
    EXPECT_LE(emitter.GetChildCount(), 17u);
}

TEST_F(ParticleSystemTest, NeverHasMoreThanItsCap) {
    ParticleSystem& system = MakeSystem();
    system.emissionRate = 1000;
    system.maxParticles = 5;
    system.Play();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(system.GetParticleCount(), 5);
    // The cap holds for the objects created as well as for the live count.
    EXPECT_EQ(system.GetObject().GetChildCount(), 5u);
}

TEST_F(ParticleSystemTest, ValuesOutOfRangeAreWarnedAboutAndBounded) {
    TestSupport::LogCapture logs;
    const auto effect = Engine::Template::Parse(
        R"({"name": "Bad", "components": [{"type": "ParticleSystem", "sizeVariation": 2, "speedVariation": -1,
            "sway": -4, "startLifetime": -1, "emissionRate": -5, "radius": -3, "maxParticles": -2, "startSpeed": -80}]})",
        "Effects/Bad.json");
    ASSERT_NE(effect, nullptr);
    const ParticleSystem* system = effect->GetPrototype().GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // Eight values are given but seven warn: a negative startSpeed is valid and stays -80.
    EXPECT_EQ(logs.Warnings(), 7u);
    EXPECT_TRUE(logs.Contains("Effects/Bad.json: Bad: ParticleSystem.sizeVariation: out of range; 1 is used"));
    EXPECT_FLOAT_EQ(system->sizeVariation, 1);
    EXPECT_FLOAT_EQ(system->speedVariation, 0);
    EXPECT_FLOAT_EQ(system->sway, 0);
    EXPECT_FLOAT_EQ(system->startLifetime, 0);
    EXPECT_FLOAT_EQ(system->emissionRate, 0);
    EXPECT_FLOAT_EQ(system->radius, 0);
    EXPECT_EQ(system->maxParticles, 0);
    EXPECT_FLOAT_EQ(system->startSpeed, -80);
}

}  // namespace
