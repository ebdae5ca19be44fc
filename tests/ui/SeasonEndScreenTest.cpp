// The season-end sequence: the order of its pages with and without a parish
// growth, which page fades in, a resumed sequence, Next presses during a
// slide and during the frames that end it, the last Next (ambience, fade-out,
// weather), the tiling of the coming season's background, the season's look
// by kind, the parish-growth page's banners, and the season transition's
// events that the waiting routine must see played.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/LoopInterrupts.h"
#include "core/Presentation.h"
#include "core/SeasonStats.h"
#include "engine/Tween.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/CanvasParticles.h"
#include "ui/NextSeasonScreen.h"
#include "ui/ParticleSystem.h"
#include "ui/ParishGrowthScreen.h"
#include "ui/ScreenSpawn.h"
#include "ui/SeasonEndScreen.h"
#include "ui/Sounds.h"
#include "ui/StatsScreen.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::GameTime;
using Vaskor::NextSeasonScreen;
using Vaskor::ParishGrowthScreen;
using Vaskor::SeasonEndScreen;
using Vaskor::SeasonSubPage;
using Vaskor::StatsScreen;
using Season = GameTime::Season;

// Popups stay open until the test closes them.
class HeldPopups : public Vaskor::Presentation {
public:
    // Records the key and returns a callable that reads the open flag through this object. Setting
    // open to false therefore closes every popup handed out so far, and the object has to outlive
    // those callables.
    IsOpen ShowInfoPopup(const std::string& key) override {
        shown.push_back(key);
        return [this] { return open; };
    }
    std::vector<std::string> shown;
    bool open = true;
};

class SeasonEndScreenTest : public TestSupport::SceneFixture {
protected:
    SeasonEndScreenTest() {
        Vaskor::UIComponents::Register();
        // Templates parsed earlier in the process are dropped, so the loads below start afresh
        // with the component types just registered.
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->EndSeasonTemplate.Load();
        game.uiTemplates->CanvasParticlesTemplate.Load();
        game.time = std::make_unique<GameTime>();
        game.time->Initialize(&game);
        game.time->currentTry = GameHistory::Entry{"Ivo"};
        game.seasonStats = std::make_unique<Vaskor::SeasonStats>();
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        auto popups = std::make_unique<HeldPopups>();
        // The game takes ownership below; this raw pointer stays usable for as long as the game
        // keeps the presentation.
        held = popups.get();
        game.SetPresentation(std::move(popups));
        growth->header = "Decks/headers/Church";
        growth->unlockMessage = "A nave, a bell and twice the gossip.";
    }
    // Tears the scene down while the game and the tweens still exist, as members are destroyed
    // only after this body. Children are destroyed from the last to the first, so the remaining
    // indices hold even if the count shrinks. The weather layer is handled separately through the
    // game's handle, then the routines stop and one frame lets the destruction finish.
    ~SeasonEndScreenTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        if (Vaskor::CanvasParticles* layer = game.canvasParticles.Get()) layer->GetObject().Destroy();
        game.StopAll();
        Frame();
        Engine::Template::ClearCache();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Converts to frames at 60 per second. Adding 0.5 rounds to the nearest frame: 1.3 s gives 78
    // even if the float product falls just short of it.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Opens a sequence the way the tests need it. The upgrade is set before Initialize because the
    // first page is already chosen when that call returns. EXPECT with an early return stands in
    // for ASSERT, which cannot be used in a function that returns a value.
    SeasonEndScreen* Open(bool doInitialAnim, std::shared_ptr<Vaskor::GameDeckDefinition> upgrade = nullptr) {
        SeasonEndScreen* screen = SeasonEndScreen::Spawn(game);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->upgrade = std::move(upgrade);
        screen->Initialize(game, doInitialAnim);
        return screen;
    }
    // The page on screen and its name ("" without one).
    static SeasonSubPage* Shown(const SeasonEndScreen& screen) {
        // exitingObject holds the page at rest and keeps holding it while the next one slides in;
        // the incoming page is in enteringObject until the change is complete. During a slide this
        // therefore still gives the old page.
        Engine::SceneObject* page = screen.exitingObject.Get();
        return page ? page->GetComponent<SeasonSubPage>() : nullptr;
    }
    static std::string ShownName(const SeasonEndScreen& screen) {
        const SeasonSubPage* page = Shown(screen);
        return page ? page->GetObject().GetName() : "";
    }
    static float Alpha(const SeasonSubPage& page) { return page.self.Get()->alpha; }
    // The Next button of the page on screen, as the player taps it.
    static void PressNext(const SeasonEndScreen& screen) { Shown(screen)->nextButton.Get()->onClick.Invoke(); }
    // The season the clock goes to next is of this kind.
    void NextSeasonIs(Season kind) { game.time->season = static_cast<int>(kind) == 0 ? 4 : static_cast<int>(kind); }
    Vaskor::Sounds& SoundPlayer() {
        Vaskor::Sounds* sounds = Vaskor::Sounds::Spawn(canvas);
        sounds->SetGame(&game);
        return *sounds;
    }
    Vaskor::CanvasParticles& WeatherLayer() {
        // The game refers to the layer through a handle, and the sequence finds it there. Tests
        // that watch the weather call this before they open the sequence.
        game.canvasParticles = Vaskor::CanvasParticles::Spawn(*game.uiTemplates);
        return *game.canvasParticles.Get();
    }
    // Queues a popup for the point at which the sequence plays the season transition. Its id is
    // the key that turns up in held->shown, which tells a test whether that point has been
    // reached.
    void ScheduleTransitionPopup() {
        Vaskor::GameEventInterrupt popup;
        popup.type = ScriptNodes::GameEventNode::Type::Popup;
        popup.id = "season_news";
        game.loop->interrupts.Schedule(popup, Vaskor::LoopInterrupts::Point::SeasonTransition);
    }

    TestSupport::LogCapture logs;
    // Drives the fades and slides. It is declared before the game and so destroyed after it.
    Engine::Tweens tweens{app};
    Vaskor::Game game;
    HeldPopups* held = nullptr;
    std::shared_ptr<Vaskor::GameDeckDefinition> growth = std::make_shared<Vaskor::GameDeckDefinition>("Church");
};

TEST_F(SeasonEndScreenTest, PagesComeInOrderAndTheLastNextFadesTheSequenceOut) {
    struct Case {
        bool withGrowth;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {false, {"StatsPage", "NextSeasonPage"}},
        {true, {"ParishGrowthPage", "StatsPage", "NextSeasonPage"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.withGrowth ? "with growth" : "without growth");
        SeasonEndScreen* screen = Open(true, test.withGrowth ? growth : nullptr);
        ASSERT_NE(screen, nullptr);
        // The handle turns empty once the sequence is destroyed, so it can be asked at a time when
        // the screen pointer would dangle.
        const Engine::SceneHandle sequence = screen->GetObject().GetHandle();
        std::vector<std::string> seen{ShownName(*screen)};
        // The first page is on screen already, so one press fewer than there are pages brings up
        // all of them: two presses for the three pages with a growth. The first wait lets the
        // fade-in or the previous slide finish, the second the slide that the press started.
        for (std::size_t page = 1; page < test.pages.size(); ++page) {
            Seconds(1.3f);
            PressNext(*screen);
            Seconds(1.3f);
            seen.push_back(ShownName(*screen));
        }
        EXPECT_EQ(seen, test.pages);
        // The pages left behind are gone, the one on screen sits at rest.
        EXPECT_EQ(screen->exitingObject->GetTransform().GetAnchoredPosition(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(screen->parallaxExitParent->GetObject().GetChildCount(), 1u);

        // With no page left to show, this press starts the fade-out. It is still under way after
        // 1.0 s and the sequence is gone by 1.3 s.
        PressNext(*screen);
        Seconds(1.0f);
        ASSERT_TRUE(sequence);
        EXPECT_GT(screen->self->alpha, 0.0f);
        EXPECT_LT(screen->self->alpha, 1.0f);
        Seconds(0.3f);
        EXPECT_FALSE(sequence);
    }
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(SeasonEndScreenTest, OnlyTheFirstPageFadesInAndTheTransitionWaitsForIt) {
    ScheduleTransitionPopup();
    SeasonEndScreen* screen = Open(true);
    ASSERT_NE(screen, nullptr);
    SeasonSubPage* stats = Shown(*screen);
    // No frame has run yet, so the page must start out transparent and not flash up first.
    EXPECT_EQ(Alpha(*stats), 0.0f);
    Seconds(0.6f);
    EXPECT_GT(Alpha(*stats), 0.0f);
    EXPECT_LT(Alpha(*stats), 1.0f);
    // Halfway through the fade neither the popup nor the page's own animation has started; both
    // wait until the page is fully visible.
    EXPECT_TRUE(held->shown.empty());
    EXPECT_EQ(stats->animator->GetCurrentStateName(), "");
    // Together with the 0.6 s above this makes 1.3 s, enough for the fade to end.
    Seconds(0.7f);
    EXPECT_EQ(Alpha(*stats), 1.0f);
    EXPECT_EQ(held->shown, std::vector<std::string>{"season_news"});
    // The popup is still open at this point, so the page's animation does not wait for it to be
    // closed.
    EXPECT_EQ(stats->animator->GetCurrentStateName(), "Show");
    // The first sequence has to be gone before the second opens on the same canvas; the frame
    // completes its destruction.
    screen->GetObject().Destroy();
    Frame();

    // With a growth its page fades in; the statistics slide in at full opacity.
    screen = Open(true, growth);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ShownName(*screen), "ParishGrowthPage");
    EXPECT_EQ(Alpha(*Shown(*screen)), 0.0f);
    Seconds(1.3f);
    PressNext(*screen);
    // The statistics are still sliding, so they are read from enteringObject; Shown would give the
    // growth page.
    SeasonSubPage* sliding = screen->enteringObject->GetComponent<SeasonSubPage>();
    EXPECT_EQ(sliding->GetObject().GetName(), "StatsPage");
    EXPECT_EQ(Alpha(*sliding), 1.0f);
}

TEST_F(SeasonEndScreenTest, AResumedSequenceShowsAtOnceAndPlaysTheTransitionInTheFirstFrame) {
    ScheduleTransitionPopup();
    SeasonEndScreen* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    SeasonSubPage* stats = Shown(*screen);
    EXPECT_EQ(stats->GetObject().GetName(), "StatsPage");
    EXPECT_EQ(Alpha(*stats), 1.0f);
    EXPECT_EQ(screen->self->alpha, 1.0f);
    // No frame has run since Open, so without the fade-in the transition and the page's animation
    // must both start during the opening itself.
    EXPECT_EQ(held->shown, std::vector<std::string>{"season_news"});
    EXPECT_EQ(stats->animator->GetCurrentStateName(), "Show");
}

TEST_F(SeasonEndScreenTest, NextIsIgnoredDuringASlideAndTheFramesThatEndIt) {
    SeasonEndScreen* screen = Open(false, growth);
    ASSERT_NE(screen, nullptr);
    PressNext(*screen);
    ASSERT_TRUE(screen->enteringObject);
    // With a growth two pages follow the first. The accepted press takes the statistics from the
    // queue and leaves the season page, so a press wrongly accepted later would show as a count of
    // 0.
    EXPECT_EQ(screen->nextScreens.size(), 1u);
    Seconds(0.5f);
    PressNext(*screen);
    EXPECT_EQ(screen->nextScreens.size(), 1u);
    EXPECT_EQ(screen->enteringObject->GetName(), "StatsPage");

    // The slide has ended; the page change has not yet.
    while (tweens.IsTweening(screen)) Frame();
    ASSERT_TRUE(screen->enteringObject);
    // A press in this gap must neither take the next page nor start another slide, or two page
    // changes would overlap.
    PressNext(*screen);
    EXPECT_EQ(screen->nextScreens.size(), 1u);
    EXPECT_FALSE(tweens.IsTweening(screen));
    // A few frames complete the change: the statistics move from enteringObject to exitingObject,
    // and the queue is as it was.
    Frames(3);
    EXPECT_EQ(ShownName(*screen), "StatsPage");
    EXPECT_FALSE(screen->enteringObject);
    EXPECT_EQ(screen->nextScreens.size(), 1u);

    // Once it has, Next moves on again.
    PressNext(*screen);
    // The press is accepted at once and takes the last page from the queue.
    EXPECT_EQ(screen->nextScreens.size(), 0u);
}

TEST_F(SeasonEndScreenTest, TheLastNextStopsTheAmbienceAtOnceAndTheWeatherWithThePage) {
    Vaskor::Sounds& sounds = SoundPlayer();
    // The layer must be in place before Open, because the effect starts on it while the sequence
    // is opening.
    Vaskor::CanvasParticles& weather = WeatherLayer();
    NextSeasonIs(Season::Winter);
    SeasonEndScreen* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    const Engine::SceneHandle sequence = screen->GetObject().GetHandle();
    // The effect is already active while the statistics are shown, one page before the season page
    // that displays it.
    ASSERT_NE(weather.GetActiveEffect(), nullptr);
    PressNext(*screen);
    Seconds(1.3f);
    ASSERT_EQ(ShownName(*screen), "NextSeasonPage");
    EXPECT_EQ(sounds.environment->clip, sounds.seasonWinter);
    EXPECT_TRUE(sounds.environment->IsPlaying());

    // No frame runs between the press and the checks, so the sound must stop in the press itself
    // and not with the fade that follows.
    PressNext(*screen);
    EXPECT_FALSE(sounds.environment->IsPlaying());
    EXPECT_EQ(sounds.environment->clip, "");
    Seconds(1.0f);
    ASSERT_TRUE(sequence);
    // During the fade the page is still visible, so its weather has to go on; it ends only when
    // the sequence is destroyed.
    EXPECT_NE(weather.GetActiveEffect(), nullptr);
    Seconds(0.3f);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(weather.GetActiveEffect(), nullptr);
}

// Populate fills the width of 768 with the tile and mirrored copies of it. A tile of 768 needs no
// copy. One of 307.2 fits 2.5 times, so two copies make three tiles, 921.6 wide. One of 200 fits
// 3.84 times, so three copies make 800. A width of 0 cannot fill anything and gives a warning with
// no copies.
TEST_F(SeasonEndScreenTest, TheBackgroundTileIsRepeatedAcrossThePageEveryOtherCopyMirrored) {
    struct Case {
        float tileWidth;
        std::vector<float> copyScales;  // horizontal scale of each copy, in order
        bool warns;
    };
    const Case cases[] = {
        {768, {}, false},
        {768 / 2.5f, {-1, 1}, false},
        {200, {-1, 1, -1}, false},
        {0, {}, true},
    };
    // Populate takes a sequence, but no running one is needed here, so a bare component on its own
    // object serves.
    SeasonEndScreen& sequence = canvas.CreateChild("Sequence").AddComponent<SeasonEndScreen>();
    Vaskor::UITemplate pageTemplate("UI/SeasonEnd/NextSeasonPage");
    pageTemplate.Load();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tileWidth);
        // The capture collects messages for the whole test, so each case compares with the count
        // at its start.
        const std::size_t warningsBefore = logs.Warnings();
        auto* page = Vaskor::ScreenSpawn::Spawn<NextSeasonScreen>(pageTemplate, &canvas);
        ASSERT_NE(page, nullptr);
        // The copy counts in the table hold only for this page width.
        ASSERT_EQ(page->GetTransform().GetSize().x, 768);
        Engine::RectTransform& tile = page->background->GetTransform();
        // The width has to be set before Populate, which works out the number of copies from it.
        tile.SetSizeDelta({test.tileWidth, 1366});
        page->Populate(sequence, game);
        // The copies become siblings of the tile. The original stays first and the copies follow
        // from left to right in the list, starting with a mirrored one so that neighbouring edges
        // match.
        const Engine::SceneObject* row = tile.GetObject().GetParent();
        ASSERT_EQ(row->GetChildCount(), test.copyScales.size() + 1);
        EXPECT_EQ(row->GetChild(0), &tile.GetObject());
        for (std::size_t copy = 0; copy < test.copyScales.size(); ++copy) {
            const Engine::SceneObject* clone = row->GetChild(copy + 1);
            EXPECT_EQ(clone->GetTransform().GetLocalScale(), (Engine::Vector2{test.copyScales[copy], 1}));
            EXPECT_EQ(clone->GetTransform().GetSizeDelta().x, test.tileWidth);
        }
        EXPECT_EQ(logs.Warnings() > warningsBefore, test.warns);
        // Each case spawns a page of its own, so this one is removed before the next width is
        // tried.
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(SeasonEndScreenTest, EachSeasonKindHasItsLookSoundAndWeather) {
    Vaskor::Sounds& sounds = SoundPlayer();
    Vaskor::CanvasParticles& weather = WeatherLayer();
    struct Case {
        Season kind;
        const char* label;
        const char* texture;
        Vaskor::GameEnvironment ambience;
        const char* effect;  // the active effect's name, "" for none
    };
    const Case cases[] = {
        {Season::Spring, "Spring", "UI/Sprites/SeasonEnd/Spring", Vaskor::GameEnvironment::SeasonSpring, ""},
        {Season::Summer, "Summer", "UI/Sprites/SeasonEnd/Summer", Vaskor::GameEnvironment::SeasonSummer, ""},
        {Season::Autumn, "Fall", "UI/Sprites/SeasonEnd/Fall", Vaskor::GameEnvironment::SeasonAutumn, "Rain"},
        {Season::Winter, "Winter", "UI/Sprites/SeasonEnd/Winter", Vaskor::GameEnvironment::SeasonWinter, "Snow"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // The kind has to be set before Open, since the look of the season page follows from the
        // clock.
        NextSeasonIs(test.kind);
        SeasonEndScreen* screen = Open(false);
        ASSERT_NE(screen, nullptr);
        PressNext(*screen);
        Seconds(1.3f);
        auto* page = dynamic_cast<NextSeasonScreen*>(Shown(*screen));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->label->text, test.label);
        EXPECT_EQ(page->background->texture, test.texture);
        EXPECT_EQ(page->envSound, test.ambience);
        EXPECT_TRUE(sounds.environment->IsPlaying());
        const Vaskor::ParticleSystem* effect = weather.GetActiveEffect();
        EXPECT_EQ(effect ? effect->GetObject().GetName() : std::string(), test.effect);
        // An empty effect name stands for a season without weather, and the page's weather image
        // must then be switched off.
        EXPECT_EQ(page->weatherParticles->GetObject().IsActiveSelf(), *test.effect != '\0');
        if (effect) {
            // The page does not own the particles; its image shows the texture that the shared
            // layer renders into.
            EXPECT_EQ(page->weatherParticles->renderTarget, weather.GetTextureName());
        }
        screen->GetObject().Destroy();
        Frame();
        // Destroying the sequence midway, without a last Next, must also end its effect; otherwise
        // a rainy case would leak into the next one.
        EXPECT_EQ(weather.GetActiveEffect(), nullptr);
    }

    // The kind Any keeps the page as it was, silent and dry.
    NextSeasonIs(Season::Spring);
    SeasonEndScreen* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    PressNext(*screen);
    Seconds(1.3f);
    auto* page = dynamic_cast<NextSeasonScreen*>(Shown(*screen));
    ASSERT_NE(page, nullptr);
    // The page was showing spring, with its ambience set. The call leaves the label alone but puts
    // the ambience back to None and keeps the weather image off, besides logging the message.
    page->ShowSeason(Season::Any);
    EXPECT_TRUE(logs.Contains("[NextSeasonScreen] Cannot handle |Any| season type."));
    EXPECT_EQ(page->label->text, "Spring");
    EXPECT_EQ(page->envSound, Vaskor::GameEnvironment::None);
    EXPECT_FALSE(page->weatherParticles->GetObject().IsActiveSelf());
}

TEST_F(SeasonEndScreenTest, TheStatisticsShowTheSeasonAndItsCounters) {
    // The clock and the counters are filled before Open, because the page takes its texts from
    // them while opening and no frame runs before they are read. The five counters all differ, so
    // a label bound to the wrong one would be noticed.
    game.time->currentTry->startSeason = 5;
    game.time->season = 2;
    game.seasonStats->peopleConfessed = 14;
    game.seasonStats->peopleForgiven = 9;
    game.seasonStats->peoplePunished = 5;
    game.seasonStats->storiesPlayed = 3;
    game.seasonStats->specialEventsPlayed = 1;
    SeasonEndScreen* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    auto* stats = dynamic_cast<StatsScreen*>(Shown(*screen));
    ASSERT_NE(stats, nullptr);
    // The number takes in where the try began: with a start season of 5 and the clock at 2 the
    // title says 8, one more than their sum.
    EXPECT_EQ(stats->title->text, "- End of Season 8 -");
    const std::vector<std::string> numbers{stats->totalNumber->text, stats->forgivenNumber->text,
                                           stats->punishedNumber->text, stats->storiesNumber->text,
                                           stats->eventsNumber->text};
    EXPECT_EQ(numbers, (std::vector<std::string>{"14", "9", "5", "3", "1"}));
}

TEST_F(SeasonEndScreenTest, TheGrowthPageDissolvesTheOldParishThenShowsTheNew) {
    SeasonEndScreen& sequence = canvas.CreateChild("Sequence").AddComponent<SeasonEndScreen>();
    Vaskor::UITemplate pageTemplate("UI/SeasonEnd/ParishGrowthPage");
    pageTemplate.Load();
    auto hamlet = std::make_shared<Vaskor::GameDeckDefinition>("Hamlet");
    hamlet->header = "Decks/headers/Hamlet";
    // This deck keeps an empty header, so there is no banner to show for it and a warning is
    // expected.
    auto bare = std::make_shared<Vaskor::GameDeckDefinition>("Bare");
    struct Case {
        const char* name;
        // A null previous deck means there is no old parish. Its banner stays hidden, and that is
        // a normal case without a warning.
        std::shared_ptr<Vaskor::GameDeckDefinition> previous, next;
        bool oldShown, newShown, warns;
    };
    const Case cases[] = {
        {"after the hamlet", hamlet, growth, true, true, false},
        {"with the first mission", nullptr, growth, false, true, false},
        {"a deck without a banner", hamlet, bare, true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::size_t warningsBefore = logs.Warnings();
        auto* page = Vaskor::ScreenSpawn::Spawn<ParishGrowthScreen>(pageTemplate, &canvas);
        ASSERT_NE(page, nullptr);
        page->Populate(sequence, test.previous, test.next, false);
        EXPECT_EQ(page->oldParish->GetObject().IsActiveSelf(), test.oldShown);
        EXPECT_EQ(page->newParish->GetObject().IsActiveSelf(), test.newShown);
        if (test.oldShown) {
            EXPECT_EQ(page->oldParish->sprite, test.previous->header);
        }
        if (test.newShown) {
            EXPECT_EQ(page->newParish->sprite, test.next->header);
        }
        EXPECT_EQ(page->upgradeText->text, test.next->unlockMessage);
        EXPECT_EQ(page->unlockedDeck, test.next);
        EXPECT_EQ(logs.Warnings() > warningsBefore, test.warns);

        // Populate only fills the page; the dissolve and the animation after it begin with this
        // call.
        page->OnPageEntered();
        Seconds(0.5f);
        // Even without an old parish the new one does not appear straight away: after half a
        // second the animation has still not begun.
        EXPECT_EQ(page->animator->GetCurrentStateName(), "");
        EXPECT_EQ(page->oldParishEffect->IsPlaying(), test.oldShown);
        // With an old banner the wait covers the whole dissolve and a margin of 0.6 s. Without one
        // 0.4 s is enough, so "Show" has to start within 0.9 s of entering.
        Seconds(test.oldShown ? page->oldParishEffect->duration + 0.6f : 0.4f);
        // The factor runs down to 0 as the banner dissolves. It stays at 1 where the effect was
        // never played.
        EXPECT_EQ(page->oldParishEffect->GetFactor(), test.oldShown ? 0.0f : 1.0f);
        EXPECT_EQ(page->animator->GetCurrentStateName(), "Show");
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(SeasonEndScreenTest, TheWaitingRoutineEndsOnlyOnceTheTransitionsEventsHavePlayed) {
    ScheduleTransitionPopup();
    bool ended = false;
    // The lambda must outlive the routine, since a coroutine reaches its captures through the
    // lambda object. For that reason it is a named local and not a temporary.
    auto wait = [&]() -> Engine::Routine {
        co_await SeasonEndScreen::DoRoutine(game, false);
        ended = true;
    };
    game.Start(wait());
    SeasonEndScreen* screen = nullptr;
    // The routine does not hand out its screen, so the test looks for it among the canvas's
    // children. It is there without a frame, because Start runs the routine up to its first wait.
    for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
        if (auto* found = canvas.GetChild(i)->GetComponent<SeasonEndScreen>()) screen = found;
    }
    ASSERT_NE(screen, nullptr);
    const Engine::SceneHandle sequence = screen->GetObject().GetHandle();
    EXPECT_EQ(held->shown, std::vector<std::string>{"season_news"});
    PressNext(*screen);
    Seconds(1.3f);
    PressNext(*screen);
    Seconds(1.5f);
    EXPECT_FALSE(sequence);
    // The pages are finished and the sequence is destroyed, but the popup of the transition is
    // still open, so the caller must be kept waiting.
    EXPECT_FALSE(ended);
    // Closing the popup is all that was missing; two frames give the waiting routines time to
    // notice.
    held->open = false;
    Frames(2);
    EXPECT_TRUE(ended);
}

TEST_F(SeasonEndScreenTest, ASequenceWithoutPagesGoesAwayAtOnce) {
    // Replaces the loaded template with one whose single page reference leads to a template that
    // does not exist, so no page can be built.
    game.uiTemplates->EndSeasonTemplate.asset = Engine::Template::Parse(
        R"({"name": "Broken", "components": [{"type": "CanvasGroup"},
            {"type": "SeasonEndScreen", "SeasonStatsTemplate": "UI/SeasonEnd/Missing", "self": ""}]})",
        "UI/SeasonEnd/Broken.json");
    bool ended = false;
    auto wait = [&]() -> Engine::Routine {
        co_await SeasonEndScreen::DoRoutine(game, true);
        ended = true;
    };
    game.Start(wait());
    // Nobody presses Next here. The routine has to end by itself, or whatever awaits the season's
    // end would wait forever.
    Frames(2);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(logs.Contains("[SeasonEndScreen] Not one page of the season's end could be built"));
}

}  // namespace
