// The developer cheats page: that a release build cannot reach it, how it
// mirrors the game every frame, and what each control does.

#include "ui/CheatsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/SituationDealer.h"
#include "engine/scene/Template.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Missions.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "support/Parish.h"
#include "support/SceneFixture.h"
#include "telemetry/Cheats.h"
#include "ui/PauseScreen.h"
#include "ui/Sounds.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::Cheats;
using Vaskor::CheatsScreen;
using Vaskor::GameTime;

// start -> one quest that needs the deck in use -> end.
std::shared_ptr<Yarrik::QuestGraph> LineNeeding(const std::string& deck) {
    // Links name nodes by their position in the list: the start (0) leads to the quest (1), whose
    // exit leads to the end (2) and whose deck port is fed by the requirement (3).
    const std::string text = R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "title":"Grow", "requirements":[{"portName":"deck"}], "links":{"exit":[2], "deck":[3]}},
        {"type":"QuestLineEndNode"},
        {"type":"DeckRequirement", "deckName":")" + deck + R"("}
    ]})";
    return Yarrik::QuestGraph::Read(text, deck + ".json", deck, Yarrik::StoryNodeTypes());
}

// Goes through the toggle's own pointer handler, so the toggle flips and tells its listeners as it
// would for a player. A failed assertion leaves only this helper and the test runs on.
void Click(const Engine::WeakRef<Engine::Toggle>& toggle) {
    ASSERT_NE(toggle.Get(), nullptr);
    toggle.Get()->OnPointerClick({});
}

// Calls the listeners directly and skips the button's pointer handling, so only what the page
// attached to it runs.
void Press(const Engine::WeakRef<Engine::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button.Get()->onClick.Invoke();
}

// A new game of the shipped decks in its first working morning, with the
// cheats page's and pause screen's templates, the sound player and four
// mission lines (each done once the next macro deck is in use). The cheat
// menu is on for the test unless it says otherwise.
class CheatsScreenTest : public TestSupport::SceneFixture {
protected:
    // The templates and the sound player are in place before the new game starts, and the missions
    // come last. The recheck then makes the first line active without any deck being unlocked.
    CheatsScreenTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->CheatsTemplate.Load();
        game.uiTemplates->PauseScreenTemplate.Load();
        game.sounds = Vaskor::Sounds::Spawn(canvas);
        if (game.sounds) game.sounds->SetGame(&game);
        parish.NewGame();
        game.situations = std::make_unique<Vaskor::SituationDealer>();
        game.situations->Initialize(&game);
        std::vector<std::shared_ptr<Yarrik::QuestGraph>> lines;
        for (const char* need : {"Church", "Town", "City", "Nowhere"}) lines.push_back(LineNeeding(need));
        game.missions = std::make_unique<Vaskor::Missions>(std::move(lines));
        game.missions->Initialize(&game);
        game.missions->Recheck(false);
        game.time->hours = 11;
        // 660 is 11 * 60, the same time as the hour set above, counted in minutes.
        game.time->accum = 660;
        Cheats::cheatMenu = true;
    }
    // Both cheat flags are static and outlive the fixture, so they are put back here. The menu
    // flag returns to the build's own default and not simply to false. The screens are destroyed
    // and given a frame while the game they use still exists.
    ~CheatsScreenTest() override {
        Cheats::cheatMenu = Cheats::kDeveloperBuild;
        Cheats::ignoreOutcomeDeltas = false;
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Callers check
    // for null themselves.
    CheatsScreen* Open() {
        CheatsScreen* screen = CheatsScreen::Spawn(game);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The page, when one is open under the canvas.
    CheatsScreen* Find() const {
        for (CheatsScreen* screen : canvas.GetComponentsInChildren<CheatsScreen>()) {
            // A page that has been closed may still be in the tree until the next frame, so
            // destroyed ones are passed over.
            if (!screen->GetObject().IsDestroyed()) return screen;
        }
        return nullptr;
    }
    // A toggle that is missing counts as off, so a lost reference shows up as a wrong row and not
    // as a crash.
    static std::vector<bool> Shown(const std::array<Engine::WeakRef<Engine::Toggle>, 4>& toggles) {
        std::vector<bool> on;
        for (const auto& toggle : toggles) on.push_back(toggle.Get() && toggle.Get()->IsOn());
        return on;
    }
    // Also false when there is no sound player, so a false result means silence only if the player
    // was spawned.
    bool TapPlaying() const { return game.sounds && game.sounds->buttons->IsPlaying(); }

    TestSupport::LogCapture logs;
    TestSupport::Parish parish;
    // Refers into the parish, which must therefore stay declared before it.
    Vaskor::Game& game = parish.game;
};

TEST_F(CheatsScreenTest, WithTheCheatMenuOffNothingOpensItNotEvenThePauseScreensButton) {
    Cheats::cheatMenu = false;
    EXPECT_EQ(CheatsScreen::Spawn(game), nullptr);
    Vaskor::PauseScreen* pause = Vaskor::PauseScreen::Spawn(game, canvas, {});
    ASSERT_NE(pause, nullptr);
    Press(pause->cheatsBtn);
    Frame();
    EXPECT_EQ(Find(), nullptr);

    Cheats::cheatMenu = true;
    // The pause screen was spawned while the menu was off, and the same button works now. The flag
    // is therefore read at the press and not when the screen is built.
    Press(pause->cheatsBtn);
    EXPECT_NE(Find(), nullptr) << "the developer panel's button opens the page";
}

TEST_F(CheatsScreenTest, ThePageShowsTheGameAtOnceAndFollowsItEveryFrame) {
    game.purse->goldCoins = 37;
    CheatsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // No frame has run since the page was spawned, so it must fill in its values while opening.
    EXPECT_EQ(screen->goldValue.Get()->text, "37");
    EXPECT_FALSE(screen->godModeToggle.Get()->IsOn());
    EXPECT_EQ(Shown(screen->parishStates), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(Shown(screen->insightStates), (std::vector<bool>{true, false, false, false}));

    game.purse->goldCoins = -4;
    Cheats::ignoreOutcomeDeltas = true;
    // Values is the last of the four levels, so the fourth toggle must light up.
    game.bonuses->SetInsightLevel(BonusManager::Insight::Values);
    // The first line needs the Church deck, so unlocking it and rechecking completes that line and
    // moves the active mission from 0 to 1.
    game.decks->UnlockDeck("Church");
    game.missions->Recheck(false);
    Frame();
    EXPECT_EQ(screen->goldValue.Get()->text, "-4");
    EXPECT_TRUE(screen->godModeToggle.Get()->IsOn());
    EXPECT_EQ(Shown(screen->parishStates), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Shown(screen->insightStates), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(game.missions->activeQuestIdx(), 1) << "showing a mission forces none";
    // The page switches its toggles to match the game. If that counted as a choice, a mission
    // would be forced and logged here.
    EXPECT_FALSE(logs.Contains("[Cheats]"));
}

TEST_F(CheatsScreenTest, GodModeStopsTheMetersAndCanBeTurnedOffAgain) {
    ASSERT_NE(game.sounds, nullptr) << "a tap would be heard";
    CheatsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    DeadlySinCategory& pride = *game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast);
    const int start = pride.value();
    Click(screen->godModeToggle);
    EXPECT_TRUE(Cheats::ignoreOutcomeDeltas);
    pride.Delta(10);
    // The meter must ignore the change while the cheat is on. The same change of 10 is tried again
    // after the second click to show that the meter was able to move.
    EXPECT_EQ(pride.value(), start);
    Click(screen->godModeToggle);
    EXPECT_FALSE(Cheats::ignoreOutcomeDeltas);
    pride.Delta(10);
    EXPECT_NE(pride.value(), start);
    EXPECT_FALSE(TapPlaying());
}

TEST_F(CheatsScreenTest, EachGoldButtonBooksItsDeltaAsAHiddenCheat) {
    CheatsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (std::size_t i = 0; i < screen->goldButtons.size(); ++i) {
        SCOPED_TRACE(CheatsScreen::kGoldKeys[i]);
        const int before = game.purse->goldCoins;
        Press(screen->goldButtons[i]);
        // The balance before each press is read anew, because the deltas add up over the loop.
        EXPECT_EQ(game.purse->goldCoins, before + CheatsScreen::kGoldDeltas[i]);
        ASSERT_FALSE(game.purse->GetLastDayLog().empty());
        const Vaskor::Transaction& booked = game.purse->GetLastDayLog().back();
        EXPECT_EQ(booked.description, "Cheater");
        EXPECT_EQ(booked.category, "Cheats");
        EXPECT_EQ(booked.delta, CheatsScreen::kGoldDeltas[i]);
        // The purse changes at once, but the text on the page follows only with the next frame.
        Frame();
        EXPECT_EQ(screen->goldValue.Get()->text, std::to_string(game.purse->goldCoins));
    }
    EXPECT_FALSE(TapPlaying());
}

TEST_F(CheatsScreenTest, ChoosingTheActiveMissionDoesNothingAndAnotherOneIsForced) {
    CheatsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Click(screen->parishStates[0]);  // the active one: switched off, shown again
    Frame();
    EXPECT_EQ(Find(), screen);
    EXPECT_EQ(Shown(screen->parishStates), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(logs.Contains("[Cheats]"));

    Click(screen->parishStates[3]);
    EXPECT_TRUE(logs.Contains("[Cheats] Making 3 active mission."));
    EXPECT_EQ(game.missions->activeQuestIdx(), 3);
    EXPECT_TRUE(game.decks->FindDeck("City")->isInUse);
    Frame();
    EXPECT_EQ(Find(), nullptr) << "the page closes";
    EXPECT_FALSE(TapPlaying());
}

TEST_F(CheatsScreenTest, EachInsightToggleSetsItsLevel) {
    CheatsScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The level starts at 0, so this order makes each click a real change and still includes a
    // step down to 0. A first click on 0 would hit the toggle that is already on.
    for (const int level : {2, 3, 1, 0}) {
        Click(screen->insightStates[level]);
        EXPECT_EQ(game.bonuses->insight(), static_cast<BonusManager::Insight>(level));
        Frame();
        EXPECT_EQ(Find(), screen) << "the page stays open";
    }
}

TEST_F(CheatsScreenTest, EndDayEndSeasonAndBackCloseThePage) {
    struct Case {
        const char* name;
        // A pointer to a member, because each round opens a new page and the button can be looked
        // up only on that one.
        Engine::WeakRef<Engine::Button> CheatsScreen::*button;
        bool workEnds, seasonEnds;
    } cases[] = {
        {"end day", &CheatsScreen::endDayBtn, true, false},
        {"end season", &CheatsScreen::endSeasonBtn, false, true},
        {"back", &CheatsScreen::backBtn, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ending the day moves the clock to 14, so each round sets the hour back. The clock starts
        // paused so that a button that starts it can be told from one that does not.
        game.time->hours = 11;
        game.time->SetPaused(true);
        std::vector<GameTime::Event> raised;
        // Declared after the list it fills, so at the end of the round it is destroyed first.
        Engine::Subscription events = game.time->onGameEvent.Subscribe([&](GameTime::Event e) { raised.push_back(e); });
        CheatsScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        Press(screen->*c.button);
        Frame();
        EXPECT_EQ(Find(), nullptr);
        EXPECT_EQ(game.time->hours == 14, c.workEnds);
        EXPECT_EQ(!game.time->isPaused, c.workEnds) << "only the end of the day starts the clock";
        const bool seasonEnded = std::find(raised.begin(), raised.end(), GameTime::Event::OnSeasonWillEnd) != raised.end();
        EXPECT_EQ(seasonEnded, c.seasonEnds);
        EXPECT_EQ(game.decks->confessions->IsCompleted(), c.seasonEnds);
        EXPECT_FALSE(TapPlaying());
        // Ending the season leaves the confessions completed. Without refilling them, the back
        // button's round would find them completed too.
        game.decks->confessions->Replenish(game.decks->confessions->size);
    }
}

}  // namespace
