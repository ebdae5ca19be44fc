// What the running game's screens do around an ending: the old priest's
// evening is cleared away, the ending page stays.

#include <gtest/gtest.h>

#include <memory>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/scene/Template.h"
#include "rules/EndingManager.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/DayEndView.h"
#include "ui/EndGameScreen.h"
#include "ui/NightPassingTransition.h"
#include "ui/SceneScreens.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

// Holds a game with just the three templates this test spawns, a clock, the tutorials and one
// ending.
class SceneScreensTest : public TestSupport::SceneFixture {
protected:
    SceneScreensTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->DayEndTemplate.Load();
        game.uiTemplates->NightPassingTransitionTemplate.Load();
        game.uiTemplates->EndGameTemplate.Load();
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        // A header and a single row. Its first column, "Poverty", is the id by which the test
        // opens the ending page.
        game.endings = std::make_unique<Vaskor::EndingManager>(
            "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
            "Poverty,Owe.,The bailiff took the bells.,Drowned in debt,He paid at last.,Broke,None,,Poverty\n");
    }
    ~SceneScreensTest() override {
        // Walks backwards so that removals can't shift the indices still to come, then runs a
        // frame to free the objects while the game still exists.
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // Declared first, so it captures from before the game is built until after it is destroyed.
    TestSupport::LogCapture logs;
    Vaskor::Game game;
    Vaskor::SceneScreens screens{nullptr};
};

TEST_F(SceneScreensTest, AResetClearsTheEveningButKeepsTheEndingPage) {
    Vaskor::DayEndView* menu = Vaskor::DayEndView::Spawn(game, false);
    Vaskor::NightPassingTransition* night = Vaskor::NightPassingTransition::Spawn(game, {});
    Vaskor::EndGameScreen* ending = Vaskor::EndGameScreen::Spawn(game, "Poverty", nullptr, {}, {});
    ASSERT_TRUE(menu && night && ending);
    // Checked without a frame in between: the closed screens are only marked as destroyed, and a
    // frame would free them and leave these pointers dangling.
    screens.CloseForReset(game);
    EXPECT_TRUE(menu->GetObject().IsDestroyed());
    EXPECT_TRUE(night->GetObject().IsDestroyed());
    EXPECT_FALSE(ending->GetObject().IsDestroyed());
}

}  // namespace
