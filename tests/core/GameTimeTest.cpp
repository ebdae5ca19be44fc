#include "core/GameTime.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/LogCapture.h"

namespace {

using Vaskor::GameTime;
using Event = GameTime::Event;
using Season = GameTime::Season;

struct SeasonNameCase {
    const char* text;
    Season season;
    bool warns;
};

class SeasonNames : public ::testing::TestWithParam<SeasonNameCase> {};

TEST_P(SeasonNames, ParseExactly) {
    TestSupport::LogCapture log;
    EXPECT_EQ(GameTime::GetSeasonFromString(GetParam().text), GetParam().season);
    EXPECT_EQ(log.Contains(std::string("[SeasonSinConstraint] Invalid season constraint: ") + GetParam().text),
              GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Table, SeasonNames,
                         ::testing::Values(SeasonNameCase{"Spring", Season::Spring, false},
                                           SeasonNameCase{"Summer", Season::Summer, false},
                                           SeasonNameCase{"Fall", Season::Autumn, false},
                                           SeasonNameCase{"Winter", Season::Winter, false},
                                           SeasonNameCase{"Any", Season::Any, false},
                                           SeasonNameCase{"Autumn", Season::Any, true},
                                           SeasonNameCase{"fall", Season::Any, true},
                                           SeasonNameCase{"", Season::Any, true}));

TEST(GameTime, SeasonKindsFollowTheGlobalSeason) {
    GameTime time;
    GameHistory::Entry priest;
    priest.startSeason = 3;
    time.currentTry = priest;
    const std::vector<std::pair<int, Season>> cases = {{-3, Season::Spring}, {-2, Season::Spring},
                                                       {-1, Season::Summer}, {0, Season::Autumn},
                                                       {1, Season::Winter},  {2, Season::Spring}};
    for (const auto& [season, kind] : cases) {
        time.season = season;
        EXPECT_EQ(time.GetCurrentSeason(), 3 + season);
        EXPECT_EQ(time.GetSeasonType(), kind) << "global season " << 3 + season;
    }
}

TEST(GameTime, SeasonWithoutAPriestWarnsAndIsSpring) {
    TestSupport::LogCapture log;
    GameTime time;
    EXPECT_EQ(time.GetCurrentSeason(), -1);
    EXPECT_EQ(time.GetSeasonType(), Season::Spring);
    EXPECT_TRUE(log.Contains("[GameTime] Get current season while not playing is not implemented."));
}

TEST(GameTime, AdvanceDayRaisesBothEventsAroundTheNewDay) {
    GameTime time;
    time.isPaused = false;
    time.hours = 14;
    time.accum = 840;
    time.eventTriggered[static_cast<int>(Event::StartWork)] = true;
    std::vector<std::pair<Event, int>> seen;
    auto subscription = time.onGameEvent.Subscribe([&](Event e) { seen.emplace_back(e, time.day); });

    time.AdvanceDay();

    EXPECT_EQ(seen, (std::vector<std::pair<Event, int>>{{Event::OnDayWillEnd, 1}, {Event::OnDayEnded, 2}}));
    EXPECT_TRUE(time.isPaused);
    EXPECT_EQ(time.hours, 9);
    EXPECT_EQ(time.minutes, 0);
    EXPECT_FLOAT_EQ(time.accum, 540);
    EXPECT_FALSE(time.eventTriggered[static_cast<int>(Event::StartWork)]);
}

TEST(GameTime, PriesthoodEndFinishesTheEntry) {
    GameTime time;
    GameHistory::Entry priest;
    priest.name = "Benedict";
    priest.startSeason = 4;
    time.currentTry = priest;
    time.season = 2;
    time.isPaused = false;

    time.OnPriesthoodEnd("Poverty");

    EXPECT_TRUE(time.isPaused);
    EXPECT_FALSE(time.currentTry.has_value());
    ASSERT_EQ(time.history.entries.size(), 1u);
    EXPECT_EQ(time.history.entries[0].name, "Benedict");
    EXPECT_EQ(time.history.entries[0].endSeason, 6);
    EXPECT_EQ(time.history.entries[0].endingID, "Poverty");

    TestSupport::LogCapture log;
    time.OnPriesthoodEnd("Poverty");
    EXPECT_EQ(time.history.entries.size(), 1u);
    EXPECT_TRUE(log.Contains("[GameTime] Current Try was null, on game end. This entry will be lost."));
}

}  // namespace
