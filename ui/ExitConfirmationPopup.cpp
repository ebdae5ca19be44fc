/*
 * Holds the game clock still while the quit question is open and settles who starts it again.
 * Awake notes the clock's state in startsPaused before pausing, and OnNevermind uses that note to
 * leave the clock alone, pass the restart to an open PauseScreen or restart it itself.
 */
#include "ui/ExitConfirmationPopup.h"

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/PauseScreen.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// Null without a game or a clock; callers then skip the pausing.
GameTime* Clock() {
    Game* game = Game::Get();
    return game ? game->time.get() : nullptr;
}

}  // namespace

// Leaves out the back key and the click subscriptions, which a clone makes for itself in Awake.
ExitConfirmationPopup::ExitConfirmationPopup(const ExitConfirmationPopup& other)
    : Component(other), exitBtn(other.exitBtn), nevermindBtn(other.nevermindBtn), startsPaused(other.startsPaused) {}

ExitConfirmationPopup::~ExitConfirmationPopup() = default;

ExitConfirmationPopup* ExitConfirmationPopup::Spawn(Engine::SceneObject& parent) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[ExitConfirmationPopup] No game templates to open the popup with.");
        return nullptr;
    }
    return ScreenSpawn::Spawn<ExitConfirmationPopup>(game->uiTemplates->VayaConDios, &parent,
                                                     ScreenSpawn::Placement::AttachedKeepLocal);
}

void ExitConfirmationPopup::Awake() {
    if (GameTime* clock = Clock()) {
        // Must be read before SetPaused(true), or it would no longer tell who stopped the clock.
        startsPaused = clock->isPaused;
        clock->SetPaused(true);
    }
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* exit = exitBtn.Get()) exitClicked_ = exit->onClick.Subscribe([this] { OnExit(); });
    if (Engine::Button* stay = nevermindBtn.Get()) {
        nevermindClicked_ = stay->onClick.Subscribe([this] { OnNevermind(); });
    }
}

void ExitConfirmationPopup::OnDestroy() { backKey_.reset(); }

void ExitConfirmationPopup::OnExit() { Engine::Platform::Quit(); }

void ExitConfirmationPopup::OnNevermind() {
    // A back key after a tap must not touch the clock a second time.
    if (GetObject().IsDestroyed()) return;
    GetObject().Destroy();
    // The clock was stopped before the popup opened, so the restart is not the popup's to make.
    if (startsPaused) return;
    // A pause screen that opened above this popup found the clock stopped;
    // the restart is now its to make, on resume.
    if (PauseScreen* pause = PauseScreen::Instance) {
        pause->timeWasRunning = true;
        return;
    }
    if (GameTime* clock = Clock()) clock->SetPaused(false);
}

void ExitConfirmationPopup::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("exitBtn", exitBtn);
    fields.ReadRef("nevermindBtn", nevermindBtn);
}

void ExitConfirmationPopup::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(exitBtn);
    map.Remap(nevermindBtn);
}

}  // namespace Vaskor
