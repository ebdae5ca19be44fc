// Pictures of the title screen's graveyard (portrait and landscape), a
// tombstone's close-up and the pause screen, drawn offscreen by the front
// end and compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "rules/EndingManager.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"
#include "ui/DeathPage.h"
#include "ui/MainMenu.h"
#include "ui/PauseScreen.h"
#include "ui/TombStone.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

bool UseSilentAudio() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

class TitleScreensTest : public testing::Test {
protected:
    TitleScreensTest() {
        Engine::DataFolder::SetPath(data.Path());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
    }
    ~TitleScreensTest() override {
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
        game.uiTemplates->MainMenuTemplate.Load();
        game.uiTemplates->TombstoneViewTemplate.Load();
        game.uiTemplates->PauseScreenTemplate.Load();
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.endings = std::make_unique<Vaskor::EndingManager>(
            "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
            "Suicide,,,Laid down the stole,,,,,\n"
            "Poverty,,,Died owing the miller,,,,,\n");
        const char* names[] = {"Ivo", "Peter", "Ansel", "Peter", "Oswin", "Bertil", "Ivo", "Lambert", "Peter"};
        int season = 0;
        for (int i = 0; i < 9; ++i) {
            GameHistory::Entry entry = game.time->history.CreateEntry();
            entry.name = names[i];
            entry.count = game.time->history.GetPriestNumberForName(names[i]);
            entry.endSeason = season + i % 3;
            entry.endingID = i % 2 ? "Poverty" : "Suicide";
            season = entry.endSeason + 1;
            game.time->history.entries.push_back(entry);
        }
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

TEST_F(TitleScreensTest, TheGraveyardInPortraitAndAStoneUpClose) {
    Open(540, 960);
    TestSupport::LogCapture logs;
    Vaskor::MainMenu* menu = Vaskor::MainMenu::Spawn(game, *game.rt);
    ASSERT_NE(menu, nullptr);
    Frames(3);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "Graveyard");
    menu->pages()[2]->stones()[1]->OnTapped();
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "TombstoneCloseUp");
}

TEST_F(TitleScreensTest, TheGraveyardInLandscape) {
    Open(960, 540);
    ASSERT_NE(Vaskor::MainMenu::Spawn(game, *game.rt), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "GraveyardLandscape");
}

TEST_F(TitleScreensTest, ThePauseScreen) {
    Open(540, 960);
    game.time->currentTry = game.time->history.CreateEntry();
    ASSERT_NE(Vaskor::PauseScreen::Spawn(game, *game.rt, {}), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "PauseScreen");
}

}  // namespace
