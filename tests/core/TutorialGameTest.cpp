// The whole game with its stories: a new game opens with the tutorial story
// and plays ten working days, in which the missions bring decks into play,
// their stories are dealt, promises bring stories back and deck unlocks are
// announced by interrupts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/IConfessionary.h"
#include "core/ISituation.h"
#include "core/ISituationHandler.h"
#include "core/LoopInterruptPoint.h"
#include "core/LoopInterrupts.h"
#include "core/Promises.h"
#include "core/SituationDealer.h"
#include "core/StorySituation.h"
#include "core/Tutorials.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::HeadlessGame;
using Step = Vaskor::Tutorials::Step;

// What one resolved situation was: "deal" for a confession, and for a story
// its deck, name and the stage it was dealt in.
std::string Describe(Vaskor::ISituation& situation, const std::string& stage) {
    auto* story = dynamic_cast<Vaskor::StorySituation*>(&situation);
    if (!story || !story->story || !story->story->story) return "deal";
    return story->story->story->deck + "/" + story->story->story->name + "/" + stage;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(TutorialGame, OpensWithTheTutorialStoryAndWeavesStoriesIntoTenDays) {
    TestSupport::LogCapture log;
    HeadlessGame headless({.seed = 11});
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.StartUp());
    const Vaskor::Tutorials& tutorials = *game.tutorials;
    auto inUse = [&](const char* deck) {
        const Vaskor::DeckPtr found = game.decks->FindDeck(deck);
        return found && found->isInUse;
    };

    // Each resolved situation, by the stage it was dealt in (read as the
    // person comes in: a story may move on while it plays).
    std::string dealtStage;
    std::vector<std::string> played;
    Engine::Subscription dealt = headless.confessionary.onEvent.Subscribe([&](Vaskor::IConfessionary::Event) {
        auto* story = dynamic_cast<Vaskor::StorySituation*>(
            game.situationHandler ? game.situationHandler->active.get() : nullptr);
        if (story && story->story && story->story->story) dealtStage = story->story->story->currentStage;
    });
    Engine::Subscription done = game.onSituationDone.Subscribe([&](Vaskor::ISituation* situation) {
        if (situation) played.push_back(Describe(*situation, dealtStage));
    });
    // Interrupts queued for the end of a situation and promises made, counted
    // as they arrive.
    int interrupts = 0;
    int promisesMade = 0;
    int waitingInterrupts = 0;
    std::size_t waitingPromises = game.situations->promises().promises.size();
    auto watch = [&] {
        const int queued = game.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterruptPoint::SituationEnd);
        interrupts += std::max(0, queued - waitingInterrupts);
        waitingInterrupts = queued;
        const std::size_t promised = game.situations->promises().promises.size();
        promisesMade += static_cast<int>(promised > waitingPromises ? promised - waitingPromises : 0);
        waitingPromises = promised;
    };
    auto runDay = [&] {
        const int target = headless.workdays + 1;
        return headless.RunUntil(
            [&] {
                watch();
                return headless.workdays >= target;
            },
            3 * headless.FramesPerWorkday());
    };

    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 1; }, 120));
    ASSERT_TRUE(runDay()) << "day 1";
    // The first card of the game is the tutorial story; the first day ends
    // with its day-end stage and the wife's tutorial, both promised.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "Tutorial/Jack of Spades/First");
    EXPECT_TRUE(Contains(played, "Tutorial/Jack of Spades/FirstDayEnd"));
    EXPECT_TRUE(Contains(played, "Tutorial/WifeTutorial/Tutorial"));
    for (Step step : {Step::FirstAceCard, Step::FirstEndOfDay, Step::Wife})
        EXPECT_TRUE(tutorials.IsPlayed(step)) << static_cast<int>(step);
    for (int day = 2; day <= 10; ++day) ASSERT_TRUE(runDay()) << "day " << day;

    // The wife's story completed the first mission: the hamlet is in play.
    // The second new season brought the tutorial story's last stage, which
    // finished it and with it the second mission: the sleeping draught is
    // sold. From then on the decks' own stories are dealt.
    EXPECT_TRUE(inUse("Hamlet"));
    EXPECT_TRUE(Contains(played, "Tutorial/Jack of Spades/FirstNewSeason"));
    EXPECT_TRUE(tutorials.IsPlayed(Step::FirstNewSeason2));
    EXPECT_TRUE(inUse("Chloroform"));
    const auto storiesOf = [&](const std::string& deck) {
        return std::count_if(played.begin(), played.end(),
                             [&](const std::string& entry) { return entry.rfind(deck + "/", 0) == 0; });
    };
    EXPECT_GE(storiesOf("Hamlet") + storiesOf("Church") + storiesOf("Chloroform"), 2);
    EXPECT_GE(promisesMade, 1);
    EXPECT_GE(interrupts, 1);  // the sleeping draught's arrival, at least
    EXPECT_GE(std::count(played.begin(), played.end(), "deal"), 20);
    const std::vector<std::string> unexpected = HeadlessGame::UnexpectedWarnings(log);
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " unexpected, first: " << unexpected.front();
}

}  // namespace
