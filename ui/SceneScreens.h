#pragma once
// The screens the game root builds at start-up, in the running game: the
// template registry, the top bar, the confessionary (the root canvas's
// first child, so every later screen is drawn above it), the weather layer,
// the flying coins between the purse and the person, and the loading
// screen's fade; the title screen with the graveyard, the pause screen, and
// the ending screen of a priesthood (it is the ending screen in play while
// it lives).

#include <string>

#include "core/GameScreens.h"
#include "core/IEndingScreens.h"
#include "engine/scene/WeakRef.h"

namespace Vaskor {

class LoadingScreen;

class SceneScreens : public GameScreens, public IEndingScreens {
public:
    // The loading screen the play scene opened before the root started.
    explicit SceneScreens(LoadingScreen* loading);
    ~SceneScreens() override;
    SceneScreens(const SceneScreens&) = delete;
    SceneScreens& operator=(const SceneScreens&) = delete;

    Engine::Routine LoadTemplates(Game& game) override;
    void SpawnTopBar(Game& game) override;
    IConfessionary* SpawnConfessionary(Game& game) override;
    void SpawnParticles(Game& game) override;
    void InitializeCoins(Game& game) override;
    Engine::Routine CloseLoadingScreen(Game& game) override;
    void OpenTitleScreen(Game& game) override;
    void OpenPauseScreen(Game& game, std::function<void()> onResume) override;
    void CloseForReset(Game& game) override;
    void ShowEnding(Game& game, const std::string& endingID, DeadlySinCategory* category, Callback onShown,
                    Callback onClosed) override;

private:
    Engine::WeakRef<LoadingScreen> loading_;
};

}  // namespace Vaskor
