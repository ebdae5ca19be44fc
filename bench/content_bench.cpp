// How long reading every shipped content table takes with the game's own
// loaders, files included: the category and tavern tables, the family, the
// names and wealth ranges, the decks table and every deck's sin table, and
// the endings table (parsed as a table; its own manager comes later).
//
// The content root is found as the game finds it: VASKOR_CONTENT_DIR, else
// "content" in the working directory (run it from the project folder).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/Settlement.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"

namespace {

// The game data as start-up reads it, in start-up order; the number of deeds.
std::size_t LoadEverything() {
    Vaskor::Game game;
    game.data = Vaskor::GameData::LoadFromContent();
    game.family = std::make_unique<Vaskor::Family>();
    game.family->Initialize(&game);
    game.settlement = std::make_unique<Vaskor::Settlement>();
    game.settlement->Initialize(&game);
    game.sins = std::make_unique<Vaskor::DeadlySins>();
    game.sins->Initialize(&game);
    game.decks = std::make_unique<Vaskor::GameDecks>();
    game.decks->ReadDataSync(&game);
    game.bonuses = std::make_unique<Vaskor::BonusManager>(&game);
    const Imbrel::CSVReader endings(game.data.endings);
    benchmark::DoNotOptimize(endings.data().size());
    return game.sins->allSins.size();
}

void BM_LoadAllContent(benchmark::State& state) {
    Engine::Log::SetEcho(false);  // tables a later issue adds are missing yet, and say so
    std::size_t deeds = 0;
    for (auto _ : state) deeds = LoadEverything();
    Engine::Log::SetEcho(true);
    if (deeds == 0) state.SkipWithError("No deeds loaded: is the content root found?");
    state.counters["deeds"] = static_cast<double>(deeds);
}
BENCHMARK(BM_LoadAllContent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
