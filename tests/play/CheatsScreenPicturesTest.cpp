// The developer cheats page drawn over the game in both orientations, with
// god mode on, the first mission and the second insight level chosen;
// compared with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameData.h"
#include "play/DrawnScreen.h"
#include "rules/BonusManager.h"
#include "rules/Family.h"
#include "rules/Missions.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "telemetry/Cheats.h"
#include "ui/CheatsScreen.h"

namespace {

// The folder part of this source file's path, where the reference check is told to look.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class CheatsScreenPicturesTest : public TestSupport::DrawnScreen {
protected:
    // OpenScene has to come first, because it creates the template registry that the next line
    // loads from. The two cheat flags are set before the page is spawned.
    void Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->CheatsTemplate.Load();
        game.data = Vaskor::GameData::LoadFromContent();
        game.family = std::make_unique<Vaskor::Family>();
        game.family->Initialize(&game);
        game.bonuses = std::make_unique<Vaskor::BonusManager>(&game);
        game.bonuses->SetInsightLevel(Vaskor::BonusManager::Insight::Category);
        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);
        game.purse->goldCoins = 128;
        game.missions = std::make_unique<Vaskor::Missions>(std::vector<std::shared_ptr<Yarrik::QuestGraph>>{});
        game.missions->Initialize(&game);
        Vaskor::Cheats::cheatMenu = true;
        Vaskor::Cheats::ignoreOutcomeDeltas = true;
    }
    // The flags are static and would carry over into later tests in the same process, so they are
    // set back here even when a test stops early at a failed ASSERT.
    ~CheatsScreenPicturesTest() override {
        Vaskor::Cheats::cheatMenu = Vaskor::Cheats::kDeveloperBuild;
        Vaskor::Cheats::ignoreOutcomeDeltas = false;
    }
};

TEST_F(CheatsScreenPicturesTest, ThePageInPortraitAndLandscape) {
    const struct {
        int width, height;
        const char* reference;
    } cases[] = {{540, 960, "CheatsPage"}, {960, 540, "CheatsPageLandscape"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        Open(c.width, c.height);
        // The capture starts after Open, so only warnings from spawning the page and running its
        // three frames count.
        TestSupport::LogCapture logs;
        ASSERT_NE(Vaskor::CheatsScreen::Spawn(game), nullptr);
        Frames(3);
        EXPECT_EQ(logs.Warnings(), 0u);
        TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, c.reference);
        // The scene goes before the front end that shows it, as in the base class destructor.
        // Without these resets, the next Open would build a second front end while the first one
        // and its scene were still alive.
        scene.reset();
        frontEnd.reset();
    }
}

}  // namespace
