// Pictures of the new-season page (with every block filled, in portrait
// and landscape) and of the history timeline over a save of four priests
// (in portrait and landscape, once the last priest is revealed), drawn
// offscreen by the front end and compared with the stored references.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/GameData.h"
#include "core/GameDecks.h"
#include "core/GameHistory.h"
#include "core/Settlement.h"
#include "core/StringManager.h"
#include "play/DrawnScreen.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "story/QuestNodes.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/Histogram.h"
#include "ui/NewSeasonScreen.h"

namespace {

// Builds part of a game by hand, spawns one screen on it, runs a fixed number of frames and
// compares the captured picture with a reference. Each test calls Open first, since the screens
// are spawned under game.rt and read the state it sets up. The portrait tests also require that no
// warning is logged between opening and capture. kHere, this source's own folder, goes with each
// reference name.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class NewSeasonScreensTest : public TestSupport::DrawnScreen {
protected:
    // Order matters: each Initialize is handed the whole game, so it can read only what was
    // assigned above it.
    void Open(int width, int height) {
        OpenScene(width, height);
        game.data = Vaskor::GameData::LoadFromContent();
        game.time->currentTry = GameHistory::Entry{"Peter", 2, 9, -1};
        game.time->season = 3;
        game.strings = std::make_unique<Vaskor::StringManager>();
        game.strings->Initialize(game);
        game.family = std::make_unique<Vaskor::Family>();
        game.family->Initialize(&game);
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.sins->Initialize(&game);
        game.settlement = std::make_unique<Vaskor::Settlement>();
        game.settlement->Initialize(&game);
        // Index 6 needs at least seven categories, which game.sins goes on owning. The omen is set
        // here because PopulateBadOmen takes no argument that could bring one.
        game.settlement->SetBadOmen(game.sins->categories()[6].get());
    }

    // Every block of the page filled: a mission, a growth and a bad omen.
    void FillEveryBlock(Vaskor::NewSeasonScreen& page) {
        QuestNodes::QuestNode quest;
        quest.questCompleted = "The new bell hangs in the tower, and the whole parish heard it crack on the first "
                               "stroke.";
        page.PopulateMission(quest);
        Vaskor::GameDeckDefinition deck("Market");
        deck.unlockMessage = "Stalls fill the square on market day, and with them a scale nobody trusts.";
        // Together the tiers cover both numbers set (1, 1), only the first (1, 0), only the second
        // (0, 2), and two entries in one tier.
        deck.wealthTiers[IPerson::Wealth::Beggar] = {{"Beggar", 1, 1}};
        deck.wealthTiers[IPerson::Wealth::Poor] = {{"Swineherd", 1, 0}, {"Washerwoman", 0, 2}};
        deck.wealthTiers[IPerson::Wealth::Commoner] = {{"Baker", 1, 1}};
        deck.wealthTiers[IPerson::Wealth::Decent] = {{"Midwife", 0, 1}};
        deck.wealthTiers[IPerson::Wealth::Wealthy] = {{"Merchant", 2, 0}};
        page.PopulateImprove(deck);
        page.PopulateBadOmen();
    }

    void ShowHistory() {
        // The last two numbers run on without a gap: 0 to 2, 3 to 3, 4 to 7, 8 to 11. Peter comes
        // twice, told apart by 1 and 2.
        history.entries = {GameHistory::Entry{"Andrew", 1, 0, 2, "Starved"},
                           GameHistory::Entry{"Peter", 1, 3, 3, "The Tallest Hat"},
                           GameHistory::Entry{"Matthew", 1, 4, 7, "The Empty Chair"},
                           GameHistory::Entry{"Peter", 2, 8, 11, "Poverty"}};
        ASSERT_NE(Vaskor::Histogram::Spawn(*game.rt, history, true), nullptr);
        Frames(250);  // the reveal and its scroll are over
    }

    // A member, not a local of ShowHistory, so it is still alive while the caller captures the
    // timeline.
    GameHistory history;
};

TEST_F(NewSeasonScreensTest, ThePageInPortrait) {
    Open(540, 960);
    // Created after Open, so warnings from setting up the game are not counted.
    TestSupport::LogCapture logs;
    Vaskor::NewSeasonScreen* page = Vaskor::NewSeasonScreen::Spawn(*game.rt, game);
    // A fatal check, because the next line dereferences the page.
    ASSERT_NE(page, nullptr);
    FillEveryBlock(*page);
    Frames(60);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "NewSeasonPage");
}

TEST_F(NewSeasonScreensTest, ThePageInLandscape) {
    Open(960, 540);
    Vaskor::NewSeasonScreen* page = Vaskor::NewSeasonScreen::Spawn(*game.rt, game);
    ASSERT_NE(page, nullptr);
    Frames(60);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "NewSeasonPageLandscape");
}

TEST_F(NewSeasonScreensTest, TheTimelineInPortrait) {
    Open(540, 960);
    TestSupport::LogCapture logs;
    ShowHistory();
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "HistoryTimeline");
}

TEST_F(NewSeasonScreensTest, TheTimelineInLandscape) {
    Open(960, 540);
    ShowHistory();
    // Each orientation has its own reference name, as 960 by 540 and 540 by 960 cannot share a
    // picture.
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "HistoryTimelineLandscape");
}

}  // namespace
