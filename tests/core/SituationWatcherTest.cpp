// The history kept for sin reports: its length, its markers, the bucket
// copy taken before a draw, and how the day loop and the clock feed it.

#include "core/SituationWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "telemetry/Cheats.h"

namespace {

using Vaskor::BucketSnapshot;
using Vaskor::SituationWatcher;
using EntryType = SituationWatcher::EntryType;
using Type = Vaskor::ISituation::Type;

// A snapshot told apart by its single weight.
BucketSnapshot Tagged(int tag) { return BucketSnapshot{{Type::Deed}, {"N/A"}, {tag}}; }

// Reduces the history to its entry types, oldest first, so a test can compare a whole sequence at
// once.
std::vector<EntryType> TypesOf(const SituationWatcher& watcher) {
    std::vector<EntryType> types;
    for (const auto& entry : watcher.entries()) types.push_back(entry.type);
    return types;
}

// Sets the sin-reporting switch for one test and puts it back after.
struct SinReporting {
    // The old value is stored in the initializer list, before the body overwrites the switch. The
    // switch is static, so without the restore one test's setting would leak into the next.
    explicit SinReporting(bool on) : before(Vaskor::Cheats::allowSinReporting) {
        Vaskor::Cheats::allowSinReporting = on;
    }
    // Runs as well when a failed ASSERT leaves the test early.
    ~SinReporting() { Vaskor::Cheats::allowSinReporting = before; }
    bool before;
};

// Tags 0 to 10 make eleven entries, one more than the history holds. Tag 0 drops out, so index 0
// holds weight 1 and index 9 holds weight 10.
TEST(SituationWatcher, ElevenEntriesKeepTheLastTenOldestFirst) {
    SituationWatcher watcher;
    for (int tag = 0; tag < 11; ++tag) watcher.OnSituationPlayed(nullptr, Tagged(tag));

    ASSERT_EQ(watcher.entries().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& entry = watcher.entries()[static_cast<std::size_t>(i)];
        EXPECT_EQ(entry.type, EntryType::Situation);
        // Has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(entry.snapshot, nullptr);
        EXPECT_EQ(entry.snapshot->weights, std::vector<int>{i + 1});
    }
}

// One situation, four pairs of markers and a last day end make 1 + 8 + 1 = 10 entries, which fills
// the history exactly with the situation still at the front.
TEST(SituationWatcher, MarkersCarryNeitherSituationNorSnapshotAndAgeLikeSituations) {
    SituationWatcher watcher;
    watcher.OnSituationPlayed(nullptr, Tagged(0));
    for (int i = 0; i < 4; ++i) {
        watcher.OnDayEnd();
        watcher.OnSeasonEnd();
    }
    watcher.OnDayEnd();

    EXPECT_EQ(TypesOf(watcher), (std::vector<EntryType>{EntryType::Situation, EntryType::DayEnd, EntryType::SeasonEnd,
                                                        EntryType::DayEnd, EntryType::SeasonEnd, EntryType::DayEnd,
                                                        EntryType::SeasonEnd, EntryType::DayEnd, EntryType::SeasonEnd,
                                                        EntryType::DayEnd}));
    // The eleventh entry pushes the situation out, so only markers remain and the loop below can
    // demand null pointers from every entry.
    watcher.OnSeasonEnd();
    EXPECT_EQ(watcher.entries().front().type, EntryType::DayEnd);
    for (const auto& entry : watcher.entries()) {
        EXPECT_EQ(entry.situation, nullptr);
        EXPECT_EQ(entry.snapshot, nullptr);
    }
}

// Challenges are shown by their deck, Story and Scripted by their id, and the rest as "N/A", even
// when they have both texts, as the "villagers" and "baker" row does.
TEST(BucketSnapshot, ListsChallengesByDeckGenericsAsNotApplicableAndStoriesByName) {
    Vaskor::SituationDealer dealer;
    struct Row {
        Type type;
        std::optional<std::string> deck, id;
        int weight;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {Type::Deed, std::nullopt, std::nullopt, 100, "N/A"},
        {Type::Challenge, "greedChallenge", "stage2", 40, "greedChallenge"},
        {Type::Story, "stories", "Jack of Spades", 7, "Jack of Spades"},
        {Type::Random, "villagers", "baker", 3, "N/A"},
        {Type::Character, "characters", "smith", 2, "N/A"},
        {Type::Scripted, "scripted", "wife", 9, "wife"},
    };
    for (const Row& row : rows) {
        auto reference = std::make_shared<Vaskor::SituationID>();
        reference->type = row.type;
        reference->deckID = row.deck;
        reference->id = row.id;
        // The reference's own baseWeight is left unset, so the weight expected below is the one
        // passed here.
        dealer.AddSituation(reference, row.weight);
    }

    const BucketSnapshot snapshot = BucketSnapshot::Of(dealer);

    // The snapshot is three parallel lists, so each length is asserted before the loop indexes
    // them together.
    ASSERT_EQ(snapshot.size(), rows.size());
    ASSERT_EQ(snapshot.ids.size(), rows.size());
    ASSERT_EQ(snapshot.weights.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(snapshot.types[i], rows[i].type) << i;
        EXPECT_EQ(snapshot.ids[i], rows[i].shown) << i;
        EXPECT_EQ(snapshot.weights[i], rows[i].weight) << i;
    }
}

// A started headless game past its first deal (plain confessions only).
struct WatchedGame : TestSupport::HeadlessGame {
    // A constructor cannot use ASSERT, which returns from the function, so a failed start is
    // reported but the test body still runs. Waiting for the card means that the first situation
    // has been dealt by the time a test begins.
    WatchedGame() {
        EXPECT_TRUE(StartUp());
        WithoutTutorialStories();
        EXPECT_TRUE(RunUntil([this] { return card.IsWaiting(); }, 2000));
    }
    const SituationWatcher& watcher() const { return *game.situationWatcher; }
    // As a member it is built before the constructor's body runs, so it already captures the log
    // during StartUp.
    TestSupport::LogCapture quiet;
};

TEST(SituationWatcherInGame, WithReportingOffOnlyTheDayAndSeasonEndsAreRecorded) {
    // The switch must be set before the game is built, because the game's constructor already runs
    // up to the first deal.
    SinReporting off(false);
    WatchedGame headless;
    ASSERT_NE(headless.game.situationWatcher, nullptr);
    // A situation has been dealt by now, so an empty history shows that the switch kept it out.
    EXPECT_TRUE(headless.watcher().entries().empty());

    ASSERT_TRUE(headless.RunDay(20000));
    // Called in this order so that the last two entries are known: a day end, then a season end,
    // whatever the day before them recorded.
    headless.game.time->AdvanceDay();
    headless.game.time->AdvanceSeason();

    const std::vector<EntryType> types = TypesOf(headless.watcher());
    // Guards the size() - 2 below, which would wrap around to a huge index with fewer than two
    // entries.
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(std::count(types.begin(), types.end(), EntryType::Situation), 0);
    EXPECT_EQ(types[types.size() - 2], EntryType::DayEnd);
    EXPECT_EQ(types.back(), EntryType::SeasonEnd);
}

TEST(SituationWatcherInGame, WithReportingOnEveryDealIsRecordedWithTheBucketBeforeIt) {
    SinReporting on(true);
    WatchedGame headless;
    Vaskor::Game& game = headless.game;

    ASSERT_FALSE(headless.watcher().entries().empty());
    // The newest entry must be the situation now in play. This reference points into the history,
    // so it is used only before RunDay adds entries that can push old ones out.
    const auto& first = headless.watcher().entries().back();
    EXPECT_EQ(first.type, EntryType::Situation);
    EXPECT_EQ(first.situation, game.loop->active);
    ASSERT_NE(first.snapshot, nullptr);
    // The bucket is copied before the draw, so it cannot be empty when a situation came out of it.
    EXPECT_FALSE(first.snapshot->empty());

    ASSERT_TRUE(headless.RunDay(20000));
    // The next working day's first deal comes after the marker of the day's
    // (here the season's) end.
    bool sawMarker = false, dealtAfterMarker = false;
    // One pass is enough because entries run oldest first: a day end followed by a situation sets
    // both flags, while a situation followed by a day end sets only sawMarker.
    for (const auto& entry : headless.watcher().entries()) {
        if (entry.type != EntryType::Situation) sawMarker = true;
        if (sawMarker && entry.type == EntryType::Situation) dealtAfterMarker = true;
    }
    EXPECT_TRUE(sawMarker);
    EXPECT_TRUE(dealtAfterMarker);
    EXPECT_EQ(headless.watcher().entries().back().situation, game.loop->active);
}

}  // namespace
