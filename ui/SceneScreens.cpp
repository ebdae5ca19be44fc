/*
 * Builds and removes the screens the game root asks for, storing what must outlive the call in
 * Game: the template registry, the tutorial views and the particle layer. LoadTemplates has to
 * come before SpawnParticles, which does nothing without the registry. The object also registers
 * itself as the host of the ending screens for as long as it lives.
 */
#include "ui/SceneScreens.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/scene/SceneObject.h"
#include "ui/AnimatedCoin.h"
#include "ui/CanvasParticles.h"
#include "ui/Confessionary.h"
#include "ui/DayEndView.h"
#include "ui/EndGameScreen.h"
#include "ui/LoadingScreen.h"
#include "ui/MainMenu.h"
#include "ui/NightPassingTransition.h"
#include "ui/PauseScreen.h"
#include "ui/SceneTutorialViews.h"
#include "ui/SeasonEndScreen.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {

SceneScreens::SceneScreens(LoadingScreen* loading) : loading_(loading) { EndingScreensHost::Set(this); }

SceneScreens::~SceneScreens() {
    // Clears the host only if it is still this object, so a successor that has already registered
    // itself stays in place.
    if (EndingScreensHost::Get() == this) EndingScreensHost::Set(nullptr);
}

Engine::Routine SceneScreens::LoadTemplates(Game& game) {
    // The registry is handed to the game before loading starts, so it is owned there while the
    // returned routine runs.
    game.uiTemplates = std::make_unique<UIResources>();
    return game.uiTemplates->Load();
}

void SceneScreens::SpawnTopBar(Game& game) {
    TopPanel::Spawn(game);
    game.callbacks.views = MakeSceneTutorialViews(game);
}

IConfessionary* SceneScreens::SpawnConfessionary(Game& game) {
    Confessionary* confessionary = Confessionary::Spawn(game);
    // Every later screen is drawn above it.
    if (confessionary) confessionary->GetObject().SetSiblingIndex(0);
    return confessionary;
}

void SceneScreens::SpawnParticles(Game& game) {
    if (game.uiTemplates) game.canvasParticles = CanvasParticles::Spawn(*game.uiTemplates);
}

void SceneScreens::InitializeCoins(Game& game) { AnimatedCoin::Initialize(game); }

Engine::Routine SceneScreens::CloseLoadingScreen(Game& /*game*/) {
    // The reference is weak, so a loading screen that is already gone gives an empty routine
    // instead of a dangling pointer.
    if (LoadingScreen* loading = loading_.Get()) return loading->Close();
    return {};
}

void SceneScreens::OpenTitleScreen(Game& game) {
    if (game.rt) MainMenu::Spawn(game, *game.rt);
}

void SceneScreens::OpenPauseScreen(Game& game, std::function<void()> onResume) {
    // onResume is passed as a copy, not moved, because it must still be callable here when the
    // spawn fails.
    if (!game.rt || !PauseScreen::Spawn(game, *game.rt, onResume)) {
        // Without the screen the game goes on at once.
        if (onResume) onResume();
    }
}

namespace {

template <typename Screen>
void DestroyAll(Engine::SceneObject& parent) {
    // The screens are gathered first and destroyed afterwards, so the search never walks a tree
    // that is being changed.
    std::vector<Screen*> screens;
    parent.GetComponentsInChildren(screens, true);
    for (Screen* screen : screens) screen->GetObject().Destroy();
}

}  // namespace

void SceneScreens::CloseForReset(Game& game) {
    if (!game.rt) return;
    DestroyAll<DayEndView>(*game.rt);
    DestroyAll<NightPassingTransition>(*game.rt);
    DestroyAll<SeasonEndScreen>(*game.rt);
}

void SceneScreens::ShowEnding(Game& game, const std::string& endingID, DeadlySinCategory* category, Callback onShown,
                              Callback onClosed) {
    EndGameScreen::Spawn(game, endingID, category, std::move(onShown), std::move(onClosed));
}

}  // namespace Vaskor
