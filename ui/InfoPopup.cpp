/*
 * Shows one text in a modal popup that starts its show state in Awake, with nothing left for the
 * caller to start. Spawn clones it and writes the text; the template's event and the button then
 * lead to the sounds and the hide state.
 */
#include "ui/InfoPopup.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

InfoPopup* InfoPopup::Spawn(Engine::SceneObject& parent, const std::string& text) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[InfoPopup] No game templates to open the popup with.");
        return nullptr;
    }
    auto* popup = ScreenSpawn::Spawn<InfoPopup>(game->uiTemplates->InfoPopupTemplate, &parent,
                                                ScreenSpawn::Placement::AttachedKeepLocal);
    if (popup) popup->SetContent(text);
    return popup;
}

void InfoPopup::Awake() {
    ModalPopup::Awake();
    HideUntilShown();
    Play(kShowState);
}

void InfoPopup::OnContinue() {
    Sounds* sounds = GameSounds();
    // Sounds may be missing; the hide state is played either way, so the button still works.
    if (sounds) sounds->PlayButtonTap();
    Play(kHideState);
    if (sounds) sounds->PlayModal(false);
}

bool InfoPopup::OnPopupEvent(const std::string& name, const std::string& /*argument*/) {
    if (name != "PlayUnwrap") return false;
    if (Sounds* sounds = GameSounds()) sounds->PlayModal(true);
    return true;
}

}  // namespace Vaskor
