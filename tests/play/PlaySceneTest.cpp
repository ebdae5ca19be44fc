// The game played as a person plays it: from the loading screen through the
// first season and into the next, answering each card by dragging it with
// the pointer; and
// pictures of play kept as references (a villager's deed held towards
// forgive with its gauge preview, the same towards punish, coins in flight,
// the page of a priest's ending).

#include <cstdio>
#include <filesystem>

#include "core/GameTime.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"
#include "ui/AnimatedCoin.h"
#include "support/ScreenshotCheck.h"
#include "play/PlayScene.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

using TestSupport::PlayScene;

// Start-up, the fade of the loading screen and the first card's entrance.
constexpr int kFirstCardFrames = 60 * 20;
// A card shown after an answer: the fly-off, a person change, the show.
constexpr int kNextCardFrames = 60 * 15;

TEST_F(PlayScene, DaysAndSeasonsArePlayedWithThePointerAlone) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames)) << "no card to answer";
    int answers = 0;
    int nights = 0;
    auto counting = game.time->onGameEvent.Subscribe([&](Vaskor::GameTime::Event event) {
        if (event == Vaskor::GameTime::Event::OnDayEnded) ++nights;
    });
    int priests = 1;
    auto dying = game.time->onGameEvent.Subscribe([&](Vaskor::GameTime::Event event) {
        if (event == Vaskor::GameTime::Event::StartNewGame) ++priests;
    });
    // The tutorial's short first season, then the hamlet's seasons, through
    // the end-of-day menu and the night; a priest who dies is followed, from
    // the ending page and the title screen, by the next.
    while (game.time->season < 3 || nights < 2) {
        ASSERT_LT(answers, 400) << "no progress: season " << game.time->season << ", day " << game.time->day;
        Swipe(answers % 3 != 0);
        ++answers;
        ASSERT_TRUE(RunUntil([&] { return !CardWaits(); }, 5)) << "answer " << answers << " was not taken";
        const bool next = RunToNextCard(kNextCardFrames);
        ASSERT_TRUE(next) << "the game stalled after " << answers << " answers, season " << game.time->season
                          << ", day " << game.time->day << " at " << game.time->hours << ":" << game.time->minutes
                          << ": " << Situation();
    }
    EXPECT_TRUE(game.time->currentTry.has_value());
    std::printf("[play] %d answers, %d nights, %d priests\n", answers, nights, priests);
}

TEST_F(PlayScene, APriestDiesAndTheNextBeginsFromTheTitleScreen) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    // Past the sexton's welcome, with Pride past its limit: the next villager's answer ends the priesthood.
    ASSERT_TRUE(AnswerUntilAVillagerConfesses(20, kNextCardFrames)) << Situation();
    game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast)->Set(1000);
    Swipe(true);
    ASSERT_TRUE(RunUntil([&] { return !game.time->currentTry.has_value(); }, kNextCardFrames)) << Situation();
    EXPECT_EQ(game.time->history.entries.size(), 1u);
    // The ending page, then the graveyard, then a new priest's first card.
    ASSERT_TRUE(RunToNextCard(kFirstCardFrames)) << Situation();
    EXPECT_TRUE(game.time->currentTry.has_value());
}

TEST_F(PlayScene, PicturesOfADeedHeldTowardsEachAnswer) {
    BootDrawn();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    // Past the sexton's welcome, to a villager's deed and its gauge preview.
    ASSERT_TRUE(AnswerUntilAVillagerConfesses(20, kNextCardFrames)) << Situation();
    // The preview as a priest with full insight sees it: a marker and a value on each gauge the answer moves.
    game.bonuses->SetInsightLevel(Vaskor::BonusManager::Insight::Values);
    DragCard(0.3f * ScreenSize().x, 10);
    Frames(20);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "DeedTowardsForgive");
    DragCard(-0.6f * ScreenSize().x, 20);
    Frames(20);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "DeedTowardsPunish");
}

TEST_F(PlayScene, APictureOfCoinsInFlight) {
    BootDrawn();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    // Answer until an answer moves gold, then look a little later.
    bool paid = false;
    for (int answers = 0; answers < 20 && !paid; ++answers) {
        const int gold = game.purse->goldCoins;
        Swipe(true);
        for (int frame = 0; frame < 30 && !paid; ++frame) {
            Frame();
            paid = game.purse->goldCoins != gold;
        }
        if (!paid) {
            ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kNextCardFrames));
        }
    }
    ASSERT_TRUE(paid) << "no answer moved any gold";
    Frames(12);
    EXPECT_GT(Vaskor::AnimatedCoin::activeCoins, 0);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "CoinsInFlight");
}

TEST_F(PlayScene, APictureOfAnEnding) {
    BootDrawn();
    ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kFirstCardFrames));
    ASSERT_TRUE(AnswerUntilAVillagerConfesses(20, kNextCardFrames)) << Situation();
    game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast)->Set(1000);
    Swipe(true);
    const auto pageShown = [&] {
        return LiveButton<Vaskor::EndGameScreen>([](auto& page) { return page.continueBtn.Get(); }) != nullptr;
    };
    ASSERT_TRUE(RunUntil(pageShown, kNextCardFrames)) << Situation();
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "EndingPage");
}

}  // namespace
