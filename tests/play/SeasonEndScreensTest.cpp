// Pictures of the season-end pages: the season's statistics in portrait and
// landscape, and the coming winter with its snow, drawn offscreen by the
// front end and compared with the stored references
// (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameLoop.h"
#include "core/SeasonStats.h"
#include "engine/Random.h"
#include "play/DrawnScreen.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/CanvasParticles.h"
#include "ui/SeasonEndScreen.h"
#include "ui/SeasonSubPage.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class SeasonEndScreensTest : public TestSupport::DrawnScreen {
protected:
    SeasonEndScreensTest() { Engine::Random::SetShared(&random); }
    ~SeasonEndScreensTest() override { Engine::Random::SetShared(nullptr); }

    // The pages of the end of the priest's fourth season (the eighth of the save).
    Vaskor::SeasonEndScreen* Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->EndSeasonTemplate.Load();
        game.uiTemplates->CanvasParticlesTemplate.Load();
        game.canvasParticles = Vaskor::CanvasParticles::Spawn(*game.uiTemplates);
        game.time->currentTry = GameHistory::Entry{"Ivo"};
        game.time->currentTry->startSeason = 4;
        game.time->season = 3;  // the coming season is a winter
        game.seasonStats = std::make_unique<Vaskor::SeasonStats>();
        game.seasonStats->peopleConfessed = 23;
        game.seasonStats->peopleForgiven = 15;
        game.seasonStats->peoplePunished = 8;
        game.seasonStats->storiesPlayed = 4;
        game.seasonStats->specialEventsPlayed = 2;
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        Vaskor::SeasonEndScreen* screen = Vaskor::SeasonEndScreen::Spawn(game);
        if (screen) screen->Initialize(game, false);
        return screen;
    }
    static void PressNext(const Vaskor::SeasonEndScreen& screen) {
        screen.exitingObject->GetComponent<Vaskor::SeasonSubPage>()->OnNext();
    }

    Engine::Random random{7};
};

TEST_F(SeasonEndScreensTest, TheStatisticsAndTheComingWinter) {
    TestSupport::LogCapture logs;
    Vaskor::SeasonEndScreen* screen = Open(540, 960);
    ASSERT_NE(screen, nullptr);
    Frames(60);  // every row has come in
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "SeasonEndStatistics");

    PressNext(*screen);
    Frames(400);  // the page has slid in and the snow has reached the ground
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "SeasonEndWinter", 3.0);
}

TEST_F(SeasonEndScreensTest, TheStatisticsInLandscape) {
    ASSERT_NE(Open(960, 540), nullptr);
    Frames(60);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "SeasonEndStatisticsLandscape");
}

}  // namespace
