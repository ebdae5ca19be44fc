// Pictures of the title screen's graveyard (portrait and landscape), a
// tombstone's close-up and the pause screen, drawn offscreen by the front
// end and compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "play/DrawnScreen.h"
#include "rules/EndingManager.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/DeathPage.h"
#include "ui/MainMenu.h"
#include "ui/PauseScreen.h"
#include "ui/TombStone.h"

namespace {

// Each test opens the scene with the same made-up past of nine priests, spawns one screen on it,
// lets three frames pass and takes the picture. The past is built from fixed names and simple
// arithmetic, so it is the same in every run. Changing the names, seasons or endings in Open can
// therefore change what the stored references have to show.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class TitleScreensTest : public TestSupport::DrawnScreen {
protected:
    void Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->MainMenuTemplate.Load();
        game.uiTemplates->TombstoneViewTemplate.Load();
        game.uiTemplates->PauseScreenTemplate.Load();
        // The first column is the key that endingID refers to below, so both names used there need
        // a row here.
        game.endings = std::make_unique<Vaskor::EndingManager>(
            "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
            "Suicide,,,Laid down the stole,,,,,\n"
            "Poverty,,,Died owing the miller,,,,,\n");
        const char* names[] = {"Ivo", "Peter", "Ansel", "Peter", "Oswin", "Bertil", "Ivo", "Lambert", "Peter"};
        int season = 0;
        for (int i = 0; i < 9; ++i) {
            GameHistory::Entry entry = game.time->history.CreateEntry();
            entry.name = names[i];
            // Asked before the entry is pushed, so only earlier priests are in the history: the
            // Peter at i = 3 comes after one namesake, the one at i = 8 after two.
            entry.count = game.time->history.GetPriestNumberForName(names[i]);
            // Each priest starts the season after the last one ended and stays up to two seasons
            // longer, giving end seasons 0, 2, 5, 6, 8, 11, 12, 14 and 17.
            entry.endSeason = season + i % 3;
            entry.endingID = i % 2 ? "Poverty" : "Suicide";
            season = entry.endSeason + 1;
            game.time->history.entries.push_back(entry);
        }
    }
};

TEST_F(TitleScreensTest, TheGraveyardInPortraitAndAStoneUpClose) {
    Open(540, 960);
    TestSupport::LogCapture logs;
    Vaskor::MainMenu* menu = Vaskor::MainMenu::Spawn(game, *game.rt);
    ASSERT_NE(menu, nullptr);
    Frames(3);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "Graveyard");
    // Indexes count from zero: this is the second stone on the third page, so the menu must have
    // at least three pages.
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
    // Gives the pause screen a run in progress; the entry is not pushed, so the history keeps its
    // nine finished ones.
    game.time->currentTry = game.time->history.CreateEntry();
    ASSERT_NE(Vaskor::PauseScreen::Spawn(game, *game.rt, {}), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "PauseScreen");
}

}  // namespace
