/*
 * Assembles a game root from its services, tables and screens, then starts it. The loading screen
 * is spawned before the content tables are read and is then passed on to the scene screens.
 * StartUp comes last, so it runs with every one of these members already set on the root.
 */
#include "ui/GameBoot.h"

#include <memory>

#include "core/Game.h"
#include "core/DayEndRoutines.h"
#include "core/GameData.h"
#include "engine/Settings.h"
#include "engine/scene/Scene.h"
#include "telemetry/CrashReporter.h"
#include "telemetry/MixPanelTracker.h"
#include "ui/LoadingScreen.h"
#include "ui/SceneDayEndScreens.h"
#include "ui/ScenePresentation.h"
#include "ui/SceneScreens.h"
#include "ui/Sounds.h"
#include "ui/UIComponents.h"

namespace Vaskor {

void BootGame(Game& game, Engine::Scene& scene) {
    // The crash reporter first, so it hears everything start-up logs.
    if (Imbrel::CrashReporter* reporter = Imbrel::CrashReporter::GetOrCreate()) {
        reporter->Initialize(Engine::Settings::Get("crashReportUrl"), true);
    }
    UIComponents::Register();
    LoadingScreen* loading = LoadingScreen::Spawn(scene.GetCanvas());
    game.data = GameData::LoadFromContent();
    game.sounds = Sounds::Spawn(scene.GetCanvas());
    game.SetScreens(std::make_unique<SceneScreens>(loading));
    game.SetPresentation(std::make_unique<ScenePresentation>(game));
    // The routines take ownership of their screens, so the root frees both together through
    // dayEnd.
    game.dayEnd = std::make_unique<DayEndRoutines>(std::make_unique<SceneDayEndScreens>());
    game.tracker = Tracking::MixPanelTracker::GetOrCreate();
    game.StartUp();
}

}  // namespace Vaskor
