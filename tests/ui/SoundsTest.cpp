// The sound player from its shipped template: which source plays which
// clip, the mute switch and the ambience it brings back, the clock's bells
// and ambience, and its saved form.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Resources.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/Sounds.h"
#include "ui/UIComponents.h"

namespace {

using Engine::AudioSource;
using Vaskor::GameEnvironment;
using Vaskor::Sounds;

// Spawns one player from the template for each test, drives it through its play methods, mute
// switch, clock events and JSON, and reads the outcome off the clip and playing state of its
// sources. The operations that play a single named source share one table, so the loading, playing
// and muting tests walk the same entries. Ambience has its own tests because the player must
// remember what was last asked for and bring it back on unmuting. The last tests take the player
// and the game apart in both orders, since each holds a pointer to the other.
class SoundsTest : public TestSupport::SceneFixture {
protected:
    SoundsTest() {
        Vaskor::UIComponents::Register();
        // A template cached by an earlier test would otherwise be spawned here in place of a fresh
        // load.
        Engine::Template::ClearCache();
        sounds = Sounds::Spawn(canvas);
    }
    ~SoundsTest() override { Engine::Template::ClearCache(); }

    // A fatal assertion cannot be used in a constructor. Failing here makes gtest skip the test
    // body, which uses the pointer unchecked.
    void SetUp() override { ASSERT_NE(sounds, nullptr); }

    AudioSource& Environment() const { return *sounds->environment; }

    // As a member it exists before the constructor body runs, so warnings raised while the player
    // spawns are counted too.
    TestSupport::LogCapture log;
    Sounds* sounds = nullptr;
};

// One play operation and what it must leave playing.
struct Played {
    const char* name;
    std::function<void(Sounds&)> play;
    // A pointer to member names the source without naming a player, so the static table can be
    // applied to whichever player the current test spawned.
    Engine::WeakRef<AudioSource> Sounds::*source;
    const char* clip;
};

const std::vector<Played>& PlayOperations() {
    // Built once and shared by the tests. The lambdas capture nothing and get the player as an
    // argument, so no entry can hold on to a player already destroyed.
    static const std::vector<Played> operations{
        {"ButtonTap", [](Sounds& s) { s.PlayButtonTap(); }, &Sounds::buttons, "onButtonTap"},
        {"CardShowing", [](Sounds& s) { s.PlayCardShowing(); }, &Sounds::confession, "onCardShowing"},
        {"EnterChoice", [](Sounds& s) { s.PlayEnterChoice(); }, &Sounds::confession, "onDecisionSelected"},
        {"GoToSleep", [](Sounds& s) { s.PlayGoToSleep(); }, &Sounds::confession, "onGoToSleep"},
        {"Gained", [](Sounds& s) { s.PlayTransaction(false); }, &Sounds::coin, "onCoinGained"},
        {"Spent", [](Sounds& s) { s.PlayTransaction(true); }, &Sounds::coin, "onCoinSpent"},
        {"BurnOnStake", [](Sounds& s) { s.PlayBurnOnStake(); }, &Sounds::coin, "burnOnStake"},
        {"Improvement", [](Sounds& s) { s.PlayImprovement(); }, &Sounds::coin, "improvement"},
        {"ImprovementDing", [](Sounds& s) { s.PlayImprovementDing(); }, &Sounds::coin, "improvementDing"},
        {"MagicPotion", [](Sounds& s) { s.PlayMagicPotion(); }, &Sounds::coin, "magicPotion"},
        {"Maximize", [](Sounds& s) { s.PlayModal(true); }, &Sounds::modalWindow, "onMaximize"},
        {"Minimize", [](Sounds& s) { s.PlayModal(false); }, &Sounds::modalWindow, "onMinimize"},
        {"StartDay", [](Sounds& s) { s.PlayBellToll(Sounds::BellType::StartDay); }, &Sounds::bells, "onBellStartDay"},
        {"EndDay", [](Sounds& s) { s.PlayBellToll(Sounds::BellType::EndDay); }, &Sounds::bells, "onBellEndDay"},
        {"EndSeason", [](Sounds& s) { s.PlayBellToll(Sounds::BellType::EndSeason); }, &Sounds::bells,
         "onBellEndSeason"},
        {"EndDayTransition", [](Sounds& s) { s.PlayEndDayTransitionSound(); }, &Sounds::bells, "endDayTransition"},
        {"Mumble", [](Sounds& s) { s.PlayMumble("Sounds/Voices/Male1/envy"); }, &Sounds::mumbles, ""},
    };
    return operations;
}

std::string ClipPath(const char* clip) { return std::string("Sounds/Clips/") + clip; }

TEST_F(SoundsTest, TheTemplateLoadsCleanlyAndNamesClipsThatExist) {
    EXPECT_EQ(log.Warnings(), 0u);
    EXPECT_TRUE(sounds->environment->loop);
    for (const Played& op : PlayOperations()) {
        EXPECT_TRUE(sounds->*op.source) << op.name;
        // The mumble entry has no fixed clip, as its path comes with the call, so only its source
        // is checked.
        if (*op.clip) {
            EXPECT_TRUE(std::filesystem::exists(Engine::Resources::ContentRoot() / (ClipPath(op.clip) + ".wav")))
                << op.clip;
        }
    }
}

TEST_F(SoundsTest, EachOperationPlaysItsClipOnItsSource) {
    for (const Played& op : PlayOperations()) {
        // Nothing is stopped between entries. The coin source must go straight from onCoinGained
        // to onCoinSpent, so a play that kept the earlier clip would fail on the second entry.
        op.play(*sounds);
        const AudioSource& source = *(sounds->*op.source);
        EXPECT_TRUE(source.IsPlaying()) << op.name;
        EXPECT_EQ(source.clip, *op.clip ? ClipPath(op.clip) : "Sounds/Voices/Male1/envy") << op.name;
    }
}

TEST_F(SoundsTest, WhileMutedNothingPlays) {
    sounds->SetMuted(true);
    for (const Played& op : PlayOperations()) {
        op.play(*sounds);
        EXPECT_FALSE((sounds->*op.source)->IsPlaying()) << op.name;
    }
    sounds->PlayEnvironment(GameEnvironment::Tavern);
    EXPECT_FALSE(Environment().IsPlaying());
}

TEST_F(SoundsTest, AnEmptyClipStopsTheSourceAndPlaysNothing) {
    // Gives the source a clip first. On a fresh source the checks below would pass even if the
    // second call did nothing.
    sounds->PlayButtonTap();
    sounds->onButtonTap.clear();
    sounds->PlayButtonTap();
    EXPECT_FALSE(sounds->buttons->IsPlaying());
    EXPECT_EQ(sounds->buttons->clip, "");

    sounds->PlayMumble("Sounds/Voices/Male1/envy");
    sounds->PlayMumble("");
    EXPECT_FALSE(sounds->mumbles->IsPlaying());
}

TEST_F(SoundsTest, EachEnvironmentLoopsItsOwnClip) {
    struct Case {
        GameEnvironment environment;
        const char* clip;
    };
    for (const Case& c :
         {Case{GameEnvironment::MainMenu, "mainMenuLoop"}, Case{GameEnvironment::EndOfDay, "endOfDayLoop"},
          Case{GameEnvironment::Tavern, "tavernLoop"}, Case{GameEnvironment::SeasonSpring, "seasonSpring"},
          Case{GameEnvironment::SeasonSummer, "seasonSummer"}, Case{GameEnvironment::SeasonAutumn, "seasonAutumn"},
          Case{GameEnvironment::SeasonWinter, "seasonWinter"}}) {
        sounds->PlayEnvironment(c.environment);
        EXPECT_TRUE(Environment().IsPlaying()) << c.clip;
        EXPECT_EQ(Environment().clip, ClipPath(c.clip));
    }
    // A value outside the cases above must leave the ambience alone, so seasonWinter from the last
    // round of the loop is still there. None is different: it stops the source and clears the
    // clip.
    sounds->PlayEnvironment(static_cast<GameEnvironment>(8));
    EXPECT_EQ(Environment().clip, ClipPath("seasonWinter"));
    EXPECT_TRUE(Environment().IsPlaying());

    sounds->PlayEnvironment(GameEnvironment::None);
    EXPECT_FALSE(Environment().IsPlaying());
    EXPECT_EQ(Environment().clip, "");
    // The mute round trip shows that None was remembered as well; otherwise seasonWinter would
    // start again here.
    sounds->SetMuted(true);
    sounds->SetMuted(false);
    EXPECT_FALSE(Environment().IsPlaying());
}

TEST_F(SoundsTest, UnmutingResumesTheAmbienceThatWasPlaying) {
    sounds->PlayEnvironment(GameEnvironment::EndOfDay);
    sounds->SetMuted(true);
    EXPECT_FALSE(Environment().IsPlaying());
    // No ambience is asked for again, so the player itself must have kept endOfDayLoop through the
    // mute.
    sounds->SetMuted(false);
    EXPECT_TRUE(Environment().IsPlaying());
    EXPECT_EQ(Environment().clip, ClipPath("endOfDayLoop"));
}

TEST_F(SoundsTest, UnmutingPlaysTheAmbienceAskedForWhileMuted) {
    sounds->PlayEnvironment(GameEnvironment::MainMenu);
    sounds->SetMuted(true);
    sounds->PlayEnvironment(GameEnvironment::Tavern);
    EXPECT_FALSE(Environment().IsPlaying());
    sounds->SetMuted(false);
    EXPECT_TRUE(Environment().IsPlaying());
    EXPECT_EQ(Environment().clip, ClipPath("tavernLoop"));

    // Silence asked for while muted stays silence.
    sounds->SetMuted(true);
    // Must replace tavernLoop, which was playing when the mute was set.
    sounds->PlayEnvironment(GameEnvironment::None);
    sounds->SetMuted(false);
    EXPECT_FALSE(Environment().IsPlaying());
}

TEST_F(SoundsTest, TheClockRingsTheMorningBellAndStartsTheEveningAmbience) {
    Vaskor::Game game;
    game.time = std::make_unique<Vaskor::GameTime>();
    // The clock is made before this call because this is where the player starts listening to it.
    sounds->SetGame(&game);
    EXPECT_EQ(game.sounds, sounds);

    game.time->onGameEvent.Invoke(Vaskor::GameTime::Event::EndWork);
    EXPECT_FALSE(sounds->bells->IsPlaying());
    EXPECT_FALSE(Environment().IsPlaying());
    game.time->onGameEvent.Invoke(Vaskor::GameTime::Event::StartWork);
    EXPECT_TRUE(sounds->bells->IsPlaying());
    EXPECT_EQ(sounds->bells->clip, ClipPath("onBellStartDay"));

    // Stopped by hand so that the check below speaks only for the second StartWork, which arrives
    // while muted.
    sounds->bells->Stop();
    sounds->SetMuted(true);
    game.time->onGameEvent.Invoke(Vaskor::GameTime::Event::StartWork);
    game.time->onGameEvent.Invoke(Vaskor::GameTime::Event::OnWorkEndMenuShown);
    EXPECT_FALSE(sounds->bells->IsPlaying());
    EXPECT_FALSE(Environment().IsPlaying());
    sounds->SetMuted(false);
    EXPECT_EQ(Environment().clip, ClipPath("endOfDayLoop"));
    EXPECT_TRUE(Environment().IsPlaying());

    // The player goes: the game forgets it and the clock no longer calls it.
    sounds->GetObject().Destroy();
    // Destruction is finished by the frame, so the game's pointer and the listener count are read
    // after it.
    Frame();
    EXPECT_EQ(game.sounds, nullptr);
    EXPECT_EQ(game.time->onGameEvent.ListenerCount(), 0u);
}

TEST_F(SoundsTest, ARootThatGoesFirstLetsGoOfThePlayer) {
    {
        Vaskor::Game game;
        game.time = std::make_unique<Vaskor::GameTime>();
        sounds->SetGame(&game);
    }
    // The game died at the end of the block. Had the player kept the pointer, its own destruction
    // below would reach into a freed game and clock.
    EXPECT_EQ(sounds->game, nullptr);
    sounds->GetObject().Destroy();
    Frame();
}

TEST_F(SoundsTest, TheMuteSwitchIsSavedAndReadBackAsAFlagOnly) {
    sounds->SetMuted(true);
    EXPECT_EQ(sounds->ToJSON().ToText(), R"({"muted":true})");

    // A null value leaves the flag as it was, still true, while an object without the key sets it
    // to false.
    sounds->FromJSON(Engine::Json());
    EXPECT_TRUE(sounds->muted);
    sounds->FromJSON(Engine::Json::MakeObject());
    EXPECT_FALSE(sounds->muted);

    sounds->PlayEnvironment(GameEnvironment::MainMenu);
    sounds->FromJSON(*Engine::Json::ParseText(R"({"muted": true})").value);
    EXPECT_TRUE(sounds->muted);
    // Loading sets the flag and does not touch the sources, so the menu ambience plays on with
    // muted true. Only SetMuted silences it.
    EXPECT_TRUE(Environment().IsPlaying());
}

}  // namespace
