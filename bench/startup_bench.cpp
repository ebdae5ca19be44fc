// How long the headless root takes from its creation to the first
// situation played: the shipped tables read, the start-up routine run frame
// by frame (each manager group, each deck's sins and each UI step on a
// frame of its own), a first run in an empty data folder, the 0.66 s pause
// before the clock starts, StartWork, the dealer's first deal, and the
// person entering the confessionary, which plays the situation. Frames are
// run back to back at the 60-per-second fixed step, so the measure is the
// work, not the pacing.
//
// The content root is found as the game finds it: VASKOR_CONTENT_DIR, else
// "content" in the working directory (run it from the project folder).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "core/Game.h"
#include "core/GameData.h"
#include "core/GameScreens.h"
#include "core/IConfessionary.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// Persons enter at once: the first entrance plays the first situation.
class InstantConfessionary : public Vaskor::IConfessionary {
public:
    void RegisterCallback(Callback callback) override { callback_ = std::move(callback); }
    const Callback& callback() const override { return callback_; }
    std::shared_ptr<IPerson> current() const override { return current_; }
    void BringIn(std::shared_ptr<IPerson> person) override {
        current_ = std::move(person);
        ++entered;
        if (callback_) callback_(Event::PersonEntered);
    }
    void RemovePerson() override { current_.reset(); }
    void Reset() override { current_.reset(); }

    int entered = 0;

private:
    Callback callback_;
    std::shared_ptr<IPerson> current_;
};

class InstantScreens : public Vaskor::GameScreens {
public:
    explicit InstantScreens(InstantConfessionary& confessionary) : confessionary_(confessionary) {}
    Vaskor::IConfessionary* SpawnConfessionary(Vaskor::Game&) override { return &confessionary_; }

private:
    InstantConfessionary& confessionary_;
};

// An empty data folder of its own, so that every start is a first run.
class EmptyDataFolder {
public:
    EmptyDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vaskor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        Engine::DataFolder::SetPath(path_);
    }
    ~EmptyDataFolder() {
        Engine::DataFolder::SetPath({});
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// Frames run until the first situation played; 0 when it did not come.
int StartToFirstSituation() {
    Engine::App app;
    InstantConfessionary confessionary;
    Vaskor::Game game;
    game.data = Vaskor::GameData::LoadFromContent();
    game.SetScreens(std::make_unique<InstantScreens>(confessionary));
    game.StartUp();
    const std::function<bool()> played = [&confessionary] { return confessionary.entered > 0; };
    return app.RunUntil(played, 2000) ? static_cast<int>(Engine::App::FrameCount()) : 0;
}

void BM_StartUpToFirstSituation(benchmark::State& state) {
    Engine::Log::SetEcho(false);  // content a later issue adds is missing yet, and says so
    Engine::Random random(1);
    Engine::Random::SetShared(&random);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<EmptyDataFolder>();
        state.ResumeTiming();
        frames = StartToFirstSituation();
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    Engine::Random::SetShared(nullptr);
    Engine::Log::SetEcho(true);
    if (frames == 0) state.SkipWithError("No situation was played: is the content root found?");
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartUpToFirstSituation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
