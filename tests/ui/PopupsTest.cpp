// The event popups and the letter: how long they count as modal windows,
// how they close, and what the day-ending popup does to the clock and the
// end of the day.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/IDayEndRoutines.h"
#include "engine/scene/Button.h"
#include "engine/scene/Template.h"
#include "foundation/UIModalStack.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/ImprovementPopup.h"
#include "ui/InfoPopup.h"
#include "ui/Letter.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"
#include "ui/WorkEndingPopup.h"

namespace {

using Imbrel::UIModalStack;
using Vaskor::GameTime;

// Counts the end-of-day runs it is asked for.
class CountingDayEnd : public Vaskor::IDayEndRoutines {
public:
    // A plain function, not a coroutine, so the count rises at the call itself, and the empty
    // routine returned has no work in it.
    Engine::Routine EndDay(Vaskor::Game&) override {
        ++days;
        return {};
    }
    // The other endings do nothing and aren't counted, so days tells only of EndDay.
    Engine::Routine EndDayFromMenu(Vaskor::Game&) override { return {}; }
    Engine::Routine EndSeason(Vaskor::Game&) override { return {}; }
    Engine::Routine EndSeasonFromScreens(Vaskor::Game&) override { return {}; }
    void ClearRunning() override {}
    int days = 0;
};

// Sets up just enough of a game for the popups: a canvas as root, the five templates they spawn
// from, a clock with a life in progress and a day end that only counts.
class PopupsTest : public TestSupport::SceneFixture {
protected:
    PopupsTest() {
        Vaskor::UIComponents::Register();
        // Cleared before and after each test so that no parsed template carries over from one to
        // another.
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        for (Vaskor::UITemplate* entry : {&game.uiTemplates->InfoPopupTemplate, &game.uiTemplates->DayEndPopupTemplate,
                                          &game.uiTemplates->BurnOnStakePopupTemplate,
                                          &game.uiTemplates->ImprovementPopupTemplate, &game.uiTemplates->LetterTemplate}) {
            entry->Load();
        }
        game.time = std::make_unique<GameTime>();
        game.time->Initialize(&game);
        game.time->currentTry = GameHistory::Entry{"Ivo"};
        auto counting = std::make_unique<CountingDayEnd>();
        // The pointer is taken before the move, because the game owns the object afterwards. It
        // stays valid as long as game.dayEnd isn't replaced.
        dayEnd = counting.get();
        game.dayEnd = std::move(counting);
    }
    ~PopupsTest() override {
        // Goes from the last child to the first, so the indices still to come hold even if a child
        // leaves the list. The frame then frees the objects while the game member is still alive.
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // Calls the click handlers directly, without pointer input. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void Press(const Engine::WeakRef<Engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->onClick.Invoke();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Vaskor::Game game;
    CountingDayEnd* dayEnd = nullptr;
};

TEST_F(PopupsTest, AnInformationPopupIsModalUntilItHasHiddenAndIsFreed) {
    TestSupport::LogCapture logs;
    Vaskor::InfoPopup* popup = Vaskor::InfoPopup::Spawn(canvas, "The well is dry.");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(popup->content.Get()->text, "The well is dry.");
    EXPECT_TRUE(UIModalStack::HasActiveWindows());
    // The popup is freed during the later frames, so only a weak reference can be asked afterwards
    // whether it is gone.
    Engine::WeakRef<Vaskor::InfoPopup> alive(popup);
    Frames(30);
    EXPECT_TRUE(UIModalStack::HasActiveWindows()) << "open until closed";
    Press(popup->continueButton);
    // The popup hides before it is freed, so closing needs a run of frames rather than one.
    Frames(30);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
}

TEST_F(PopupsTest, TheDayEndingPopupEndsWorkAndThenTheDay) {
    game.time->SetPaused(false);
    Vaskor::DayEndingPopup* popup = Vaskor::DayEndingPopup::Spawn(canvas, "The bell rope snapped.");
    ASSERT_NE(popup, nullptr);
    // The clock is checked straight after Spawn, before any frame: the popup itself moves it to
    // the end of work and pauses it.
    EXPECT_TRUE(game.time->IsAtEndOfWork());
    EXPECT_TRUE(game.time->isPaused);
    // A save now resumes into the end of the day, not into another situation.
    EXPECT_EQ(game.time->lastTriggeredEvent, GameTime::Event::EndWork);
    Frames(30);
    Press(popup->continueButton);
    Frames(30);
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
    EXPECT_EQ(dayEnd->days, 1);
}

TEST_F(PopupsTest, ADayEndingPopupAfterTheDayEndedLeavesTheClockAlone) {
    // Sets the last event by hand so that the popup finds the day already over. It must still
    // open, but leave the hours, the running clock and the event untouched.
    game.time->OverrideLastEvent(GameTime::Event::OnDayEnded);
    const int hours = game.time->hours;
    game.time->SetPaused(false);
    ASSERT_NE(Vaskor::DayEndingPopup::Spawn(canvas, "Thunder."), nullptr);
    EXPECT_EQ(game.time->hours, hours);
    EXPECT_FALSE(game.time->isPaused);
    EXPECT_EQ(game.time->lastTriggeredEvent, GameTime::Event::OnDayEnded);
}

TEST_F(PopupsTest, ADryImprovementClosesAtOnceButIsModalUntilFreed) {
    Vaskor::GameDeckDefinition deck("Market");
    deck.improvementName = "The market square";
    deck.unlockMessage = "Stalls, quarrels and fresh eggs.";
    Vaskor::ImprovementPopup* popup = Vaskor::ImprovementPopup::SpawnDry(canvas, deck);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title.Get()->text, "The market square");
    Press(popup->continueButton);
    // Unlike the information popup, this one is destroyed by the press itself. It still counts as
    // a modal window until the next frame frees it.
    EXPECT_TRUE(popup->GetObject().IsDestroyed());
    EXPECT_TRUE(UIModalStack::HasActiveWindows());
    Frame();
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
}

TEST_F(PopupsTest, TheLetterIsNotModalAndClosesOnItsButton) {
    Vaskor::Letter* letter = Vaskor::Letter::Spawn(canvas, "Dear Father,", "The roof leaks onto the altar.", "Agna");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->signature.Get()->text, "Agna");
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
    Press(letter->onExit);
    EXPECT_TRUE(letter->GetObject().IsDestroyed());
}

TEST_F(PopupsTest, ABurningNamesItsSoundsAndWarnsOfOthers) {
    TestSupport::LogCapture logs;
    Vaskor::BurnOnStakePopup* popup = Vaskor::BurnOnStakePopup::Spawn(canvas, "The witch-finder came.");
    ASSERT_NE(popup, nullptr);
    popup->PlaySound("burn");
    // The capture began before Spawn, so a count of zero covers the opening as well as the known
    // sound.
    EXPECT_EQ(logs.Warnings(), 0u);
    popup->PlaySound("sizzle");
    EXPECT_TRUE(logs.Contains("[BurnOnStakePopup] Unhandled sound id: sizzle"));
}

}  // namespace
