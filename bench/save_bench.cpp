// The save file of a late game, as after some thirty seasons: every content
// deck in use (a large confession pool and sin dealer), a long money log, a
// priest history of thirty lives, a full dealer's bucket. Times building
// the tree, encoding it (binary form, Base64, scrambling), the durable
// write, decoding, and the whole load routine over its frames; the file's
// size is reported as the counter "fileBytes".

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameHistory.h"
#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "core/SeasonStats.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineHost.h"
#include "rules/Purse.h"

namespace {

using Vaskor::SaveManager;

// Sets the length of the priest history; Age() also derives the current season from it, and 30 % 4
// gives season 2.
constexpr int kSeasons = 30;
constexpr int kMoneyLogDays = 40;
// With 40 logged days this makes 40 * 15 = 600 purse transactions in the save.
constexpr int kBookingsPerDay = 15;
constexpr int kBucketStories = 300;

// Owns the one aged game that the benchmarks share, together with its temporary data folder. The
// constructor needs its order: the data folder and the shared random source are set before the
// game starts, start-up finishes before Age() reaches into the managers, and the save comes last,
// so that the file holds the aged state.
class LateGame {
public:
    LateGame() : random_(30) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vaskor-save-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, so it needs the mutable
        // buffer of pattern. On failure folder_ stays empty, which the destructor checks.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        Engine::DataFolder::SetPath(folder_);
        Engine::Log::SetEcho(false);
        Engine::Random::SetShared(&random_);

        game.data = Vaskor::GameData::LoadFromContent();
        game.StartUp();
        app.RunUntil([this] { return !game.IsLoading(); }, 2000);
        Age();
        SaveManager::Save(game);
    }
    ~LateGame() {
        // The shared pointer refers to the member random_, so it is cleared before that member is
        // destroyed.
        Engine::Random::SetShared(nullptr);
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    Engine::App app;
    Vaskor::Game game;
    Engine::RoutineHost host;

private:
    // What thirty seasons leave in the save.
    void Age() {
        // Selector decks are left as they are, and decks already in use are not unlocked a second
        // time.
        for (const Vaskor::DeckPtr& deck : game.decks->decks) {
            if (!deck->isSelector && !deck->isInUse) game.decks->UnlockDeck(deck->name);
        }
        for (int i = 0; i < kBucketStories; ++i) {
            auto story = std::make_shared<Vaskor::SituationID>();
            story->type = Vaskor::ISituation::Type::Story;
            story->deckID = "Deck" + std::to_string(i % 12);
            story->id = "Story number " + std::to_string(i);
            story->baseWeight = 10 + i % 7;
            // The weight passed in rises with i, so the entries differ: story 299 has base weight
            // 10 + 299 % 7 = 15 and enters with 15 + 299 = 314.
            game.situations->AddSituation(story, story->baseWeight + i);
        }
        for (int day = 1; day <= kMoneyLogDays; ++day) {
            game.time->day = day;
            for (int booking = 0; booking < kBookingsPerDay; ++booking) {
                // The number passed cycles through -1, 0, 1, 2, 3, so a day's fifteen bookings
                // cover losses, zeros and gains and add up to 15.
                game.purse->AddTransaction("Confession of Villager " + std::to_string(booking), booking % 5 - 1,
                                           booking % 2 ? "Alms" : "Confession Service", true);
            }
            game.purse->OnDayEnded(day);
        }
        auto& history = game.time->history.entries;
        for (int life = 0; life < kSeasons; ++life) {
            // Nine names repeat with a rising number: life 0 is Priest0 with 1, and life 29 is
            // Priest2 with 1 + 29 / 9 = 4.
            history.push_back({"Priest" + std::to_string(life % 9), 1 + life / 9, life, life, "Poverty"});
        }
        game.time->season = kSeasons % 4;
        game.seasonStats->peopleConfessed = 180;
    }

    Engine::Random random_;
    std::filesystem::path folder_;
};

// Built on the first call and kept until the program exits. Each benchmark calls it before its
// timing loop, so start-up and ageing stay out of the measured time.
LateGame& Late() {
    static LateGame late;
    return late;
}

std::vector<std::uint8_t> FileBytes() {
    // A file that cannot be read counts as empty, so "fileBytes" then shows 0.
    return Engine::DataFolder::ReadAllBytes(SaveManager::saveFile).value_or(std::vector<std::uint8_t>{});
}

void ReportSize(benchmark::State& state) { state.counters["fileBytes"] = static_cast<double>(FileBytes().size()); }

void BM_BuildTree(benchmark::State& state) {
    LateGame& late = Late();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::BuildSaveTree(late.game));
    ReportSize(state);
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state) {
    // The tree is built once outside the loop, so only the encoding is timed.
    const Engine::Json tree = SaveManager::BuildSaveTree(Late().game);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::EncodeFile(tree));
    ReportSize(state);
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_DurableWrite(benchmark::State& state) {
    // Called for its effect alone: the first call creates the data folder and the save that
    // FileBytes() reads next.
    Late();
    const std::vector<std::uint8_t> bytes = FileBytes();
    // Writes back the bytes just read, so the save file keeps its content for the benchmarks that
    // follow.
    for (auto _ : state) Engine::DataFolder::WriteAllBytes(SaveManager::saveFile, bytes);
    ReportSize(state);
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    LateGame& late = Late();
    for (auto _ : state) SaveManager::Save(late.game);
    ReportSize(state);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
    Late();
    const std::vector<std::uint8_t> bytes = FileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::DecodeFile(bytes));
    ReportSize(state);
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

// The load routine from reading the file to its callback: eighteen frames,
// each section's reader in its own. "maxFrameMs" is the longest of them.
void BM_Load(benchmark::State& state) {
    LateGame& late = Late();
    // Kept across all iterations of a run, so the counter shows the worst frame of all its loads,
    // not an average.
    double longestFrame = 0;
    for (auto _ : state) {
        bool done = false;
        late.host.Start(SaveManager::Load(late.game, [&done](bool) { done = true; }));
        // The routine advances only as the app steps. The limit of 100 frames lets a load that
        // never calls back end in an error instead of an endless loop.
        for (int frame = 0; !done && frame < 100; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            late.app.Step(late.app.TargetFrameTime());
            longestFrame = std::max(
                longestFrame, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (!done) state.SkipWithError("the load did not end");
    }
    ReportSize(state);
    state.counters["maxFrameMs"] = longestFrame;
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
