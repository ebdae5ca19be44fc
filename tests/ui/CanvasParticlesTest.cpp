/*
 * Puts weather effects on a particle layer and checks how they are fitted to the screen. The
 * fixture spawns the layer from its template. A test then calls PlayEffect to put one effect under
 * the effect root and FullScreenEffect to fit its emitter to the view. A later change of window
 * size needs only a frame for the fit to follow. Expected sizes are in the layer's own units, in
 * which the view stays 768 wide whatever the window's width is.
 */
#include "ui/CanvasParticles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/ParticleSystem.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Vaskor::CanvasParticles;
using Vaskor::ParticleSystem;
using Vaskor::UITemplate;

class CanvasParticlesTest : public TestSupport::SceneFixture {
protected:
    // The component types are registered before the template is loaded and spawned. The cache is
    // emptied here and again in the destructor, so no parsed template passes from one test to the
    // next.
    CanvasParticlesTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        resources.CanvasParticlesTemplate.Load();
        particles = CanvasParticles::Spawn(resources);
    }
    ~CanvasParticlesTest() override { Engine::Template::ClearCache(); }

    // An effect template with the emitter's radius and start speed.
    static UITemplate Effect(float radius, float startSpeed) {
        // The asset is parsed from text instead of being loaded from the path, so a test can
        // choose values the shipped effects do not have. Rate 10 and lifetime 5 are the figures to
        // compare with after the fit.
        UITemplate entry("Effects/Test");
        entry.asset = Engine::Template::Parse(
            R"({"name": "Test", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                "components": [{"type": "ParticleSystem", "emissionRate": 10, "startLifetime": 5,
                                "radius": )" + std::to_string(radius) + R"(, "startSpeed": )" + std::to_string(startSpeed) + "}]}",
            "Effects/Test.json");
        return entry;
    }

    SceneObject& EffectRoot() const { return particles->effectRoot->GetObject(); }

    Vaskor::UIResources resources;
    CanvasParticles* particles = nullptr;
};

TEST_F(CanvasParticlesTest, IsALayerOfItsOwnOverTheScreen) {
    ASSERT_NE(particles, nullptr);
    const SceneObject& layer = particles->GetObject();
    EXPECT_EQ(layer.GetParent(), nullptr);
    EXPECT_NE(&layer, &canvas);
    EXPECT_EQ(particles->GetTextureName(), "CanvasParticles");
    EXPECT_EQ(particles->GetTextureSize(), (Vector2{768, 1366}));
    EXPECT_EQ(layer.GetTransform().GetSize(), (Vector2{768, 1366}));
    EXPECT_TRUE(particles->rainTemplate);
    EXPECT_TRUE(particles->snowTemplate);
}

// The layer keeps its width of 768 and is scaled instead: 1080 / 768 = 1.40625. The texture takes
// the window's full pixel size.
TEST_F(CanvasParticlesTest, FollowsTheWindowsSize) {
    scene.SetScreenSize({1080, 1920});
    Frame();
    EXPECT_EQ(particles->GetTextureSize(), (Vector2{1080, 1920}));
    const Engine::RectTransform& rect = particles->GetTransform();
    EXPECT_FLOAT_EQ(rect.GetLocalScale().x, 1080.0f / 768);
    EXPECT_FLOAT_EQ(rect.GetSize().x, 768);
    // The layer's top right corner is the screen's.
    const Vector2 corner = rect.TransformPoint(rect.GetRect().Max());
    EXPECT_NEAR(corner.x, 1080, 1e-2f);
    EXPECT_NEAR(corner.y, 1920, 1e-2f);
}

TEST_F(CanvasParticlesTest, ShippedEffectsFillTheViewAndOnlyOnePlaysAtATime) {
    TestSupport::LogCapture logs;
    particles->PlayEffect(particles->rainTemplate);
    particles->FullScreenEffect();
    const ParticleSystem* rain = particles->GetActiveEffect();
    ASSERT_NE(rain, nullptr);
    // Half of the view's width of 768, so the emitter spans it from edge to edge.
    EXPECT_FLOAT_EQ(rain->radius, 384);
    // The lifetime is the time to fall through the view: 1366 / (1500 * 0.88) = 1366 / 1320, about
    // 1.035 seconds.
    EXPECT_NEAR(rain->startLifetime, 1366 / (1500 * (1 - 0.12f)), 1e-4f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(rain->GetParticleCount(), 0);

    particles->PlayEffect(particles->snowTemplate);
    particles->FullScreenEffect();
    // The replaced effect leaves the tree only with a frame, so the children are counted after it.
    Frame();
    ASSERT_EQ(EffectRoot().GetChildCount(), 1u);
    EXPECT_EQ(EffectRoot().GetChild(0)->GetName(), "Snow");
    EXPECT_EQ(particles->GetActiveEffect(), EffectRoot().GetChild(0)->GetComponent<ParticleSystem>());
    EXPECT_EQ(logs.Warnings(), 0u);

    particles->Stop();
    EXPECT_EQ(particles->GetActiveEffect(), nullptr);
    Frame();
    EXPECT_EQ(EffectRoot().GetChildCount(), 0u);
    // With nothing playing, a second Stop and a fit must both pass without a warning.
    particles->Stop();
    particles->FullScreenEffect();
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(CanvasParticlesTest, ABadEmitterIsWarnedAboutAndStillPlays) {
    struct Case {
        float radius;
        float startSpeed;
        const char* warning;
        float expectedRate;
        float expectedLifetime;
    };
    // Radius 0 cannot be scaled to 384, so the rate stays 10, while the speed of -100 still gives
    // a lifetime of 1366 / 100 = 13.66. With radius 100 the rate grows with the width, 10 * 384 /
    // 100 = 38.4. A speed of 0 or more never crosses the view downward, so the lifetime stays 5.
    const Case cases[] = {
        {0, -100, "has an emitter radius of 0; its emission rate is kept", 10, 1366.0f / 100},
        {100, 0, "has particles that do not fall", 10 * 384.0f / 100, 5},
        {100, 50, "has particles that do not fall", 10 * 384.0f / 100, 5},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture logs;
        particles->PlayEffect(Effect(c.radius, c.startSpeed));
        particles->FullScreenEffect();
        ParticleSystem* effect = particles->GetActiveEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(logs.Contains(c.warning)) << c.radius << " " << c.startSpeed;
        EXPECT_FLOAT_EQ(effect->emissionRate, c.expectedRate) << c.radius << " " << c.startSpeed;
        EXPECT_FLOAT_EQ(effect->startLifetime, c.expectedLifetime) << c.radius << " " << c.startSpeed;
        EXPECT_TRUE(effect->IsPlaying());
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_GT(effect->GetParticleCount(), 0);
        // A division by the zero radius or zero speed would show up here as an infinite or NaN
        // position.
        for (std::size_t i = 0; i < effect->GetObject().GetChildCount(); ++i) {
            const Vector2 p = effect->GetObject().GetChild(i)->GetTransform().GetAnchoredPosition();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

TEST_F(CanvasParticlesTest, TheFitIsRedoneWhenTheWindowTurns) {
    particles->PlayEffect(particles->rainTemplate);
    particles->FullScreenEffect();
    scene.SetScreenSize({1366, 768});
    Frame();
    const ParticleSystem* rain = particles->GetActiveEffect();
    ASSERT_NE(rain, nullptr);
    // The scale is now 1366 / 768, about 1.779, so the view is only about 432 units high and the
    // lifetime drops to about 0.327 seconds. The radius stays 384 because the width in layer units
    // has not changed.
    const float viewHeight = 768 / (1366.0f / 768);
    EXPECT_FLOAT_EQ(rain->radius, 384);
    EXPECT_NEAR(rain->startLifetime, viewHeight / (1500 * (1 - 0.12f)), 1e-4f);
}

TEST_F(CanvasParticlesTest, AMissingEffectIsWarnedAboutByPath) {
    TestSupport::LogCapture logs;
    particles->PlayEffect(UITemplate("Effects/Hail"));
    EXPECT_TRUE(logs.Contains("\"Effects/Hail\""));
    EXPECT_EQ(particles->GetActiveEffect(), nullptr);
    // Nothing is active after the failed play, so this call only has to return without touching a
    // missing effect.
    particles->FullScreenEffect();
}

}  // namespace
