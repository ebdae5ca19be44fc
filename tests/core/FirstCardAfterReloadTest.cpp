// A game quit on the title screen, after a priest's death, and started
// again from its save: the next priest's first card (the sexton's welcome,
// kept in the save for the new game) greets him by his name, as it does
// when the game was not quit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/ISituationHandler.h"
#include "core/StorySituation.h"
#include "core/Tutorials.h"
#include "story/CardNode.h"
#include "story/Graph.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::HeadlessGame;

constexpr int kFramesPerSecond = 10;
constexpr int kFrames = 120 * kFramesPerSecond;

// The line of the card the story situation in play shows, or "".
std::string FirstCardLine(const Vaskor::Game& game) {
    const auto* story = game.situationHandler
                            ? dynamic_cast<const Vaskor::StorySituation*>(game.situationHandler->active.get())
                            : nullptr;
    const Yarrik::Graph* stage = story && story->story && story->story->story ? story->story->story->stage() : nullptr;
    const auto* card = stage ? dynamic_cast<const ContentNodes::CardNode*>(stage->current()) : nullptr;
    return card ? card->GetLine() : "";
}

class FirstCardAfterReload : public ::testing::Test {
protected:
    // A first priest who has heard the sexton's first welcome resigns; the
    // game stops on the frame his ending has been recorded, when the title
    // screen opens.
    void EndFirstPriesthood() {
        HeadlessGame first({.seed = 3, .framesPerSecond = kFramesPerSecond}, folder_.Path());
        ASSERT_TRUE(first.StartUp());
        ASSERT_TRUE(first.RunUntil(
            [&] {
                return first.game.tutorials->IsPlayed(Vaskor::Tutorials::Step::FirstAceCard) &&
                       first.game.situationHandler && first.game.situationHandler->active;
            },
            kFrames));
        first.game.loop->EndGame("Suicide", nullptr);
        ASSERT_TRUE(first.RunUntil([&] { return first.LivesEnded() == 1 && first.screens->titleScreens == 1; },
                                   kFrames));
        const auto saved = HeadlessGame::ReadSave();
        ASSERT_TRUE(saved);
        ASSERT_FALSE((*saved)["time"]["currentTry"].IsObject()) << "the save was not taken on the title screen";
    }

    TestSupport::TempFolder folder_;
};

TEST_F(FirstCardAfterReload, TheNextPriestIsGreetedByName) {
    EndFirstPriesthood();
    if (HasFatalFailure()) return;

    TestSupport::LogCapture log;
    HeadlessGame again({.seed = 4, .framesPerSecond = kFramesPerSecond}, folder_.Path());
    ASSERT_TRUE(again.StartUp());
    // The title screen (standing in) starts the next priest at once.
    ASSERT_TRUE(again.RunUntil([&] { return !FirstCardLine(again.game).empty(); }, kFrames));
    ASSERT_TRUE(again.game.time->currentTry);
    const std::string name = again.game.time->currentTry->name;
    EXPECT_NE(FirstCardLine(again.game).find("Father " + name), std::string::npos) << FirstCardLine(again.game);
    EXPECT_FALSE(log.Contains("Cannot find wildcard"));
}

}  // namespace
