#include "ui/SceneScreens.h"

#include <memory>

#include "core/Game.h"
#include "ui/CanvasParticles.h"
#include "ui/LoadingScreen.h"
#include "ui/UIResources.h"

namespace Vaskor {

SceneScreens::SceneScreens(LoadingScreen* loading) : loading_(loading) {}

Engine::Routine SceneScreens::LoadTemplates(Game& game) {
    game.uiTemplates = std::make_unique<UIResources>();
    return game.uiTemplates->Load();
}

void SceneScreens::SpawnTopBar(Game& /*game*/) {}

IConfessionary* SceneScreens::SpawnConfessionary(Game& /*game*/) { return nullptr; }

void SceneScreens::SpawnParticles(Game& game) {
    if (game.uiTemplates) CanvasParticles::Spawn(*game.uiTemplates);
}

void SceneScreens::InitializeCoins(Game& /*game*/) {}

Engine::Routine SceneScreens::CloseLoadingScreen(Game& /*game*/) {
    if (LoadingScreen* loading = loading_.Get()) return loading->Close();
    return {};
}

}  // namespace Vaskor
