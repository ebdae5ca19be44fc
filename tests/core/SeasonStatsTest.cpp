/*
 * Checks the season's counters: which of them a resolved situation moves, how they follow the
 * game's onSituationDone event between Bind and Unbind, and how they are saved and loaded. A stub
 * situation carries a chosen result into them. The five counters are compared together as one
 * vector, so a counter that moves when it should not also fails the test.
 */
#include "core/SeasonStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/ISituation.h"
#include "core/SituationID.h"
#include "engine/Json.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::ISituation;
using Result = ISituation::Result;

// A situation that is nothing but its result.
class Resolved : public ISituation {
public:
    explicit Resolved(Result r) : ISituation(Type::Random) { result = r; }
    std::optional<std::string> GetID() const override { return std::nullopt; }
    void Play() override {}
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool) override {}
    Vaskor::SituationID AsSituationID() const override { return {}; }
    void FromSituationID(const Vaskor::SituationID&) override {}
    IPerson::AudioClip GetMumble() const override { return {}; }
};

// The order here is the order of the expected vectors below: confessed, forgiven, punished,
// stories, special events.
std::vector<int> Counters(const Vaskor::SeasonStats& stats) {
    return {stats.peopleConfessed, stats.peopleForgiven, stats.peoplePunished, stats.storiesPlayed,
            stats.specialEventsPlayed};
}

TEST(SeasonStats, CountsEachResolvedSituationByItsResult) {
    struct Case {
        Result result;
        std::vector<int> counters;
    };
    // Forgiven and Punished also count as a confession, so each moves two counters. Story and
    // SpecialEvent move one, and Pending moves none but is logged.
    const std::vector<Case> cases = {{Result::Forgiven, {1, 1, 0, 0, 0}},
                                     {Result::Punished, {1, 0, 1, 0, 0}},
                                     {Result::Story, {0, 0, 0, 1, 0}},
                                     {Result::SpecialEvent, {0, 0, 0, 0, 1}},
                                     {Result::Pending, {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // Stats and log are new for each case, so no count or message carries over from the one
        // before.
        Vaskor::SeasonStats stats;
        TestSupport::LogCapture log;
        stats.OnSituationResolved(Resolved(c.result));
        EXPECT_EQ(Counters(stats), c.counters) << static_cast<int>(c.result);
        EXPECT_EQ(log.Contains("[SeasonStats] Shouldn't receive Pending situations."), c.result == Result::Pending);
    }
}

TEST(SeasonStats, CountsWhatTheRootReportsWhileBound) {
    Vaskor::Game game;
    Vaskor::SeasonStats stats;
    Resolved forgiven(Result::Forgiven);
    stats.Bind(game);
    stats.Bind(game);  // binding again does not count twice
    game.onSituationDone.Invoke(&forgiven);
    EXPECT_EQ(stats.peopleForgiven, 1);

    stats.Unbind(game);
    game.onSituationDone.Invoke(&forgiven);
    EXPECT_EQ(stats.peopleForgiven, 1);

    stats.OnNewSeasonStart();
    EXPECT_EQ(Counters(stats), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(SeasonStatsSave, RoundTripsWithItsKeysInOrder) {
    Vaskor::SeasonStats stats;
    stats.peopleConfessed = 5;
    stats.peopleForgiven = 3;
    stats.peoplePunished = 2;
    stats.storiesPlayed = 1;
    stats.specialEventsPlayed = 4;
    // Comparing the text pins the order of the keys as well as their values.
    EXPECT_EQ(stats.ToJSON().ToText(),
              R"({"peopleConfessed":5,"peopleForgiven":3,"peoplePunished":2,"storiesPlayed":1,"specialEventsPlayed":4})");

    Vaskor::SeasonStats loaded;
    loaded.FromJSON(stats.ToJSON());
    EXPECT_EQ(Counters(loaded), Counters(stats));

    // An absent section changes nothing.
    loaded.FromJSON(Engine::Json());
    EXPECT_EQ(Counters(loaded), Counters(stats));
}

TEST(SeasonStatsSave, NegativeOrMissingCountersReadAsZero) {
    const auto parsed = Engine::Json::ParseText(R"({"peopleConfessed":-2,"peopleForgiven":"x","storiesPlayed":3})");
    ASSERT_TRUE(parsed);
    Vaskor::SeasonStats stats;
    // The 9 shows that a key missing from a present section resets its counter to 0, whereas an
    // absent section leaves the counters as they were.
    stats.peoplePunished = 9;
    TestSupport::LogCapture log;
    stats.FromJSON(*parsed.value);
    // Of the three saved values only the 3 survives: -2 is out of range and "x" is not a number.
    EXPECT_EQ(Counters(stats), (std::vector<int>{0, 0, 0, 3, 0}));
    EXPECT_TRUE(log.Contains("[SeasonStats] Invalid saved peopleConfessed: -2. Using 0."));
}

}  // namespace
