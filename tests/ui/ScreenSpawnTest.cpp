/*
 * Spawns a small screen from template text and checks what ScreenSpawn hands back: the clone's
 * component of the requested type, placed under the given parent, or null with a logged message
 * when the template has no asset or lacks that component. The fixture registers the component type
 * before it parses the template that names it. The later tests run WaitUntilGone as a routine and
 * step it with Frame, since the wait ends one frame after the screen is gone, or at once for a
 * null screen.
 */
#include "ui/ScreenSpawn.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/RoutineHost.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Vaskor::ScreenSpawn;
using Vaskor::UITemplate;

class TestScreen : public Engine::Component {
public:
    TestScreen() : Component(kNoFrameCalls) {}
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestScreen>(*this); }
    void Read(Engine::TemplateFields&) {}
};

class ScreenSpawnTest : public TestSupport::SceneFixture {
protected:
    ScreenSpawnTest() {
        // The registered name must match the "type" in the template text below, so registration
        // comes before Parsed.
        Engine::ComponentRegistry::Register<TestScreen>("TestScreen");
        screen = Parsed("UI/Test", R"({
            "name": "Test", "rect": {"anchoredPosition": [30, 40], "scale": [0.5, 0.5]},
            "components": [{"type": "TestScreen"}]})");
    }

    static UITemplate Parsed(const char* path, const char* text) {
        UITemplate entry(path);
        // The asset is set from text, not loaded from the path; the path still identifies the
        // entry in the messages checked below.
        entry.asset = Engine::Template::Parse(text, std::string(path) + ".json");
        return entry;
    }

    UITemplate screen;
    Engine::RoutineHost host;
};

TEST_F(ScreenSpawnTest, GivesTheCloneScreenComponentUnderTheParent) {
    TestScreen* spawned = ScreenSpawn::Spawn<TestScreen>(screen, &canvas);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetObject().GetParent(), &canvas);
    EXPECT_EQ(spawned->GetObject().GetName(), "Test");
}

TEST_F(ScreenSpawnTest, APopupAttachedLaterKeepsItsLocalPlacement) {
    SceneObject& parent = AddRect(canvas, "Parent", {200, 300}, {400, 400});
    parent.GetTransform().SetLocalScale({2, 2});
    // The parent is scaled by 2, so keeping the placement on screen would have to alter the
    // popup's own numbers. Here they must stay 30, 40 and 0.5, which gives an effective scale of 2
    // * 0.5 = 1.
    TestScreen* popup = ScreenSpawn::Spawn<TestScreen>(screen, &parent, ScreenSpawn::Placement::AttachedKeepLocal);
    ASSERT_NE(popup, nullptr);
    const Engine::RectTransform& rect = popup->GetTransform();
    EXPECT_EQ(rect.GetParent(), &parent.GetTransform());
    EXPECT_EQ(rect.GetAnchoredPosition(), (Engine::Vector2{30, 40}));
    EXPECT_EQ(rect.GetLocalScale(), (Engine::Vector2{0.5f, 0.5f}));
}

TEST_F(ScreenSpawnTest, NothingSpawnsFromAMissingTemplateOrOneWithoutTheScreen) {
    TestSupport::LogCapture logs;
    // This entry has a path but was never given an asset, which counts as missing.
    EXPECT_EQ(ScreenSpawn::Spawn<TestScreen>(UITemplate("UI/Nowhere"), &canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[ScreenSpawn] The template \"UI/Nowhere\" is missing"));

    const UITemplate plain = Parsed("UI/Plain", R"({"name": "Plain"})");
    EXPECT_EQ(ScreenSpawn::Spawn<TestScreen>(plain, &canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[ScreenSpawn] The template \"UI/Plain\" lacks the component of its screen"));
    Frame();
    EXPECT_EQ(canvas.GetChildCount(), 0u);  // the clone without its screen is gone again
}

TEST_F(ScreenSpawnTest, WaitingEndsInTheFrameAfterTheScreenIsDestroyed) {
    TestScreen* spawned = ScreenSpawn::Spawn<TestScreen>(screen, &canvas);
    const Engine::RoutineHandle waiting = host.Start(ScreenSpawn::WaitUntilGone(spawned));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(waiting.IsRunning());

    // The screen closes itself during a frame, before the routines run.
    Engine::SceneHandle object(&spawned->GetObject());
    // The callback stays subscribed for the whole frame, so it asks the handle first and destroys
    // only an object that still exists.
    Engine::Subscription closing = app.Subscribe(Engine::App::Phase::Update, [&] {
        if (object) object->Destroy();
    });
    Frame();
    closing.Reset();
    EXPECT_FALSE(object);
    // The object is already gone, yet the routine has not noticed; it takes the next frame to end
    // the wait.
    EXPECT_TRUE(waiting.IsRunning());
    Frame();
    EXPECT_TRUE(waiting.IsDone());
}

TEST_F(ScreenSpawnTest, WaitingForAScreenThatWasNotSpawnedEndsAtOnce) {
    // No frame runs here, so the routine must finish inside Start.
    EXPECT_TRUE(host.Start(ScreenSpawn::WaitUntilGone(nullptr)).IsDone());
}

}  // namespace
