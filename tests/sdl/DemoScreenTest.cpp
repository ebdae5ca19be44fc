// The front end's picture of a demo screen that uses every widget, an
// animator and a drag, drawn offscreen by the software renderer at the
// phone size and compared with the stored DemoScreen.png.
//
// To accept a new picture after a deliberate change of the renderer, run
// the test with VASKOR_UPDATE_SCREENSHOTS=1 (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/sdl/FrontEnd.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

Vector2 ScreenCentre(const SceneObject& object) {
    const Engine::RectTransform& rect = object.GetTransform();
    return rect.TransformPoint(rect.GetRect().Center());
}

// SDL's silent audio driver, so the test needs no sound device.
bool UseSilentAudio() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

class DemoScreenTest : public testing::Test {
protected:
    DemoScreenTest() {
        Engine::Resources::SetContentRoot(kHere / "demo");
        Engine::Template::ClearCache();
    }
    ~DemoScreenTest() override {
        Engine::Template::ClearCache();
        Engine::Resources::SetContentRoot({});
    }

    void Frame() { app.Step(app.TargetFrameTime()); }

    bool silent = UseSilentAudio();  // before the front end opens its audio
    Engine::App app;
    Engine::Sdl::FrontEnd frontEnd{app, {.offscreen = true}};
};

TEST_F(DemoScreenTest, MatchesTheStoredPicture) {
    ASSERT_TRUE(frontEnd.IsOpen());
    ASSERT_EQ(frontEnd.GetScreenSize(), (Vector2{540, 960}));
    Engine::Scene scene(app, frontEnd.GetScreenSize());
    Engine::Tweens tweens(app);
    frontEnd.Show(scene);

    TestSupport::LogCapture logs;
    SceneObject* demo = Engine::Template::Instantiate("UI/Demo", &scene.GetCanvas());
    ASSERT_NE(demo, nullptr);
    ASSERT_NE(Engine::Template::Instantiate("UI/DemoWeather", nullptr), nullptr);
    // Every field, path and asset of the demo is sound.
    EXPECT_EQ(logs.Warnings(), 0u);

    auto* caption = demo->Find("Caption")->GetComponent<Engine::Text>();
    tweens.Value(caption, Engine::Color{1, 1, 1, 0}, caption->color, 0.25f,
                 [caption](Engine::Color color) { caption->color = color; });
    Frame();
    Frame();

    // Tap the second toggle, then drag the list up by 120 pixels.
    Engine::Input& input = app.GetInput();
    const Vector2 punish = ScreenCentre(*demo->Find("Controls/Punish"));
    input.PointerDown(punish);
    Frame();
    input.PointerUp(punish);
    Frame();
    const Vector2 list = ScreenCentre(*demo->Find("Scroll"));
    input.PointerDown(list);
    Frame();
    for (int step = 1; step <= 6; ++step) {
        input.PointerMove(list + Vector2{0, 20.0f * static_cast<float>(step)});
        Frame();
    }
    input.PointerUp(list + Vector2{0, 120});
    for (int i = 0; i < 20; ++i) Frame();

    EXPECT_TRUE(demo->Find("Controls/Punish")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_FALSE(demo->Find("Controls/Forgive")->GetComponent<Engine::Toggle>()->IsOn());
    EXPECT_GT(demo->Find("Scroll/Content")->GetTransform().GetAnchoredPosition().y, 100);
    EXPECT_FALSE(tweens.IsTweening(caption));

    TestSupport::ExpectMatchesReference(frontEnd.Capture(), kHere, "DemoScreen");
}

}  // namespace
