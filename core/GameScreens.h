#pragma once
// The screens the root builds at start-up, the title screen, and the pause
// screen a loaded working day resumes behind. The game core never touches
// a scene object itself: the running game installs the real screens
// (Game::SetScreens); headless runs and tests keep this default, which
// builds nothing, has no confessionary view, closes the loading screen at
// once, opens no title screen and resumes from the pause screen at once.

#include <functional>

#include "engine/Routine.h"

namespace Vaskor {

class Game;
class IConfessionary;

class GameScreens {
public:
    virtual ~GameScreens() = default;

    // The UI template registry and its loading routine (one template per frame).
    virtual Engine::Routine LoadTemplates(Game& /*game*/) { return {}; }
    // The top bar, and what the tutorial's waits see of the scene (Game::callbacks.views).
    virtual void SpawnTopBar(Game& /*game*/) {}
    // The confessionary view, made the root's first child so that every
    // later screen is drawn above it; the screens own it. Null: none.
    virtual IConfessionary* SpawnConfessionary(Game& /*game*/) { return nullptr; }
    // The weather particle layer, kept in Game::canvasParticles.
    virtual void SpawnParticles(Game& /*game*/) {}
    // The flying coins.
    virtual void InitializeCoins(Game& /*game*/) {}
    // The loading screen's closing routine (it fades out).
    virtual Engine::Routine CloseLoadingScreen(Game& /*game*/) { return {}; }

    // The title screen with the graveyard, opened when no priest is alive
    // (the death redirect on); a new priest starts from it.
    virtual void OpenTitleScreen(Game& /*game*/) {}
    // The pause screen, which pauses the clock while it is open; `onResume`
    // runs when the player closes it.
    virtual void OpenPauseScreen(Game& /*game*/, std::function<void()> onResume) { onResume(); }
    // After an ending, the new game takes the screen: whatever the old
    // priest's evening left open (the end-of-day menu, the night) goes. The
    // ending page stays until the player leaves it.
    virtual void CloseForReset(Game& /*game*/) {}
};

}  // namespace Vaskor
