#pragma once
// The screens a headless game needs to go on by itself, without a scene:
//
// - the confessionary is the given stand-in;
// - the endings table is the shipped one (its "Trigger" column); the
//   ending screen "shows" for `endingSeconds`, then reports itself shown
//   and closed;
// - the title screen starts a new priest at once, as a player tapping "New
//   game" does: a new priest, OnSeasonWillStart, and the clock unpaused
//   0.66 s later;
// - the pause screen of a resumed working day is closed at once, after
//   `onPauseScreen` has seen the game as it was loaded.
//
// The stand-in counts what it was asked to show.

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/GameScreens.h"
#include "core/GameTime.h"
#include "core/IEndingScreens.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "foundation/CSVReader.h"

namespace TestSupport {

class StandInScreens : public Vaskor::GameScreens, public Vaskor::IEndingScreens {
public:
    StandInScreens(Vaskor::IConfessionary& confessionary, const std::string& endingsTable)
        : confessionary_(confessionary) {
        try {
            const Imbrel::CSVReader table(endingsTable);
            for (const Imbrel::CSVData& row : table.data()) {
                endings_.insert(row.StringValue("Trigger"));
            }
        } catch (const std::exception&) {
            // An unreadable table knows no ending.
        }
    }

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

    bool HasEnding(const std::string& endingID) const override { return endings_.count(endingID) > 0; }
    void OnEndingOccured(const std::string& endingID) override { occurred.push_back(endingID); }
    void ShowEnding(const std::string& /*endingID*/, DeadlySinCategory* /*category*/, Callback onShown,
                    Callback onClosed) override {
        ++endingScreens;
        host_.Start(ShowThenClose(std::move(onShown), std::move(onClosed)));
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

    Engine::Routine ShowThenClose(Callback onShown, Callback onClosed) {
        co_await Engine::WaitSeconds(endingSeconds);
        onShown();
        onClosed();
    }

    Vaskor::IConfessionary& confessionary_;
    std::set<std::string> endings_;
    Engine::RoutineHost host_;
};

}  // namespace TestSupport
