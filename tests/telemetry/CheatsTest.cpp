// The developer switches of a release build, and ending the season at once
// with each kind of confession under way.

#include "telemetry/Cheats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ISituation.h"
#include "core/ISituationHandler.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace {

using Vaskor::Cheats;
using Vaskor::GameTime;
using Type = Vaskor::ISituation::Type;

// A situation of a kind, doing nothing.
class StillSituation : public Vaskor::ISituation {
public:
    // The kind passed in is the one thing that sets two of these apart; the other answers are
    // empty, so a test result can depend on nothing but the kind.
    explicit StillSituation(Type kind) : ISituation(kind) {}
    std::optional<std::string> GetID() const override { return std::nullopt; }
    void Play() override {}
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool) override {}
    Vaskor::SituationID AsSituationID() const override { return {}; }
    void FromSituationID(const Vaskor::SituationID&) override {}
    IPerson::AudioClip GetMumble() const override { return {}; }
};

// A first season under way: the pool filled, two confessions heard, one
// drawn ahead, and the clock's events counted.
struct SeasonUnderWay : TestSupport::Parish {
    SeasonUnderWay() {
        NewGame();
        game.situations = std::make_unique<Vaskor::SituationDealer>();
        game.situations->Initialize(&game);
        Deal();
        Deal();
        // Makes sure something is queued before the season is ended, or the later check for an
        // empty queue could pass without EndSeason doing anything.
        game.situations->situationBuffer().queue.push_back(std::make_shared<StillSituation>(Type::Story));
        handler.Initialize(&game);
        game.situationHandler = &handler;
        // Subscribed last, so events the clock raises during the set-up above are not recorded and
        // SeasonEnds starts from 0.
        events = game.time->onGameEvent.Subscribe([this](GameTime::Event e) { raised.push_back(e); });
    }
    int SeasonEnds() const { return static_cast<int>(std::count(raised.begin(), raised.end(), GameTime::Event::OnSeasonWillEnd)); }

    Vaskor::ISituationHandler handler;
    std::vector<GameTime::Event> raised;
    // Declared after raised and therefore destroyed before it: the handle goes while the vector
    // its callback writes to still exists.
    Engine::Subscription events;
};

TEST(CheatsTest, AReleaseBuildHasEverySwitchOff) {
    if (Cheats::kDeveloperBuild) GTEST_SKIP() << "a developer build";
    for (const bool on : {Cheats::ignoreOutcomeDeltas, Cheats::iPhoneX, Cheats::allowSinReporting, Cheats::cheatMenu,
                          Cheats::costlySanityChecks, Cheats::disableTutorials, Cheats::disableTracking}) {
        EXPECT_FALSE(on);
    }
}

TEST(CheatsTest, InitializeKeepsTheGame) {
    Vaskor::Game game;
    Cheats::Initialize(game);
    EXPECT_EQ(Cheats::game, &game);
    // The pointer is static and would outlive the local game, so it is cleared before the game
    // goes out of scope.
    Cheats::game = nullptr;
}

TEST(CheatsTest, EndingTheSeasonRaisesItsEndAtOnceUnlessAVillagerIsConfessing) {
    const struct {
        // Empty means that no confession is under way. Random and Character are the villagers, for
        // whom the end must wait.
        std::optional<Type> playing;
        bool raisedAtOnce;
    } cases[] = {
        {std::nullopt, true}, {Type::Story, true},   {Type::Scripted, true}, {Type::Challenge, true},
        {Type::Random, false}, {Type::Character, false},
    };
    for (const auto& c : cases) {
        // The trace shows the kind as its enum number, or -1 when nothing is playing.
        SCOPED_TRACE(c.playing ? static_cast<int>(*c.playing) : -1);
        TestSupport::LogCapture logs;
        SeasonUnderWay parish;
        if (c.playing) parish.handler.active = std::make_shared<StillSituation>(*c.playing);
        // Has to be false here, otherwise the same question after EndSeason would prove nothing.
        ASSERT_FALSE(parish.game.IsAtSeasonEnd(false));

        Cheats::EndSeason(parish.game);

        EXPECT_TRUE(parish.game.situations->situationBuffer().queue.empty());
        EXPECT_TRUE(parish.game.decks->confessions->IsCompleted());
        // With a Story playing the end is raised once inside the call. With a Random villager the
        // count stays 0, although the queue and the deck are finished in both cases.
        EXPECT_EQ(parish.SeasonEnds(), c.raisedAtOnce ? 1 : 0);
        // What the day loop tests once the confession under way is resolved.
        EXPECT_TRUE(parish.game.IsAtSeasonEnd(false));
    }
}

TEST(CheatsTest, AVillagerConfessingLetsTheSeasonEndInAnyYearOfThePriesthood) {
    for (const int season : {0, 1, 2, 5}) {
        SCOPED_TRACE(season);
        TestSupport::LogCapture logs;
        SeasonUnderWay parish;
        // Set after the parish is built, so just the season number differs between the rounds and
        // the dealt cards stay as they were.
        parish.game.time->season = season;
        parish.handler.active = std::make_shared<StillSituation>(Type::Random);
        Cheats::EndSeason(parish.game);
        EXPECT_TRUE(parish.game.IsAtSeasonEnd(false));
    }
}

}  // namespace
