// The whole game in its scene: the real confessionary, card, top bar,
// gauges and coins, started as the game starts (a first run in an empty
// data folder) and played by a bot that drags each card left or right as
// soon as it waits for an answer.
//
//   DayFrameHeadless   one frame of a working day (3,000 frames, some twenty
//                      answers), scene updated, not drawn
//   DayFrameRendered   the same frame drawn by the software renderer, 540x960
//   StartUpToFirstCard the loading, the fade of the loading screen, the
//                      first person's entrance and the card's show, drawn:
//                      wall time per start, and the frames it takes
//
// Frames run back to back at the 60-per-second fixed step, so the measure is
// the work, not the pacing. Run from the project folder (or set
// VASKOR_CONTENT_DIR).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/FrontEnd.h"
#include "ui/ConfessionCard.h"
#include "ui/Confessionary.h"
#include "ui/GameBoot.h"

namespace {

// A started game; the bot answers every waiting card with a drag.
class PlayedGame {
public:
    explicit PlayedGame(bool drawn) : folder_(std::filesystem::temp_directory_path() / "vaskor-play-bench") {
        std::filesystem::remove_all(folder_);
        Engine::DataFolder::SetPath(folder_);
        Engine::Random::SetShared(&random_);
        Engine::Log::SetEcho(false);
        if (drawn) {
            frontEnd_ = std::make_unique<Engine::Sdl::FrontEnd>(
                app_, Engine::Sdl::FrontEnd::Options{.offscreen = true, .audio = false});
            scene_ = std::make_unique<Engine::Scene>(app_, frontEnd_->GetScreenSize());
            frontEnd_->Show(*scene_);
        } else {
            scene_ = std::make_unique<Engine::Scene>(app_, Engine::Vector2{540, 960});
        }
        Vaskor::BootGame(game_, *scene_);
    }
    ~PlayedGame() {
        scene_.reset();
        frontEnd_.reset();
        Engine::Random::SetShared(nullptr);
        Engine::DataFolder::SetPath({});
        Engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    bool CardWaits() const {
        auto* confessionary = dynamic_cast<Vaskor::Confessionary*>(game_.confessionary);
        const Vaskor::ConfessionCard* card = confessionary ? confessionary->card.Get() : nullptr;
        return card && card->GetState() == Vaskor::ConfessionCard::State::WaitingInput;
    }
    int RunToFirstCard() {
        int frames = 0;
        while (!CardWaits() && frames < 60 * 60) {
            Step();
            ++frames;
        }
        return frames;
    }
    // One frame of play: the bot's drag goes on over eight frames.
    void PlayFrame() {
        Engine::Input& input = app_.GetInput();
        if (dragFrame_ == 0 && CardWaits()) {
            auto* confessionary = dynamic_cast<Vaskor::Confessionary*>(game_.confessionary);
            const Engine::RectTransform& face = *confessionary->card.Get()->deedRT.Get();
            dragStart_ = face.TransformPoint(face.GetRect().Center());
            direction_ = -direction_;
            ++answers;
            input.PointerDown(dragStart_);
            dragFrame_ = 1;
        } else if (dragFrame_ > 0 && dragFrame_ <= 8) {
            input.PointerMove(dragStart_ + Engine::Vector2{direction_ * 30.0f * static_cast<float>(dragFrame_), 0});
            ++dragFrame_;
        } else if (dragFrame_ > 8) {
            input.PointerUp(dragStart_ + Engine::Vector2{direction_ * 240.0f, 0});
            dragFrame_ = 0;
        }
        Step();
    }

    bool PriestAlive() const { return game_.time && game_.time->currentTry.has_value(); }

    int answers = 0;

private:
    void Step() { app_.Step(app_.TargetFrameTime()); }

    std::filesystem::path folder_;
    Engine::Random random_{23};
    Engine::App app_;
    std::unique_ptr<Engine::Sdl::FrontEnd> frontEnd_;
    Engine::Tweens tweens_{app_};
    Vaskor::Game game_;  // before the scene: the screens point to it until freed
    std::unique_ptr<Engine::Scene> scene_;
    Engine::Vector2 dragStart_;
    float direction_ = 1;
    int dragFrame_ = 0;
};

void DayFrame(benchmark::State& state, bool drawn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PlayedGame played(drawn);
    played.RunToFirstCard();
    for (auto _ : state) played.PlayFrame();
    state.counters["answers"] = played.answers;
    state.counters["alive"] = played.PriestAlive();
}

void DayFrameHeadless(benchmark::State& state) { DayFrame(state, false); }
void DayFrameRendered(benchmark::State& state) { DayFrame(state, true); }

void StartUpToFirstCard(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int frames = 0;
    for (auto _ : state) {
        PlayedGame played(true);
        frames = played.RunToFirstCard();
    }
    state.counters["frames"] = frames;
}

// 3,000 frames: 50 seconds of a working day, some twenty answers.
BENCHMARK(DayFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3);
BENCHMARK(DayFrameRendered)->Unit(benchmark::kMillisecond)->Iterations(3000)->Repetitions(3);
BENCHMARK(StartUpToFirstCard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
