/*
 * Opens, shows and closes the popups that end the working day. Spawn makes the popup from its
 * template and passes the text to Initialize, which stops the clock. Start then gives Open to the
 * game as a routine, and that lets the confessional empty before it plays the show state.
 * OnContinue only plays the hide state; the day-ending popup moves on to the end of the day from
 * OnHidden.
 */
#include "ui/WorkEndingPopup.h"

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/IConfessionary.h"
#include "core/IDayEndRoutines.h"
#include "engine/Log.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// Takes a pointer to member rather than the entry itself, so the templates are reached only after
// the game and its table are known to exist. Null when they do not, or when the spawn yields
// nothing.
template <typename Popup>
Popup* SpawnWith(const UITemplate UIResources::*entry, Engine::SceneObject& parent, const std::string& text,
                 const char* owner) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning(std::string("[") + owner + "] No game templates to open the popup with.");
        return nullptr;
    }
    auto* popup = ScreenSpawn::Spawn<Popup>((*game->uiTemplates).*entry, &parent,
                                            ScreenSpawn::Placement::AttachedKeepLocal);
    if (popup) popup->Initialize(text);
    return popup;
}

}  // namespace

void WorkEndingPopup::Awake() {
    ModalPopup::Awake();
    HideUntilShown();
    game = Game::Get();
}

void WorkEndingPopup::Initialize(const std::string& text) {
    SetContent(text);
    GameTime* time = game ? game->time.get() : nullptr;
    // A day that has already ended keeps its clock and its OnDayEnded mark; only the text is set
    // then.
    if (!time || time->lastTriggeredEvent == GameTime::Event::OnDayEnded) return;
    time->JumpToEndOfWork();
    time->SetPaused(true);
    // A save taken while the popup is up resumes into the end of the day.
    time->OverrideLastEvent(GameTime::Event::EndWork);
}

void WorkEndingPopup::Start() {
    if (game) game->Start(Open(Engine::WeakRef<WorkEndingPopup>(this)));
}

// Takes a weak reference because the game runs the routine and the popup may be destroyed during
// the waits. With nobody confessing there is no wait at all.
Engine::Routine WorkEndingPopup::Open(Engine::WeakRef<WorkEndingPopup> popup) {
    Game* game = popup.Get() ? popup.Get()->game : nullptr;
    IConfessionary* confessionary = game ? game->confessionary : nullptr;
    if (confessionary && confessionary->current()) {
        co_await confessionary->RemovePersonAsync();
        co_await Engine::WaitSeconds(kAfterPersonLeft);
    }
    // Looked up afresh: a pointer taken before the waits could dangle by now.
    WorkEndingPopup* shown = popup.Get();
    if (!shown || shown->GetObject().IsDestroyed()) co_return;
    if (shown->SoundsOnShow()) {
        if (Sounds* sounds = GameSounds()) sounds->PlayModal(true);
    }
    shown->Play(kShowState);
}

DayEndingPopup* DayEndingPopup::Spawn(Engine::SceneObject& parent, const std::string& eventText) {
    return SpawnWith<DayEndingPopup>(&UIResources::DayEndPopupTemplate, parent, eventText, "DayEndingPopup");
}

void DayEndingPopup::OnContinue() {
    if (Sounds* sounds = GameSounds()) {
        sounds->PlayButtonTap();
        sounds->PlayModal(false);
    }
    Play(kHideState);
}

// The routine is started on the game, not on this popup, which has closed by then.
void DayEndingPopup::OnHidden() {
    if (game && game->dayEnd && !game->IsAtSeasonEnd(false)) game->Start(game->dayEnd->EndDay(*game));
}

bool DayEndingPopup::OnPopupEvent(const std::string& name, const std::string& /*argument*/) {
    if (name != "PlayUnwrap") return false;
    if (Sounds* sounds = GameSounds()) sounds->PlayModal(true);
    return true;
}

BurnOnStakePopup* BurnOnStakePopup::Spawn(Engine::SceneObject& parent, const std::string& text) {
    return SpawnWith<BurnOnStakePopup>(&UIResources::BurnOnStakePopupTemplate, parent, text, "BurnOnStakePopup");
}

// Without sounds a known id passes silently; an unknown one warns either way.
void BurnOnStakePopup::PlaySound(const std::string& id) {
    Sounds* sounds = GameSounds();
    if (id == "unwrap") {
        if (sounds) sounds->PlayModal(true);
    } else if (id == "wrap") {
        if (sounds) sounds->PlayModal(false);
    } else if (id == "burn") {
        if (sounds) sounds->PlayBurnOnStake();
    } else {
        Engine::Log::Warning("[BurnOnStakePopup] Unhandled sound id: " + id);
    }
}

// No closing sound here, unlike the day-ending popup: the template's "wrap" event asks for it.
void BurnOnStakePopup::OnContinue() {
    if (Sounds* sounds = GameSounds()) sounds->PlayButtonTap();
    Play(kHideState);
}

bool BurnOnStakePopup::OnPopupEvent(const std::string& name, const std::string& argument) {
    if (name != "PlaySound") return false;
    PlaySound(argument);
    return true;
}

}  // namespace Vaskor
