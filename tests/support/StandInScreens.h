#pragma once
// The screens a headless game needs to go on by itself, without a scene:
//
// - the confessionary is the given stand-in;
// - the ending screen "shows" for `endingSeconds`, then reports itself
//   shown and closed (`occurred` lists the endings shown so);
// - the title screen starts a new priest at once, as a player tapping "New
//   game" does: a new priest, OnSeasonWillStart, and the clock unpaused
//   0.66 s later;
// - the pause screen of a resumed working day is closed at once, after
//   `onPauseScreen` has seen the game as it was loaded.
//
// The stand-in counts what it was asked to show.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameScreens.h"
#include "core/GameTime.h"
#include "core/IEndingScreens.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"

namespace TestSupport {

class StandInScreens : public Vaskor::GameScreens, public Vaskor::IEndingScreens {
public:
    explicit StandInScreens(Vaskor::IConfessionary& confessionary) : confessionary_(confessionary) {}

    Vaskor::IConfessionary* SpawnConfessionary(Vaskor::Game& /*game*/) override { return &confessionary_; }

    void OpenTitleScreen(Vaskor::Game& game) override {
        ++titleScreens;
        game.time->OnNewGame();
        game.time->Raise(Vaskor::GameTime::Event::OnSeasonWillStart);
        host_.Start(UnpauseAfterFade(game));
    }

    void OpenPauseScreen(Vaskor::Game& game, std::function<void()> onResume) override {
        ++pauseScreens;
        if (onPauseScreen) onPauseScreen(game);
        onResume();
    }

    void ShowEnding(Vaskor::Game& /*game*/, const std::string& endingID, DeadlySinCategory* /*category*/,
                    Callback onShown, Callback onClosed) override {
        ++endingScreens;
        host_.Start(ShowThenClose(endingID, std::move(onShown), std::move(onClosed)));
    }

    float endingSeconds = 2.0f;
    int titleScreens = 0;
    int pauseScreens = 0;
    int endingScreens = 0;
    std::vector<std::string> occurred;
    std::function<void(Vaskor::Game&)> onPauseScreen;

private:
    Engine::Routine UnpauseAfterFade(Vaskor::Game& game) {
        co_await Engine::WaitSeconds(0.66f);
        game.time->SetPaused(false);
    }

    Engine::Routine ShowThenClose(std::string endingID, Callback onShown, Callback onClosed) {
        co_await Engine::WaitSeconds(endingSeconds);
        occurred.push_back(endingID);
        onShown();
        onClosed();
    }

    Vaskor::IConfessionary& confessionary_;
    Engine::RoutineHost host_;
};

}  // namespace TestSupport
