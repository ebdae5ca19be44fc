// The ending screen: what it waits for before the page shows (the person
// leaving, the gauges, the meter's death), the order of its callbacks and
// of Continue, its sound, and an ending the table does not know.

#include "ui/EndGameScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Tutorials.h"
#include "engine/scene/Template.h"
#include "rules/DeadlySins.h"
#include "rules/EndingManager.h"
#include "rules/RandomPerson.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"
#include "support/MetersGame.h"
#include "support/PlayerCard.h"
#include "support/SceneFixture.h"
#include "support/StandInConfessionary.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::EndGameScreen;

constexpr const char* kTable =
    "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
    "The Tallest Hat,Boast at its limit.,Your flock grew too proud for you.,Outshone,,,,,TallestHat\n"
    "Poverty,No gold left.,The bailiff took the pews and then the priest.,Penniless,,,,,\n";

// A scene with the top bar (its gauges bound to the game's meters), a
// stand-in confessionary, the shipped ending template and a small endings
// table whose first ending has a picture and a sound.
class EndGameScreenTest : public TestSupport::SceneFixture {
protected:
    EndGameScreenTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->TopPanelTemplate.Load();
        game.uiTemplates->EndGameTemplate.Load();
        {
            TestSupport::LogCapture quiet;  // the small table's art is not shipped
            game.endings = std::make_unique<Vaskor::EndingManager>(kTable, &game);
        }
        game.endings->endings()[0].graphic = "Deaths/Graphics/TallestHat";
        game.endings->endings()[0].sound = "Deaths/Sounds/TallestHat";
        game.confessionary = &confessionary;

        Vaskor::TopPanel* bar = Vaskor::TopPanel::Spawn(game);
        gauges = bar ? bar->sinCategories.Get() : nullptr;
        if (!gauges) return;
        for (std::size_t i = 0; i < gauges->thumbs.size(); ++i) {
            gauges->thumbs[i]->Initialize(game, *game.sins->categories()[i]);
        }
    }
    ~EndGameScreenTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        game.confessionary = nullptr;
        game.sounds = nullptr;
        Engine::Template::ClearCache();
    }

    // Spawns the screen for the ending, recording its callbacks.
    EndGameScreen* Spawn(const std::string& id, DeadlySinCategory* category = nullptr) {
        screen = EndGameScreen::Spawn(
            game, id, category, [this] { calls.push_back(Interactable() ? "shown, Continue on" : "shown"); },
            [this] { calls.push_back(State() == "Hide" ? "closed while hiding" : "closed"); });
        return screen.Get();
    }
    bool Interactable() const { return screen && screen->continueBtn->interactable; }
    std::string State() const { return screen ? screen->animator->GetCurrentStateName() : "gone"; }
    bool Shown() const { return !calls.empty(); }

    // Runs frames until the condition holds; the seconds it took, or -1.
    float SecondsUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        const float start = app.Time();
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return app.Time() - start;
            Frame();
        }
        return -1;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Press() {
        ASSERT_TRUE(screen);
        screen->continueBtn->onClick.Invoke();
    }
    DeadlySinCategory* Boast() { return game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast); }
    Vaskor::SinCategoryThumb* BoastGauge() { return gauges->GetThumb(Boast()); }

    TestSupport::MetersGame meters;
    Vaskor::Game& game = meters.game;
    TestSupport::PlayerCard card{1};
    TestSupport::StandInConfessionary confessionary{card};
    Vaskor::SinCategoryView* gauges = nullptr;
    Engine::WeakRef<EndGameScreen> screen;
    std::vector<std::string> calls;
};

// What the page waits for before it shows, by the ending's cause and
// whether somebody is at the confessionary.
TEST_F(EndGameScreenTest, ThePageShowsOnceThePersonHasLeftAndTheMeterHasDied) {
    struct Case {
        const char* name;
        bool byMeter;
        bool person;
        float earliest;  // seconds from the spawn to "Show"
    };
    const Case cases[] = {
        {"no meter, nobody there", false, false, EndGameScreen::kPauseSeconds},
        {"a meter, nobody there", true, false, 1.6f + EndGameScreen::kPauseSeconds},
        {"no meter, a person there", false, true, 1.5f + EndGameScreen::kPauseSeconds},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_NE(gauges, nullptr);
        calls.clear();
        if (test.person) {
            confessionary.BringIn(std::make_shared<RandomPerson>());
            Frames(120);  // the person enters
        }
        bool personLeft = false;
        Engine::Subscription left = confessionary.onEvent.Subscribe(
            [&](Vaskor::IConfessionary::Event event) { personLeft |= event == Vaskor::IConfessionary::Event::PersonLeft; });
        bool diedFirst = false;
        bool deathPlayed = false;
        ASSERT_NE(Spawn("The Tallest Hat", test.byMeter ? Boast() : nullptr), nullptr);
        EXPECT_EQ(screen->group->alpha, 0);

        const float seconds = SecondsUntil([&] {
            deathPlayed |= BoastGauge()->limitAnimation->GetCurrentStateName() == EndGameScreen::kDeathState;
            if (State() != "Show") return false;
            diedFirst = deathPlayed;
            EXPECT_EQ(personLeft, test.person) << "the person leaves before the page shows";
            return true;
        });
        EXPECT_GE(seconds, test.earliest - 0.01f);
        EXPECT_LE(seconds, test.earliest + 0.1f);
        EXPECT_EQ(diedFirst, test.byMeter);
        EXPECT_EQ(confessionary.current(), nullptr);
        EXPECT_TRUE(BoastGauge()->frozen);
        EXPECT_EQ(screen->thumb.Get(), test.byMeter ? BoastGauge() : nullptr);

        // To the end: the gauges live again and the page is gone.
        ASSERT_GE(SecondsUntil([&] { return Interactable(); }), 0);
        Press();
        ASSERT_GE(SecondsUntil([&] { return !screen; }), 0);
        EXPECT_FALSE(BoastGauge()->frozen);
        EXPECT_NE(BoastGauge()->limitAnimation->GetCurrentStateName(), EndGameScreen::kDeathState);
    }
}

TEST_F(EndGameScreenTest, DeathReportedThenShownThenContinueThenTheCallbackThenHide) {
    TestSupport::RecordingTracker tracker(calls);
    game.tracker = &tracker;
    ASSERT_NE(Spawn("Poverty"), nullptr);
    EXPECT_EQ(screen->reason->text, "The bailiff took the pews and then the priest.");
    ASSERT_GE(SecondsUntil([&] { return State() == "Show"; }), 0);

    // While the page appears, Continue takes nothing.
    EXPECT_FALSE(Interactable());
    Press();
    ASSERT_GE(SecondsUntil([&] { return Shown(); }), 0);
    // The death is reported once, before the ending is booked, which comes before Continue is on.
    EXPECT_EQ(calls, (std::vector<std::string>{"death Poverty", "shown"}));
    EXPECT_TRUE(Interactable());
    EXPECT_FLOAT_EQ(screen->animator->GetNormalizedTime(), 1);

    Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"death Poverty", "shown", "closed"}));  // before "Hide" began
    EXPECT_EQ(State(), "Hide");
    EXPECT_FALSE(Interactable());
    Press();  // a second tap is ignored
    EXPECT_EQ(calls.size(), 3u);
    ASSERT_GE(SecondsUntil([&] { return !screen; }), 0);
    EXPECT_EQ(calls.size(), 3u);
    game.tracker = nullptr;
}

TEST_F(EndGameScreenTest, ThePageStaysAboveWhatItsCallbackOpens) {
    screen = EndGameScreen::Spawn(game, "Poverty", nullptr, nullptr, [this] { canvas.CreateChild("Title"); });
    ASSERT_TRUE(screen);
    ASSERT_GE(SecondsUntil([&] { return screen->CanContinue(); }), 0);
    Press();
    EXPECT_EQ(canvas.GetChild(canvas.GetChildCount() - 1), &screen->GetObject());
}

TEST_F(EndGameScreenTest, TheEndingsPictureAndSoundPlayUnlessMuted) {
    Vaskor::Sounds& sounds = canvas.CreateChild("Sounds").AddComponent<Vaskor::Sounds>();
    game.sounds = &sounds;
    struct Case {
        const char* id;
        bool muted;
        const char* picture;
        bool plays;
    };
    const Case cases[] = {
        {"The Tallest Hat", false, "Deaths/Graphics/TallestHat", true},
        {"The Tallest Hat", true, "Deaths/Graphics/TallestHat", false},
        {"Poverty", false, "", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.id) + (test.muted ? ", muted" : ""));
        sounds.muted = test.muted;
        ASSERT_NE(Spawn(test.id), nullptr);
        EXPECT_EQ(screen->illustration->sprite, test.picture);
        EXPECT_EQ(screen->illustration->IsEnabled(), *test.picture != '\0');
        EXPECT_FALSE(screen->player->IsPlaying());
        ASSERT_GE(SecondsUntil([&] { return Shown(); }), 0);
        EXPECT_EQ(screen->player->IsPlaying(), test.plays);
        screen->GetObject().Destroy();
        Frame();
        calls.clear();
    }
}

// The day loop only shows endings the table knows; a page spawned for any
// other still lets the player through to what follows.
TEST_F(EndGameScreenTest, AnUnknownEndingStillLeadsOn) {
    TestSupport::LogCapture logs;
    ASSERT_NE(Spawn("The Missing Page"), nullptr);
    EXPECT_TRUE(logs.Contains("[EndingManager] Invalid ending id The Missing Page."));
    EXPECT_EQ(screen->reason->text, "");
    EXPECT_FALSE(screen->illustration->IsEnabled());
    ASSERT_GE(SecondsUntil([&] { return Interactable(); }), 0);
    Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "closed"}));
}

TEST_F(EndGameScreenTest, WithoutItsTemplateTheCallbacksRunAtOnce) {
    TestSupport::LogCapture logs;
    game.uiTemplates->EndGameTemplate.asset.reset();
    EXPECT_EQ(Spawn("Poverty"), nullptr);
    EXPECT_TRUE(logs.Contains("[EndGameScreen] No page to show the ending Poverty"));
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "closed"}));
}

}  // namespace
