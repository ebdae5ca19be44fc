/*
 * Opens a popup about one content deck and drives it until it closes, in a live form that is
 * animated and heard and a dry form that stands still and silent. Both go through SpawnFilled,
 * which clones the template and hands the deck to Fill. Fill also records the form in dryRun, and
 * OnContinue later chooses the way of closing by it.
 */
#include "ui/ImprovementPopup.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

ImprovementPopup* ImprovementPopup::SpawnFilled(Engine::SceneObject& parent, const GameDeckDefinition& deck, bool dry) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[ImprovementPopup] No game templates to open the popup with.");
        return nullptr;
    }
    auto* popup = ScreenSpawn::Spawn<ImprovementPopup>(game->uiTemplates->ImprovementPopupTemplate, &parent);
    if (popup) popup->Fill(deck, dry);
    return popup;
}

ImprovementPopup* ImprovementPopup::Spawn(Engine::SceneObject& parent, const GameDeckDefinition& deck) {
    return SpawnFilled(parent, deck, false);
}

ImprovementPopup* ImprovementPopup::SpawnDry(Engine::SceneObject& parent, const GameDeckDefinition& deck) {
    return SpawnFilled(parent, deck, true);
}

// The game passed in supplies only the parent canvas, since SpawnFilled takes the templates from
// Game::Get(). Without a canvas the returned routine is empty.
Engine::Routine ImprovementPopup::DoRoutine(Game& game, const GameDeckDefinition& deck) {
    if (!game.rt) return {};
    return ScreenSpawn::WaitUntilGone(Spawn(*game.rt, deck));
}

void ImprovementPopup::Fill(const GameDeckDefinition& deck, bool dry) {
    dryRun = dry;
    if (Engine::Text* text = title.Get()) text->text = deck.improvementName;
    if (Engine::Image* image = icon.Get()) image->sprite = deck.icon;
    if (Engine::Image* image = iconEcho.Get()) image->sprite = deck.icon;
    if (Engine::Text* text = description.Get()) text->text = deck.unlockMessage;
    // The show state is started below and not in Awake, as InfoPopup does it, because only Fill
    // knows which form was asked for.
    if (dry) return;
    if (Sounds* sounds = GameSounds()) sounds->PlayImprovement();
    Play(kShowState);
}

void ImprovementPopup::OnContinue() {
    Sounds* sounds = GameSounds();
    if (sounds) sounds->PlayButtonTap();
    // Fill starts no show state for the dry form, so it is destroyed here without the hide state
    // or the minimize sound.
    if (dryRun) {
        GetObject().Destroy();
        return;
    }
    if (sounds) sounds->PlayModal(false);
    Play(kHideState);
}

bool ImprovementPopup::OnPopupEvent(const std::string& name, const std::string& /*argument*/) {
    if (name != "OnIconLandedSound") return false;
    if (Sounds* sounds = GameSounds()) sounds->PlayImprovementDing();
    return true;
}

void ImprovementPopup::Read(Engine::TemplateFields& fields) {
    ModalPopup::Read(fields);
    fields.ReadRef("title", title);
    fields.ReadRef("icon", icon);
    fields.ReadRef("iconEcho", iconEcho);
    fields.ReadRef("description", description);
}

void ImprovementPopup::RemapReferences(const Engine::CloneMap& map) {
    ModalPopup::RemapReferences(map);
    map.Remap(title);
    map.Remap(icon);
    map.Remap(iconEcho);
    map.Remap(description);
}

}  // namespace Vaskor
