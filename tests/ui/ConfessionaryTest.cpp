// The confessionary's events through real frames of the shipped templates:
// first person, a change, sending away at every stage of a change, the
// waiting variants and their listeners, and the warnings.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ISituation.h"
#include "core/ISituationHandler.h"
#include "core/SituationID.h"
#include "engine/RoutineHost.h"
#include "support/LogCapture.h"
#include "ui/ConfessionaryScene.h"
#include "ui/SinCategoryHelp.h"
#include "ui/SkinManager.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace {

using Event = Vaskor::IConfessionary::Event;

class ConfessionaryTest : public TestSupport::ConfessionaryScene {};

// A situation whose only part here is its voice line, which may fail.
class MumblingSituation : public Vaskor::ISituation {
public:
    explicit MumblingSituation(std::optional<std::string> clip) : ISituation(Type::Random), clip_(std::move(clip)) {}
    std::optional<std::string> GetID() const override { return std::nullopt; }
    void Play() override {}
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool /*right*/) override {}
    Vaskor::SituationID AsSituationID() const override { return {}; }
    void FromSituationID(const Vaskor::SituationID& /*sRef*/) override {}
    IPerson::AudioClip GetMumble() const override {
        if (!clip_) throw std::runtime_error("no voice set");
        return *clip_;
    }

private:
    std::optional<std::string> clip_;
};

TEST_F(ConfessionaryTest, EnteredPersonMumblesTheActiveSituationsLineAndAFailureIsSkipped) {
    Vaskor::Sounds* sounds = Vaskor::Sounds::Spawn(canvas);
    ASSERT_NE(sounds, nullptr);
    sounds->SetGame(game.get());
    Vaskor::ISituationHandler handler;
    game->situationHandler = &handler;

    handler.active = std::make_shared<MumblingSituation>("Sounds/Voices/Test/anger");
    confessionary->BringIn(Person());
    Run(kEnterSeconds + 0.1f);
    EXPECT_EQ(sounds->mumbles->clip, "Sounds/Voices/Test/anger");
    EXPECT_EQ(events, std::vector<Event>{Event::PersonEntered});

    handler.active = std::make_shared<MumblingSituation>(std::nullopt);
    TestSupport::LogCapture logs;
    confessionary->BringIn(Person());
    Run(3);
    EXPECT_TRUE(logs.Contains("[Confessionary] Failed to play sound: no voice set\n"));
    EXPECT_EQ(events, (std::vector<Event>{Event::PersonEntered, Event::PersonLeft, Event::PersonEntered}));
    game->situationHandler = nullptr;
}

TEST_F(ConfessionaryTest, FirstPersonRaisesEnteredWhenTheEntranceEnds) {
    const auto baker = Person("Portraits/Sprites/Baker_Male1");
    confessionary->BringIn(baker);
    EXPECT_EQ(confessionary->current(), baker);
    Run(kEnterSeconds - 0.1f);
    EXPECT_TRUE(events.empty());
    Run(0.2f);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonEntered});
    EXPECT_EQ(view()->prevPerson->icon->sprite, "Portraits/Sprites/Baker_Male1");
    Run(2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ConfessionaryTest, PersonWithoutPortraitShowsTheHoodedVillager) {
    confessionary->BringIn(Person(""));
    EXPECT_EQ(view()->prevPerson->icon->sprite, "MiscImages/RandomPerson");
}

TEST_F(ConfessionaryTest, ChangeRaisesLeftThenEnteredAndKeepsOneSilhouette) {
    FirstPersonIn();
    const auto smith = Person("Portraits/Sprites/Goldsmith_Male1");
    confessionary->BringIn(smith);
    Run(kLeaveSeconds - 0.1f);
    EXPECT_TRUE(events.empty());
    Run(0.2f);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});
    // The newcomer started 1 s after the exit and is in 1.2 s later.
    Run(1.0f + kEnterSeconds - kLeaveSeconds);
    EXPECT_EQ(events, (std::vector<Event>{Event::PersonLeft, Event::PersonEntered}));
    EXPECT_EQ(confessionary->current(), smith);
    Run(0.1f);
    ASSERT_EQ(Silhouettes().size(), 1u);
    EXPECT_EQ(Silhouettes()[0], view()->prevPerson.Get());
    EXPECT_EQ(view()->prevPerson->icon->sprite, "Portraits/Sprites/Goldsmith_Male1");
    EXPECT_EQ(view()->nextPerson.Get(), nullptr);
}

TEST_F(ConfessionaryTest, NobodyStartsToLeaveWhileCoinsFly) {
    FirstPersonIn();
    Vaskor::AnimatedCoin::activeCoins = 2;
    confessionary->BringIn(Person());
    Run(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(view()->prevPerson->IsLeaving());
    Vaskor::AnimatedCoin::activeCoins = 0;
    Run(0.1f);
    EXPECT_TRUE(view()->prevPerson->IsLeaving());
    Run(3);
    EXPECT_EQ(events, (std::vector<Event>{Event::PersonLeft, Event::PersonEntered}));
}

// Sending away at each stage of a change ends with exactly one PersonLeft
// for the removal, and the person who was on the way in never enters.
struct RemovalCase {
    const char* name;
    int coinsInFlight;  // hold the change before the exit
    float afterChange;  // seconds between the change and the removal
    std::vector<Event> expected;
};

class RemovalDuringChangeTest : public ConfessionaryTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalDuringChangeTest, EndsWithOneLeftAndNoEntrance) {
    FirstPersonIn();
    Vaskor::AnimatedCoin::activeCoins = GetParam().coinsInFlight;
    confessionary->BringIn(Person());
    Run(GetParam().afterChange);
    confessionary->RemovePerson();
    EXPECT_EQ(confessionary->current(), nullptr);
    Run(4);
    EXPECT_EQ(events, GetParam().expected);
    EXPECT_EQ(ShownSilhouettes(), 0u);
    ASSERT_EQ(Silhouettes().size(), 1u);  // only the parked one, ready for the next person
    EXPECT_EQ(Silhouettes()[0], view()->prevPerson.Get());
}

INSTANTIATE_TEST_SUITE_P(
    Stages, RemovalDuringChangeTest,
    testing::Values(
        // The change still waits for the coins: the previous person is sent off.
        RemovalCase{"BeforeTheExit", 1, 0.5f, {Event::PersonLeft}},
        // The previous person walks out, the next one is not there yet.
        RemovalCase{"InTheGap", 0, 0.5f, {Event::PersonLeft}},
        // Both are walking: the leaving one is let go, the entering one is
        // sent back.
        RemovalCase{"WhileBothWalk", 0, 1.2f, {Event::PersonLeft}},
        // The previous one has gone (its PersonLeft), the next is halfway in.
        RemovalCase{"AfterTheExit", 0, 1.6f, {Event::PersonLeft, Event::PersonLeft}}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

TEST_F(ConfessionaryTest, SendingOffHalfwayInRaisesOneLeftAndNoEntered) {
    confessionary->BringIn(Person());
    Run(kEnterSeconds / 2);
    confessionary->RemovePerson();
    Run(kSendOffSeconds / 2 - 0.1f);
    EXPECT_TRUE(events.empty());  // back out from where it stood: half the sending-off
    Run(0.2f);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});
    Run(3);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ConfessionaryTest, BringInAsyncEndsWhenInAndRestoresTheListener) {
    Engine::RoutineHost host;
    const Engine::RoutineHandle entering = host.Start(confessionary->BringInAsync(Person()));
    Run(kEnterSeconds + 0.1f);
    EXPECT_TRUE(entering.IsDone());
    EXPECT_TRUE(events.empty());  // the kept listener did not see its PersonEntered
    confessionary->RemovePerson();
    Run(2);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});  // and is back in place
}

TEST_F(ConfessionaryTest, RemovePersonAsyncWaitsForCoinsThenEnds) {
    FirstPersonIn();
    Vaskor::AnimatedCoin::activeCoins = 1;
    Engine::RoutineHost host;
    const Engine::RoutineHandle removing = host.Start(confessionary->RemovePersonAsync());
    Run(2);
    EXPECT_NE(confessionary->current(), nullptr);
    Vaskor::AnimatedCoin::activeCoins = 0;
    Run(kSendOffSeconds + 0.2f);
    EXPECT_EQ(confessionary->current(), nullptr);
    EXPECT_TRUE(removing.IsDone());
    EXPECT_TRUE(events.empty());
}

TEST_F(ConfessionaryTest, RemovePersonAsyncEndsWhenSentAwayInTheGap) {
    FirstPersonIn();
    confessionary->BringIn(Person());
    Run(0.5f);
    Engine::RoutineHost host;
    const Engine::RoutineHandle removing = host.Start(confessionary->RemovePersonAsync());
    Run(2);
    EXPECT_TRUE(removing.IsDone());
}

TEST_F(ConfessionaryTest, WithoutListenerEventsOnlyWarn) {
    confessionary->RegisterCallback(nullptr);
    TestSupport::LogCapture logs;
    confessionary->BringIn(Person());
    Run(kEnterSeconds + 0.1f);
    confessionary->RemovePerson();
    Run(2);
    EXPECT_EQ(logs.Warnings(), 2u);
    EXPECT_TRUE(logs.Contains("[Confessionary] No listener set for confesisonary event."));
}

TEST_F(ConfessionaryTest, MisuseOnlyWarns) {
    TestSupport::LogCapture logs;
    confessionary->RemovePerson();
    EXPECT_TRUE(logs.Contains("[Confessionary] No person to remove."));
    confessionary->OnPersonEntered();
    EXPECT_TRUE(logs.Contains("[Confessionary] There's no person set, although a person entered."));
    EXPECT_TRUE(events.empty());
}

TEST_F(ConfessionaryTest, ResetDuringAChangeRaisesNothingAndLeavesOneHiddenSilhouette) {
    FirstPersonIn();
    confessionary->BringIn(Person());
    Run(1.2f);
    confessionary->Reset();
    EXPECT_EQ(confessionary->current(), nullptr);
    Run(4);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(Silhouettes().size(), 1u);
    EXPECT_FALSE(Silhouettes()[0]->GetObject().IsActiveSelf());
    // The next person comes in as the first one.
    confessionary->BringIn(Person());
    Run(kEnterSeconds + 0.1f);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonEntered});
}

// A listener may tear the scene down from inside the event: the silhouette
// that reported has settled itself first and touches nothing afterwards.
TEST_F(ConfessionaryTest, ListenerMayResetOrDestroyTheSceneOnLeft) {
    FirstPersonIn();
    confessionary->RegisterCallback([this](Event event) {
        events.push_back(event);
        if (event == Event::PersonLeft) confessionary->Reset();
    });
    confessionary->BringIn(Person());
    Run(kLeaveSeconds + 0.1f);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});
    Run(2);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});  // the newcomer went with the reset

    events.clear();
    FirstPersonIn();
    confessionary->RegisterCallback([this](Event event) {
        events.push_back(event);
        confessionary->GetObject().Destroy();
    });
    confessionary->RemovePerson();
    Run(2);
    EXPECT_EQ(events, std::vector<Event>{Event::PersonLeft});
}

// A tap on the gauges pauses the clock while the help it opens is up; the
// help finds the clock paused and leaves it, so the tap must resume it.
struct TapCase {
    const char* name;
    bool aceCardPlayed;
    bool pausedBefore;
    bool pausedWhileHelpOpen;
};

class GaugeTapTest : public ConfessionaryTest, public testing::WithParamInterface<TapCase> {};

TEST_P(GaugeTapTest, ResumesTheClockItPausedWhenTheHelpCloses) {
    if (GetParam().aceCardPlayed) game->tutorials->Complete(Vaskor::Tutorials::Step::FirstAceCard);
    game->time->SetPaused(GetParam().pausedBefore);
    confessionary->OnSinCategoriesTapped();
    auto& help = canvas.CreateChild("Help").AddComponent<Vaskor::SinCategoryHelp>();
    Run(0.5f);
    EXPECT_EQ(game->time->isPaused, GetParam().pausedWhileHelpOpen);
    help.OnContinue();
    Run(0.1f);
    EXPECT_EQ(game->time->isPaused, GetParam().pausedBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, GaugeTapTest,
                         testing::Values(TapCase{"Running", true, false, true}, TapCase{"PausedBefore", true, true, true},
                                         // before the first ace card the tap leaves the clock to the help
                                         TapCase{"BeforeTheAceCard", false, false, true}),
                         [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST_F(ConfessionaryTest, GaugeTapWithoutAHelpResumesAtOnce) {
    game->tutorials->Complete(Vaskor::Tutorials::Step::FirstAceCard);
    game->time->SetPaused(false);
    confessionary->OnSinCategoriesTapped();
    EXPECT_TRUE(game->time->isPaused);
    Run(0.1f);
    EXPECT_FALSE(game->time->isPaused);
}

TEST_F(ConfessionaryTest, SpawnTakesTheActiveSkinFromTheSkinService) {
    TestSupport::LogCapture logs;
    EXPECT_EQ(Vaskor::Confessionary::Spawn(*game), nullptr);  // no templates yet
    EXPECT_TRUE(logs.Contains("[Confessionary]"));

    game->uiTemplates = std::make_unique<Vaskor::UIResources>();
    game->uiTemplates->ConfessionaryTemplate = Vaskor::UITemplate("UI/Confessionary/Portrait/Confessionary");
    game->uiTemplates->ConfessionaryTemplate.Load();
    game->uiTemplates->ChurchSkinTemplate = Vaskor::UITemplate("UI/Confessionary/Portrait/ChurchSkin");
    game->uiTemplates->ChurchSkinTemplate.Load();
    game->skins = std::make_unique<Vaskor::SkinManager>();
    game->skins->Initialize(game.get());
    game->skins->activeSkin = Vaskor::SkinID::Church;
    logs.Clear();

    Vaskor::Confessionary* spawned = Vaskor::Confessionary::Spawn(*game);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(spawned->game, game.get());
    EXPECT_EQ(spawned->GetObject().GetParent(), &canvas);
    ASSERT_NE(spawned->skin(), nullptr);
    EXPECT_EQ(spawned->skin()->GetObject().GetName(), "ChurchSkin");
    EXPECT_EQ(spawned->skin()->GetObject().GetParent(), spawned->skinParent.Get());
    EXPECT_EQ(spawned->skin()->personViewport->confessionary.Get(), spawned);
    spawned->GetObject().Destroy();
    Frame();
    game->skins.reset();
}

TEST_F(ConfessionaryTest, BackKeyWithNobodyThereDoesNothing) {
    const std::size_t children = canvas.GetChildCount();
    confessionary->AndroidBackKey();
    Frame();
    EXPECT_EQ(canvas.GetChildCount(), children);
}

}  // namespace
