// Pictures of the parish page (its main view and its buildings) and of the
// mission page over the end-of-day menu, under the top bar, in portrait and landscape, for a
// parish that has played its hamlet through: the church is being built,
// three buildings stand, a few people have confessed, and the church's
// second mission is half done. Drawn offscreen by the front end and
// compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "core/GameDecks.h"
#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/sdl/FrontEnd.h"
#include "rules/ConfessionPool.h"
#include "rules/Missions.h"
#include "story/Story.h"
#include "support/LogCapture.h"
#include "support/Parish.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"
#include "ui/DayEndView.h"
#include "ui/MissionView.h"
#include "ui/ParishView.h"
#include "ui/TopPanel.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class VillagePagesScreensTest : public testing::Test {
protected:
    VillagePagesScreensTest() {
        Engine::DataFolder::SetPath(data.Path());
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        parish.NewGame();
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);
        game.missions = std::make_unique<Vaskor::Missions>();
        game.missions->Initialize(&game);
        // The hamlet played through, the church built and half its work done.
        Complete("Tutorial", "WifeTutorial");
        Complete("Tutorial", "Jack of Spades");
        Complete("Hamlet", "WashingDay");
        Complete("Hamlet", "MillersThumb");
        game.missions->Recheck(false);
        Complete("Church", "CandleForTheFeast");
        for (int i = 0; i < 5; ++i) game.decks->confessions->Draw(nullptr);
    }
    ~VillagePagesScreensTest() override {
        scene.reset();
        frontEnd.reset();
        Engine::Template::ClearCache();
        Engine::DataFolder::SetPath({});
    }

    void Complete(const char* deck, const char* story) {
        if (auto found = game.decks->GetStoryById(story, deck)) found->SetCompleted(true);
    }
    // The end-of-day menu at that size, with its page parent.
    Engine::SceneObject* OpenMenu(int width, int height) {
        scene.reset();  // the scene before is no longer current
        frontEnd.reset();
        frontEnd = std::make_unique<Engine::Sdl::FrontEnd>(
            app, Engine::Sdl::FrontEnd::Options{.width = width, .height = height, .offscreen = true});
        EXPECT_TRUE(frontEnd->IsOpen());
        scene = std::make_unique<Engine::Scene>(app, frontEnd->GetScreenSize());
        frontEnd->Show(*scene);
        game.rt = &scene->GetCanvas();
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        Vaskor::UIResources& templates = *game.uiTemplates;
        for (Vaskor::UITemplate* entry : {&templates.TopPanelTemplate, &templates.DayEndTemplate,
                                          &templates.ParishViewTemplate, &templates.MissionViewTemplate}) {
            entry->Load();
        }
        EXPECT_NE(Vaskor::TopPanel::Spawn(game), nullptr);
        Vaskor::DayEndView* menu = Vaskor::DayEndView::Spawn(game, false);
        EXPECT_NE(menu, nullptr);
        return menu ? &menu->submenusParent.Get()->GetObject() : nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step(app.TargetFrameTime());
    }
    void Draw(const char* name) {
        Frames(3);
        TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, name);
    }

    // The mission page over the menu in portrait and landscape, kept as the
    // references `name` and `name` + "Landscape"; it logs no warning.
    void DrawMissionPage(const std::string& name) {
        for (const auto& [width, height, suffix] : {std::tuple{540, 960, ""}, std::tuple{960, 540, "Landscape"}}) {
            SCOPED_TRACE(suffix);
            Engine::SceneObject* pages = OpenMenu(width, height);
            ASSERT_NE(pages, nullptr);
            TestSupport::LogCapture logs;
            Vaskor::MissionView* page = Vaskor::MissionView::Spawn(game, *pages);
            ASSERT_NE(page, nullptr);
            Draw((name + suffix).c_str());
            page->Destroy();
            Frames(1);
            EXPECT_EQ(logs.Warnings(), 0u);
        }
    }

    bool silent = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;  // before the front end opens its audio
    TestSupport::TempFolder data;
    Engine::App app;
    Engine::Tweens tweens{app};
    TestSupport::Parish parish;
    Vaskor::Game& game = parish.game;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(VillagePagesScreensTest, TheParishPageAndItsBuildings) {
    for (const auto& [width, height, suffix] : {std::tuple{540, 960, ""}, std::tuple{960, 540, "Landscape"}}) {
        SCOPED_TRACE(suffix);
        Engine::SceneObject* pages = OpenMenu(width, height);
        ASSERT_NE(pages, nullptr);
        TestSupport::LogCapture logs;
        Vaskor::ParishView* page = Vaskor::ParishView::Spawn(game, *pages);
        ASSERT_NE(page, nullptr);
        Draw((std::string("ParishPage") + suffix).c_str());
        page->OnBuildingsClicked();
        Draw((std::string("ParishBuildings") + suffix).c_str());
        page->GetObject().Destroy();
        Frames(1);
        EXPECT_EQ(logs.Warnings(), 0u);
    }
}

TEST_F(VillagePagesScreensTest, TheMissionPage) {
    DrawMissionPage("MissionPage");
}

TEST_F(VillagePagesScreensTest, TheMissionPageWithEveryMissionDone) {
    Complete("Church", "GravediggersTally");
    Complete("Town", "MillersLoan");
    Complete("Town", "BurnedPage");
    Complete("City", "QuayThief");
    game.missions->Recheck(false);
    ASSERT_EQ(game.missions->GetCurrentQuest(), nullptr);
    DrawMissionPage("MissionsAllDone");
}

}  // namespace
