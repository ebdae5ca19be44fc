// Pictures of the end-of-day menu (portrait, and landscape with its
// margins) and of the night falling over it, drawn offscreen by the front
// end and compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"
#include "ui/DayEndView.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

bool UseSilentAudio() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

class DayEndScreensTest : public testing::Test {
protected:
    DayEndScreensTest() {
        Engine::DataFolder::SetPath(data.Path());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
    }
    ~DayEndScreensTest() override {
        scene.reset();
        frontEnd.reset();
        Engine::Template::ClearCache();
        Engine::DataFolder::SetPath({});
    }

    void Open(int width, int height) {
        frontEnd = std::make_unique<Engine::Sdl::FrontEnd>(
            app, Engine::Sdl::FrontEnd::Options{.width = width, .height = height, .offscreen = true});
        ASSERT_TRUE(frontEnd->IsOpen());
        scene = std::make_unique<Engine::Scene>(app, frontEnd->GetScreenSize());
        frontEnd->Show(*scene);
        game.rt = &scene->GetCanvas();
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->DayEndTemplate.Load();
        game.uiTemplates->NightPassingTransitionTemplate.Load();
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);  // the tavern stays locked
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step(app.TargetFrameTime());
    }

    bool silent = UseSilentAudio();
    TestSupport::TempFolder data;
    Engine::App app;
    Engine::Tweens tweens{app};
    Vaskor::Game game;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(DayEndScreensTest, TheMenuInPortraitAndTheNightFallingOverIt) {
    Open(540, 960);
    TestSupport::LogCapture logs;
    Vaskor::DayEndView* menu = Vaskor::DayEndView::Spawn(game, false);
    ASSERT_NE(menu, nullptr);
    Frames(3);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "DayEndMenu");

    menu->OnAction(static_cast<int>(Vaskor::DayEndView::Action::GoToSleep));
    Frames(30);  // half a second into the darkening
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "NightFalling");
}

TEST_F(DayEndScreensTest, TheMenuInLandscape) {
    Open(960, 540);
    ASSERT_NE(Vaskor::DayEndView::Spawn(game, false), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "DayEndMenuLandscape");
}

}  // namespace
