/*
 * Spawns the shipped loading overlay on a canvas and follows its closing fade frame by frame until
 * the object is gone. The fade tests share a helper that starts the closing routine inside the
 * next frame's update, so the first frame afterwards shows the start of the curve. The other tests
 * look at the spawned object itself: its size, its place above later screens, and the null result
 * when the template cannot be found.
 */
#include "ui/LoadingScreen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/RoutineHost.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "support/ContentRoot.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/UIComponents.h"

namespace {

using Vaskor::LoadingScreen;

class LoadingScreenTest : public TestSupport::SceneFixture {
protected:
    LoadingScreenTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
    }
    ~LoadingScreenTest() override { Engine::Template::ClearCache(); }

    // Spawns the shipped loading screen and starts its fade in the next frame.
    void SpawnAndClose() {
        loading = LoadingScreen::Spawn(canvas);
        ASSERT_NE(loading, nullptr);
        object = &loading->GetObject();
        group = loading->GetComponent<Engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // Starting from within the update ties the fade to the frame count: the first Frame() of a
        // test is k = 0. The callback drops its own subscription, so the routine starts once.
        starter = app.Subscribe(Engine::App::Phase::Update, [this] {
            closing = host.Start(loading->Close());
            starter.Reset();
        });
    }

    Engine::RoutineHost host;
    Engine::RoutineHandle closing;
    Engine::Subscription starter;
    LoadingScreen* loading = nullptr;
    // Turns false once the object is destroyed. The plain pointers beside it do not, so tests
    // check this handle before they read the group.
    Engine::SceneHandle object;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(LoadingScreenTest, TheShippedTemplateLoadsCleanly) {
    TestSupport::LogCapture logs;
    loading = LoadingScreen::Spawn(canvas);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(loading->GetObject().GetName(), "Loading");
    EXPECT_EQ(loading->GetObject().GetParent(), &canvas);
    EXPECT_EQ(loading->self.Get(), loading->GetComponent<Engine::CanvasGroup>());
    EXPECT_EQ(loading->GetTransform().GetSize(), canvas.GetTransform().GetSize());
}

TEST_F(LoadingScreenTest, FadesAlongAnEaseInCircleForOneSecondThenIsGone) {
    SpawnAndClose();
    const float frameTime = app.TargetFrameTime();
    // Frame k after the start shows sqrt(1 - t^2) at t = k / 60.
    for (int k = 0; k < 60; ++k) {
        Frame();
        const float t = static_cast<float>(k) * frameTime;
        ASSERT_TRUE(object) << "frame " << k;
        EXPECT_NEAR(group->alpha, std::sqrt(1 - t * t), 1e-4f) << "frame " << k;
        EXPECT_TRUE(closing.IsRunning()) << "frame " << k;
    }
    // At t = 59/60 the curve is sqrt(1 - 0.9669) = 0.1818: the overlay does not fade to zero but
    // vanishes from there in the next frame.
    EXPECT_NEAR(group->alpha, 0.1818f, 1e-3f);  // the last alpha, at 59/60 s
    Frame();
    EXPECT_TRUE(closing.IsDone());
    EXPECT_FALSE(object);
}

TEST_F(LoadingScreenTest, StaysDrawnOverScreensCreatedAfterIt) {
    loading = LoadingScreen::Spawn(canvas);
    ASSERT_NE(loading, nullptr);
    // Later children would normally be drawn on top, so the overlay has to move itself back to the
    // end of the list.
    canvas.CreateChild("Menu");
    canvas.CreateChild("TopPanel");
    Frame();
    EXPECT_EQ(canvas.GetChild(canvas.GetChildCount() - 1), &loading->GetObject());
}

TEST_F(LoadingScreenTest, TheFadeEndsWhenTheOverlayIsDestroyedMeanwhile) {
    SpawnAndClose();
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(closing.IsRunning());
    // Ten frames in, the routine still has most of its second left. It has to end and not touch
    // the destroyed group.
    object->Destroy();
    Frame();
    EXPECT_TRUE(closing.IsDone());
}

TEST_F(LoadingScreenTest, AMissingTemplateSpawnsNothing) {
    // While this stands, content is looked up in an empty folder, so the template cannot load.
    TestSupport::ContentRoot empty;
    TestSupport::LogCapture logs;
    EXPECT_EQ(LoadingScreen::Spawn(canvas), nullptr);
    EXPECT_TRUE(logs.Contains("\"UI/LoadingScreen\""));
    EXPECT_EQ(canvas.GetChildCount(), 0u);
}

}  // namespace
