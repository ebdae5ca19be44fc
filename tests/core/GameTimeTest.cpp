/*
 * Checks the game clock on its own, without a game root: how it ticks, moves through days and
 * seasons, keeps the priest's entry and survives saving. The ticking tests let a headless app call
 * Tick on each Update and note the frame of every event, while the others call GameTime directly.
 * The save tests fill a clock, turn it into JSON, often spoil or drop a key, and read the result
 * back. GameTime::confessionHours is static and outlives each clock, so tests that may leave
 * another value in it set it back to 5.
 */
#include "core/GameTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::GameTime;
using Event = GameTime::Event;
using Season = GameTime::Season;

// Event values double as positions in eventTriggered, and the saved list of flags uses the same
// positions.
int Index(Event event) { return static_cast<int>(event); }

// A clock ticked by a headless app once per frame, with a living priest and
// a recorder of every event and the frame it came on.
struct TickingClock {
    // The clock is left paused at 9:00, so a test that wants time to pass has to call
    // SetPaused(false) itself. The tick callback captures this, so the object must stay where it
    // was built.
    TickingClock() {
        time.Initialize(nullptr);
        time.currentTry = GameHistory::Entry{"Peter"};
        tick = app.Subscribe(Engine::App::Phase::Update, [this] { time.Tick(); });
    }
    // Separate from the constructor because the clock treats having no subscribers as a case of
    // its own: time still advances, but events are neither raised nor marked.
    void Listen() {
        listener = time.onGameEvent.Subscribe([this](Event e) { seen.emplace_back(e, Engine::App::FrameCount()); });
    }
    std::vector<std::int64_t> FramesOf(Event event) const {
        std::vector<std::int64_t> frames;
        for (const auto& [e, frame] : seen) {
            if (e == event) frames.push_back(frame);
        }
        return frames;
    }

    Engine::App app;
    GameTime time;
    Engine::Subscription tick;
    Engine::Subscription listener;
    std::vector<std::pair<Event, std::int64_t>> seen;
};

TEST(GameTimeTick, AWorkingDayRaisesStartWorkAndEndWorkOnceEach) {
    TickingClock clock;
    clock.Listen();
    clock.time.SetPaused(false);

    // The frame on which the clock first shows the end of work.
    std::int64_t reachedEnd = 0;
    // The end is due after about 5143 frames, so 6000 leaves room. If the clock stalls, the loop
    // still ends, reachedEnd stays 0 and the checks below fail instead of the test hanging.
    for (int frame = 1; frame <= 6000 && reachedEnd == 0; ++frame) {
        clock.app.RunFrames(1);
        if (clock.time.hours == 14) reachedEnd = frame;
    }
    // Runs well past the end of work, so that an event raised on every frame at 14:00 would show
    // up in the counts.
    clock.app.RunFrames(200);

    // 300 game minutes at 3.5 x (1/60) minutes a frame.
    EXPECT_NEAR(static_cast<double>(reachedEnd), 300 / (3.5 / 60), 5);
    // The clock starts at 9:00, the first minute of work, so the very first tick raises StartWork.
    EXPECT_EQ(clock.FramesOf(Event::StartWork), std::vector<std::int64_t>{1});
    // The event comes one frame after the clock first shows 14:00: the tick that reaches the hour
    // does not report it, the next one does.
    EXPECT_EQ(clock.FramesOf(Event::EndWork), std::vector<std::int64_t>{reachedEnd + 1});
    EXPECT_EQ(clock.seen.size(), 2u);
    EXPECT_EQ(clock.time.lastTriggeredEvent, Event::EndWork);
    // The clock stands at 14:00 while unpaused.
    EXPECT_EQ(clock.time.hours, 14);
    // 14:00 is 14 x 60 = 840 in accum. Time is held there although the clock is not paused, so the
    // 200 extra frames add nothing.
    EXPECT_EQ(clock.time.minutes, 0);
    EXPECT_FLOAT_EQ(clock.time.accum, 840);
    EXPECT_FALSE(clock.time.isPaused);
}

TEST(GameTimeTick, StartWorkIsNotRaisedAgainWhenTheClockIsSetBackWithoutClearingTheFlags) {
    TickingClock clock;
    clock.Listen();
    clock.time.SetPaused(false);
    clock.app.RunFrames(10);
    // hours and accum describe the same moment, 9 x 60 = 540, so they are set together. The
    // StartWork flag is still up from the first ten frames and blocks a second event.
    clock.time.hours = 9;
    clock.time.accum = 540;
    clock.app.RunFrames(10);
    EXPECT_EQ(clock.FramesOf(Event::StartWork).size(), 1u);

    // RestartDay clears the flags as well as the time, which is why the next frame raises
    // StartWork once more.
    clock.time.RestartDay();
    clock.app.RunFrames(1);
    EXPECT_EQ(clock.FramesOf(Event::StartWork).size(), 2u);
}

TEST(GameTimeTick, WithoutSubscribersTheClockAdvancesButMarksNothing) {
    TickingClock clock;
    clock.time.SetPaused(false);
    // 6000 frames are worth 350 game minutes, more than the 300 between 9:00 and 14:00, so both
    // events have come due by the end.
    clock.app.RunFrames(6000);
    EXPECT_EQ(clock.time.hours, 14);
    EXPECT_FALSE(clock.time.eventTriggered[Index(Event::StartWork)]);
    EXPECT_FALSE(clock.time.eventTriggered[Index(Event::EndWork)]);
    // StartNewGame is the value a new clock begins with, so this shows that neither event was
    // recorded.
    EXPECT_EQ(clock.time.lastTriggeredEvent, Event::StartNewGame);
}

TEST(GameTimeTick, PausedClockCountsPlayTimeOnly) {
    TickingClock clock;
    clock.Listen();
    // Sixty frames of 1/60 second make one second of play, which is counted even though the time
    // of day stands still.
    clock.app.RunFrames(60);
    EXPECT_EQ(clock.time.hours, 9);
    EXPECT_FLOAT_EQ(clock.time.accum, 540);
    EXPECT_TRUE(clock.seen.empty());
    EXPECT_NEAR(clock.time.totalTimePlayed, 1.0, 1e-4);
    EXPECT_NEAR(clock.time.currentSeasonTime, 1.0, 1e-4);

    // Season time belongs to the living priest: without one it stops at 1.0 while the total goes
    // on to 2.0.
    clock.time.currentTry.reset();
    clock.app.RunFrames(60);
    EXPECT_NEAR(clock.time.totalTimePlayed, 2.0, 1e-4);
    EXPECT_NEAR(clock.time.currentSeasonTime, 1.0, 1e-4);
}

// The advance follows the fixed step, not the frame's real duration.
TEST(GameTimeTick, TheAdvanceIsTheFixedStepWhateverTheFrameLasted) {
    TickingClock clock;
    clock.time.SetPaused(false);
    // A frame of half a second moves the time of day by 3.5 / 60, about 0.058 minutes, just as a
    // short frame would, but adds the full 0.5 seconds to the play time.
    clock.app.Step(0.5f);
    EXPECT_NEAR(clock.time.accum, 540 + 3.5 / 60, 1e-4);
    EXPECT_NEAR(clock.time.totalTimePlayed, 0.5, 1e-6);
}

TEST(GameTimeTick, JumpToEndOfWorkOnlyWithinWorkTime) {
    TickingClock clock;
    clock.Listen();
    // 20:00 lies outside work time, so the jump must leave both the hour and the pause as they
    // were.
    clock.time.hours = 20;
    clock.time.accum = 1200;
    clock.time.JumpToEndOfWork();
    EXPECT_EQ(clock.time.hours, 20);
    EXPECT_TRUE(clock.time.isPaused);

    clock.time.hours = 11;
    // 690 minutes is 11:30. StartWork is marked as raised, as it would be by that time of day.
    clock.time.accum = 690;
    clock.time.eventTriggered[Index(Event::StartWork)] = true;
    clock.time.JumpToEndOfWork();
    EXPECT_EQ(clock.time.hours, 14);
    // The jump also unpauses the clock. It raises nothing itself: EndWork comes with the next
    // tick.
    EXPECT_FALSE(clock.time.isPaused);
    EXPECT_TRUE(clock.time.IsAtEndOfWork());
    clock.app.RunFrames(1);
    EXPECT_EQ(clock.FramesOf(Event::EndWork), std::vector<std::int64_t>{1});
}

TEST(GameTime, WorkTimeIncludesTheEndOfWorkHour) {
    GameTime time;
    // Both ends count as work time, so at 14 the clock is in work time and at its end at once.
    // Code that needs the end alone has to ask IsAtEndOfWork.
    const std::vector<std::pair<int, bool>> cases = {{8, false}, {9, true}, {13, true}, {14, true}, {15, false}};
    for (const auto& [hour, inWork] : cases) {
        time.hours = hour;
        EXPECT_EQ(time.InWorkTime(), inWork) << hour;
        EXPECT_EQ(time.IsAtEndOfWork(), hour == 14) << hour;
    }
}

struct SeasonNameCase {
    const char* text;
    Season season;
    bool warns;
};

// One test per row of the table, each with its own log capture, so a warning from one name cannot
// satisfy another.
class SeasonNames : public ::testing::TestWithParam<SeasonNameCase> {};

TEST_P(SeasonNames, ParseExactly) {
    TestSupport::LogCapture log;
    EXPECT_EQ(GameTime::GetSeasonFromString(GetParam().text), GetParam().season);
    // Compares the presence of the warning with the expected flag, so a valid name that warns
    // fails just like an invalid one that stays silent.
    EXPECT_EQ(log.Contains(std::string("[SeasonSinConstraint] Invalid season constraint: ") + GetParam().text),
              GetParam().warns);
}

// The text for Season::Autumn is "Fall"; the enum's own name is refused, and so is lower case.
// Refused names also give Season::Any, so only the warning tells them from a real "Any".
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
    // The global season is startSeason plus the priest's own season, so a start of 3 lets season
    // run from -3 to 2 and cover global seasons 0 to 5.
    priest.startSeason = 3;
    time.currentTry = priest;
    struct Case {
        int season;
        Season kind;
        Season next;
    };
    // Global season 1 is Spring and the kinds repeat every four, so 5 is Spring again. Global
    // season 0 counts as Spring too, which is why the season after it is also Spring.
    const std::vector<Case> cases = {{-3, Season::Spring, Season::Spring}, {-2, Season::Spring, Season::Summer},
                                     {-1, Season::Summer, Season::Autumn}, {0, Season::Autumn, Season::Winter},
                                     {1, Season::Winter, Season::Spring},  {2, Season::Spring, Season::Summer}};
    for (const Case& c : cases) {
        time.season = c.season;
        EXPECT_EQ(time.GetCurrentSeason(), 3 + c.season);
        EXPECT_EQ(time.GetSeasonType(), c.kind) << "global season " << 3 + c.season;
        EXPECT_EQ(time.GetNextSeasonType(), c.next) << "global season " << 3 + c.season;
    }
}

// With no priest there is no global season, and -1 stands for that. The next season is Summer
// here, unlike at global season 0, where it is Spring.
TEST(GameTime, SeasonWithoutAPriestWarnsAndIsSpringThenSummer) {
    TestSupport::LogCapture log;
    GameTime time;
    EXPECT_EQ(time.GetCurrentSeason(), -1);
    EXPECT_EQ(time.GetSeasonType(), Season::Spring);
    EXPECT_EQ(time.GetNextSeasonType(), Season::Summer);
    EXPECT_TRUE(log.Contains("[GameTime] Get current season while not playing is not implemented."));
}

TEST(GameTime, AdvanceDayRaisesBothEventsAroundTheNewDay) {
    GameTime time;
    time.isPaused = false;
    time.hours = 14;
    time.accum = 840;
    time.eventTriggered[Index(Event::StartWork)] = true;
    std::vector<std::pair<Event, int>> seen;
    // Stores the day as it is when each event is raised, which shows on which side of the change
    // the event falls.
    auto subscription = time.onGameEvent.Subscribe([&](Event e) { seen.emplace_back(e, time.day); });

    time.AdvanceDay();

    // Subscribers to OnDayWillEnd still see the old day 1, and those to OnDayEnded already see day
    // 2. Swapping the steps in AdvanceDay would change what they read.
    EXPECT_EQ(seen, (std::vector<std::pair<Event, int>>{{Event::OnDayWillEnd, 1}, {Event::OnDayEnded, 2}}));
    EXPECT_TRUE(time.isPaused);
    EXPECT_EQ(time.hours, 9);
    EXPECT_EQ(time.minutes, 0);
    EXPECT_FLOAT_EQ(time.accum, 540);
    // If the flag stayed up, the new morning could not raise StartWork.
    EXPECT_FALSE(time.eventTriggered[Index(Event::StartWork)]);
}

TEST(GameTime, AdvanceSeasonStartsTheNextSeasonsFirstMorning) {
    GameTime time;
    time.Initialize(nullptr);
    time.currentTry = GameHistory::Entry{"Peter"};
    time.day = 6;
    time.hours = 14;
    time.accum = 840;
    time.isPaused = false;
    time.currentSeasonTime = 300;
    time.eventTriggered[Index(Event::EndWork)] = true;
    std::vector<std::pair<Event, int>> seen;
    // Pairs each event with the season at that moment: OnSeasonWillStart arrives when season is
    // already 1, despite the future tense in its name.
    auto subscription = time.onGameEvent.Subscribe([&](Event e) { seen.emplace_back(e, time.season); });

    time.AdvanceSeason();

    // The day goes from 6 back to 1 without OnDayWillEnd or OnDayEnded, so work tied to those
    // events is not triggered by a change of season.
    EXPECT_EQ(seen, (std::vector<std::pair<Event, int>>{{Event::OnSeasonWillStart, 1}}));
    EXPECT_EQ(time.season, 1);
    EXPECT_EQ(time.day, 1);
    EXPECT_EQ(time.hours, 9);
    EXPECT_TRUE(time.isPaused);
    EXPECT_FALSE(time.eventTriggered[Index(Event::EndWork)]);
    EXPECT_FLOAT_EQ(time.currentSeasonTime, 0);
}

TEST(GameTime, RecordedEventsSetTheLastEventAndRaise) {
    GameTime time;
    std::vector<Event> seen;
    auto subscription = time.onGameEvent.Subscribe([&](Event e) { seen.push_back(e); });
    // This call records OnWorkEndMenuShown, not OnDayEnded, and the recorded value decides where a
    // loaded game resumes.
    time.OnDayEndedShown();
    EXPECT_EQ(time.lastTriggeredEvent, Event::OnWorkEndMenuShown);
    time.OnSeasonWillEnd();
    EXPECT_EQ(time.lastTriggeredEvent, Event::OnSeasonWillEnd);
    // Replaces the record without telling subscribers, so seen holds two events after three calls.
    time.OverrideLastEvent(Event::EndWork);
    EXPECT_EQ(time.lastTriggeredEvent, Event::EndWork);
    EXPECT_EQ(seen, (std::vector<Event>{Event::OnWorkEndMenuShown, Event::OnSeasonWillEnd}));
}

TEST(GameTime, ANewLifeForgetsTheLastEvent) {
    GameTime time;
    time.Initialize(nullptr);
    time.lastTriggeredEvent = Event::OnSeasonWillEnd;
    // An odd value in the static, so that the 5 checked below must have been set by OnFirstRun.
    GameTime::confessionHours = 7;
    time.season = 3;
    time.day = 4;
    std::vector<Event> seen;
    auto subscription = time.onGameEvent.Subscribe([&](Event e) { seen.push_back(e); });

    time.OnFirstRun();

    // Two events are raised but only StartNewGame is kept as the last one, so a game saved at this
    // point resumes as a new game and not as a season change.
    EXPECT_EQ(seen, (std::vector<Event>{Event::StartNewGame, Event::OnSeasonWillStart}));
    EXPECT_EQ(time.lastTriggeredEvent, Event::StartNewGame);
    EXPECT_FLOAT_EQ(GameTime::confessionHours, 5);
    EXPECT_EQ(time.season, 0);
    EXPECT_EQ(time.day, 1);
    EXPECT_TRUE(time.isPaused);
    // OnFirstRun also creates the priest's entry. With an empty history the life begins at global
    // season 0.
    ASSERT_TRUE(time.currentTry.has_value());
    EXPECT_EQ(time.currentTry->startSeason, 0);

    time.lastTriggeredEvent = Event::EndWork;
    // Reset forgets the last event as well but, unlike OnFirstRun, leaves no living priest behind.
    time.Reset();
    EXPECT_EQ(time.lastTriggeredEvent, Event::StartNewGame);
    EXPECT_FALSE(time.currentTry.has_value());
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
    // The end is stored as a global season: start 4 plus the priest's own season 2 gives 6.
    EXPECT_EQ(time.history.entries[0].endSeason, 6);
    EXPECT_EQ(time.history.entries[0].endingID, "Poverty");

    TestSupport::LogCapture log;
    // The entry has already moved into the history, so a second call finds none. It warns and adds
    // nothing, and the single entry is not doubled.
    time.OnPriesthoodEnd("Poverty");
    EXPECT_EQ(time.history.entries.size(), 1u);
    EXPECT_TRUE(log.Contains("[GameTime] Current Try was null, on game end. This entry will be lost."));
}

// ---- The "time" section ----

void MidDay(GameTime& time) {
    time.season = 2;
    time.day = 4;
    time.hours = 11;
    time.minutes = 37;
    time.accum = 697.25f;
    time.eventTriggered[Index(Event::StartWork)] = true;
    time.lastTriggeredEvent = Event::StartWork;
    GameHistory::Entry past{"Peter", 1, 0, 3, "Poverty"};
    time.history.entries.push_back(past);
    time.currentTry = GameHistory::Entry{"David", 1, 4, -1, ""};
    time.totalTimePlayed = 1234.5f;
    time.currentSeasonTime = 61.25f;
}

// A fresh and valid section for each caller to spoil. It takes in the static confessionHours as it
// is at that moment.
Engine::Json MidDaySection() {
    GameTime time;
    MidDay(time);
    return time.ToJSON();
}

TEST(GameTimeSave, TheSectionHasItsKeysInOrder) {
    const Engine::Json node = MidDaySection();
    std::vector<std::string> keys;
    for (const auto& [key, value] : node.Members()) keys.push_back(key);
    // The lists are compared as vectors, so moving a key fails the test as much as dropping one.
    EXPECT_EQ(keys, (std::vector<std::string>{"season", "day", "hours", "minutes", "accum", "confessionHours",
                                              "events", "lastEvent", "history", "currentTry", "stats"}));
    EXPECT_EQ(node["events"].Count(), 10u);
    // StartWork has index 2, both here and in lastEvent. Saves hold the bare number, so
    // renumbering the enum would change what existing saves mean.
    EXPECT_EQ(node["events"][2].Text(), "true");
    EXPECT_EQ(node["lastEvent"].Text(), "2");
    EXPECT_EQ(node["stats"].ToText(), R"({"playTime":1234.5,"currentSeasonTime":61.25})");

    GameTime alone;
    // Without a priest the key is left out altogether, not written as an empty entry.
    EXPECT_FALSE(alone.ToJSON().Has("currentTry"));
}

TEST(GameTimeSave, RoundTripsThroughTheBinaryForm) {
    const Engine::Json saved = MidDaySection();
    const auto parsed = Engine::Json::ParseBinary(saved.ToBinary());
    ASSERT_TRUE(parsed);

    GameTime loaded;
    TestSupport::LogCapture log;
    loaded.FromJSON(*parsed.value);
    // Any warning would mean that the clock refuses something it wrote itself.
    EXPECT_EQ(log.Warnings(), 0u);
    // Comparing the whole text covers every saved field, including ones added later, while the
    // checks below only name a few.
    EXPECT_EQ(loaded.ToJSON().ToText(), saved.ToText());
    EXPECT_EQ(loaded.hours, 11);
    EXPECT_FLOAT_EQ(loaded.accum, 697.25f);
    ASSERT_TRUE(loaded.currentTry.has_value());
    EXPECT_EQ(loaded.currentTry->name, "David");

    // Reading again replaces the history rather than adding to it.
    loaded.FromJSON(*parsed.value);
    EXPECT_EQ(loaded.history.entries.size(), 1u);
}

TEST(GameTimeSave, ASaveWithoutCurrentTryHasNoPriest) {
    GameTime time;
    MidDay(time);
    Engine::Json node = time.ToJSON();
    // The clock still holds David from MidDay, so the load has to clear the priest actively when
    // the key is missing.
    node.Remove("currentTry");
    time.FromJSON(node);
    EXPECT_FALSE(time.currentTry.has_value());
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The warning is only searched for within the log, so a part of the message is enough.
struct BadTimeCase {
    const char* name;
    const char* key;
    Engine::Json value;
    const char* warning;
};

class BadTimeValues : public ::testing::TestWithParam<BadTimeCase> {};

TEST_P(BadTimeValues, WarnAndReadNeutral) {
    Engine::Json node = MidDaySection();
    // One key is replaced and the rest of the section stays valid, so the expected warning can
    // only come from that value.
    node.Set(GetParam().key, GetParam().value);
    GameTime time;
    TestSupport::LogCapture log;
    time.FromJSON(node);
    EXPECT_TRUE(log.Contains(GetParam().warning)) << GetParam().name;
    // Each case checks all these ranges, whichever key was spoiled: a bad value must be replaced,
    // not merely reported.
    EXPECT_GE(time.day, 1);
    EXPECT_GE(time.season, 0);
    EXPECT_TRUE(time.hours >= 0 && time.hours <= 23);
    EXPECT_TRUE(time.lastTriggeredEvent >= Event::StartNewGame && time.lastTriggeredEvent < Event::Count);
    EXPECT_TRUE(GameTime::confessionHours >= 1 && GameTime::confessionHours <= 14);
    GameTime::confessionHours = 5;
}

// Only index 3 is true, so a list read with an offset gives a different result from one read in
// place.
Engine::Json Flags(int count) {
    Engine::Json list = Engine::Json::MakeArray();
    for (int i = 0; i < count; ++i) list.Add(i == 3);
    return list;
}

// The values sit on or past a limit: 1500 minutes is beyond the 1440 of a day, and event 10 is one
// past the last of ten. Adding any positive startSeason to season 2147483647 would overflow an
// int. Hour 25 is reported as 25:37 because the minutes still come from MidDay.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTimeValues,
    ::testing::Values(BadTimeCase{"DayZero", "day", Engine::Json(0), "[GameTime] Invalid saved day: 0"},
                      BadTimeCase{"NegativeSeason", "season", Engine::Json(-2), "[GameTime] Invalid saved season: -2"},
                      BadTimeCase{"HugeSeason", "season", Engine::Json(2147483647), "[GameTime] Invalid saved season"},
                      BadTimeCase{"Hour25", "hours", Engine::Json(25), "[GameTime] Invalid saved time of day 25:37"},
                      BadTimeCase{"Minute60", "minutes", Engine::Json(60), "[GameTime] Invalid saved time of day"},
                      BadTimeCase{"AccumPastMidnight", "accum", Engine::Json(1500.0f), "Invalid saved time of day"},
                      BadTimeCase{"HalfHours", "confessionHours", Engine::Json(5.5f),
                                  "[GameTime] Invalid saved confessionHours: 5.5. Using 5."},
                      BadTimeCase{"NoHours", "confessionHours", Engine::Json(0), "Invalid saved confessionHours: 0"},
                      BadTimeCase{"PastMidnight", "confessionHours", Engine::Json(20.0f),
                                  "Invalid saved confessionHours: 20"},
                      BadTimeCase{"EventTen", "lastEvent", Engine::Json(10),
                                  "[GameTime] Invalid saved lastEvent: 10. Using StartNewGame."},
                      BadTimeCase{"EventNegative", "lastEvent", Engine::Json(-1), "Invalid saved lastEvent: -1"},
                      BadTimeCase{"CurrentTryLeaf", "currentTry", Engine::Json("Peter"),
                                  "[GameTime] The saved currentTry is not an entry. No priest is alive."}),
    [](const ::testing::TestParamInfo<BadTimeCase>& info) { return std::string(info.param.name); });

// A newer build may know more events: the load goes on with the first ten.
TEST(GameTimeSave, MoreThanTenEventFlagsAreIgnoredWithAWarning) {
    Engine::Json node = MidDaySection();
    node.Set("events", Flags(12));
    GameTime time;
    TestSupport::LogCapture log;
    time.FromJSON(node);
    EXPECT_TRUE(log.Contains("[GameTime] The save holds 12 event flags, more than this build knows."));
    // Flags 10 and 11 are dropped and the first ten keep their places; the day check shows that
    // the rest of the section was still read.
    for (int i = 0; i < GameTime::kEventCount; ++i) EXPECT_EQ(time.eventTriggered[i], i == 3) << i;
    EXPECT_EQ(time.day, 4);
}

TEST(GameTimeSave, FewerEventFlagsLeaveTheRestCleared) {
    Engine::Json node = MidDaySection();
    node.Set("events", Flags(4));
    GameTime time;
    // Every flag starts raised, so the cleared ones at 4 to 9 must be the work of the load and not
    // of a new clock's defaults.
    time.eventTriggered.fill(true);
    time.FromJSON(node);
    for (int i = 0; i < GameTime::kEventCount; ++i) EXPECT_EQ(time.eventTriggered[i], i == 3) << i;
}

TEST(GameTimeSave, BadPlayTimesCountFromZero) {
    Engine::Json node = MidDaySection();
    node.At("stats").Set("playTime", "-3");
    // A NaN is neither below nor above zero, so a plain test for negative numbers would let it
    // through and every later sum would stay NaN.
    node.At("stats").Set("currentSeasonTime", "nan");
    GameTime time;
    TestSupport::LogCapture log;
    time.FromJSON(node);
    EXPECT_FLOAT_EQ(time.totalTimePlayed, 0);
    EXPECT_FLOAT_EQ(time.currentSeasonTime, 0);
    EXPECT_TRUE(log.Contains("[GameTime] Invalid saved playTime: -3. Counting from 0."));
}

TEST(GameTimeSave, AnEmptySectionReadsAsTheStartOfAGame) {
    GameTime time;
    // Starting from a filled clock shows that missing keys reset their fields instead of leaving
    // the old values in place.
    MidDay(time);
    TestSupport::LogCapture log;
    time.FromJSON(Engine::Json());
    EXPECT_EQ(time.season, 0);
    EXPECT_FALSE(time.currentTry.has_value());
    EXPECT_TRUE(time.history.entries.empty());
    EXPECT_EQ(time.lastTriggeredEvent, Event::StartNewGame);
    GameTime::confessionHours = 5;
}

}  // namespace
