/*
 * Shows one past game as a stone with name, ending and seasons served, and opens a larger view
 * when tapped. Populate keeps a copy of the history entry beside the texts, and OnTapped hands the
 * whole stone to that view.
 */
#include "ui/TombStone.h"

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/EndingManager.h"
#include "ui/TombstoneView.h"

namespace Vaskor {

// Written by hand to leave out tapped_, so a copy makes its own subscription in Awake. A new field
// must be added to this list, or copies lose its value.
TombStone::TombStone(const TombStone& other)
    : Component(other),
      image(other.image),
      priestName(other.priestName),
      deathReason(other.deathReason),
      duration(other.duration),
      button(other.button),
      entry(other.entry) {}

void TombStone::Awake() {
    if (Engine::Button* tap = button.Get()) tapped_ = tap->onClick.Subscribe([this] { OnTapped(); });
}

void TombStone::Populate(const GameHistory::Entry& shown, const EndingManager* endings) {
    entry = shown;
    if (Engine::Text* name = priestName.Get()) name->text = shown.displayName();
    if (Engine::Text* reason = deathReason.Get()) {
        // Without an ending manager the line reads "Ending: Unknown".
        reason->text = "Ending: " + (endings ? endings->GetShort(shown.endingID) : std::string("Unknown"));
    }
    if (Engine::Text* served = duration.Get()) served->text = DurationText(shown);
}

std::string TombStone::DurationText(const GameHistory::Entry& shown) {
    std::string text = "Season " + std::to_string(shown.startSeason + 1);
    // Seasons are stored from 0: start 0 and end 2 give "Season 1-3", while 2 and 2 give just
    // "Season 3".
    if (shown.endSeason != shown.startSeason) text += "-" + std::to_string(shown.endSeason + 1);
    return text;
}

void TombStone::OnTapped() {
    Game* game = Game::Get();
    // Without a running game or its rt the tap does nothing.
    if (game && game->rt) TombstoneView::Spawn(*game->rt, *this);
}

void TombStone::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("image", image);
    fields.ReadRef("priestName", priestName);
    fields.ReadRef("deathReason", deathReason);
    fields.ReadRef("duration", duration);
    fields.ReadRef("button", button);
}

void TombStone::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(image);
    map.Remap(priestName);
    map.Remap(deathReason);
    map.Remap(duration);
    map.Remap(button);
}

}  // namespace Vaskor
