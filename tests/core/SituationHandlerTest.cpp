#include "core/ISituationHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/SituationID.h"
#include "engine/App.h"
#include "rules/Purse.h"
#include "rules/RandomPerson.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/PlayerCard.h"
#include "support/StandInConfessionary.h"

namespace {

using Event = Vaskor::IConfessionary::Event;
using Type = Vaskor::ISituation::Type;

// A situation that only counts how often it was played.
class CountingSituation : public Vaskor::ISituation {
public:
    explicit CountingSituation(Type type) : ISituation(type) {}
    // The handler's booking must carry this ID as its description; ServiceCoins compares the two
    // on every line it adds up.
    std::optional<std::string> GetID() const override { return "Hamlet:4"; }
    void Play() override { ++plays; }
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool) override {}
    Vaskor::SituationID AsSituationID() const override { return {}; }
    void FromSituationID(const Vaskor::SituationID&) override {}
    IPerson::AudioClip GetMumble() const override { return {}; }

    int plays = 0;
};

// Adds up the deltas of the confession lines in the last day's log and skips other categories.
// With no such line the result is 0, which is how the tests see that nothing was paid.
int ServiceCoins(const Vaskor::Purse& purse) {
    int coins = 0;
    for (const Vaskor::Transaction& line : purse.GetLastDayLog()) {
        if (line.category == "Confession Service") {
            EXPECT_EQ(line.description, "Hamlet:4");
            coins += line.delta;
        }
    }
    return coins;
}

struct CoinCase {
    Type type;
    int coins;
};

class ConfessionFee : public ::testing::TestWithParam<CoinCase> {};

TEST_P(ConfessionFee, OrdinaryConfessionsEarnOneCoinWhenThePersonHasEntered) {
    TestSupport::MetersGame parish;
    Vaskor::ISituationHandler handler;
    handler.Initialize(&parish.game);
    auto situation = std::make_shared<CountingSituation>(GetParam().type);
    handler.active = situation;

    // The situation is already active here, so zero plays shows that these events do not start it,
    // not that there was nothing to play.
    handler.OnConfessionaryAction(Event::PersonLeft);
    handler.OnConfessionaryAction(Event::Bogus);
    EXPECT_EQ(situation->plays, 0);
    EXPECT_EQ(ServiceCoins(*parish.game.purse), 0);

    handler.OnConfessionaryAction(Event::PersonEntered);
    EXPECT_EQ(situation->plays, 1);
    EXPECT_EQ(ServiceCoins(*parish.game.purse), GetParam().coins);
}

// The fee is separate from playing: a Scripted or Story situation is still played once but books 0
// coins, while the other four types book 1.
INSTANTIATE_TEST_SUITE_P(EveryType, ConfessionFee,
                         ::testing::Values(CoinCase{Type::Random, 1}, CoinCase{Type::Scripted, 0},
                                           CoinCase{Type::Story, 0}, CoinCase{Type::Challenge, 1},
                                           CoinCase{Type::Character, 1}, CoinCase{Type::Deed, 1}));

// No active situation is set, so the handler has to cope with an entry that has nothing to play
// and book no fee for it.
TEST(SituationHandler, PersonEnteredWithoutASituationDoesNothing) {
    TestSupport::MetersGame parish;
    Vaskor::ISituationHandler handler;
    handler.Initialize(&parish.game);
    handler.OnConfessionaryAction(Event::PersonEntered);
    EXPECT_EQ(ServiceCoins(*parish.game.purse), 0);
}

TEST(SituationHandler, BindingReplacesTheListenerAndAGoneHandlerStaysSilent) {
    TestSupport::MetersGame parish;
    Engine::App app;
    TestSupport::PlayerCard card(1);
    TestSupport::StandInConfessionary confessionary(card);
    parish.game.confessionary = &confessionary;
    auto first = std::make_shared<CountingSituation>(Type::Random);
    auto second = std::make_shared<CountingSituation>(Type::Random);

    Vaskor::ISituationHandler older;
    older.Initialize(&parish.game);
    older.active = first;
    older.Bind();
    {
        // The inner scope destroys this handler while the older one lives on, so the second half
        // can tell a gone listener from a replaced one.
        Vaskor::ISituationHandler newer;
        newer.Initialize(&parish.game);
        newer.active = second;
        newer.Bind();
        EXPECT_EQ(parish.game.situationHandler, &newer);
        confessionary.BringIn(std::make_shared<RandomPerson>());
        app.RunFrames(90);
        EXPECT_EQ(first->plays, 0);
        EXPECT_EQ(second->plays, 1);
    }
    // The game still points at the handler that has just been destroyed, so the pointer is cleared
    // before more frames run.
    parish.game.situationHandler = nullptr;
    confessionary.RemovePerson();
    confessionary.BringIn(std::make_shared<RandomPerson>());
    // The same 90 frames were enough for the first visitor to be played, so unchanged counts now
    // mean that nobody was listening.
    app.RunFrames(90);
    EXPECT_EQ(first->plays, 0);
    EXPECT_EQ(second->plays, 1);
    EXPECT_EQ(ServiceCoins(*parish.game.purse), 1);
}

}  // namespace
