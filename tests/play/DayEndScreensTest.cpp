// Pictures of the end-of-day menu (portrait, and landscape with its
// margins) and of the night falling over it, drawn offscreen by the front
// end and compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameLoop.h"
#include "play/DrawnScreen.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/DayEndView.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class DayEndScreensTest : public TestSupport::DrawnScreen {
protected:
    void Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->DayEndTemplate.Load();
        game.uiTemplates->NightPassingTransitionTemplate.Load();
        game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);  // the tavern stays locked
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
    }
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
