/*
 * Fills one page of the season-end sequence and plays its entrance. Populate keeps the sequence as
 * the page's parent and writes the clock's season and the season's counters into the texts once;
 * later changes to the counters do not reach the page. OnPageEntered handles sound and animation
 * apart from that.
 */
#include "ui/StatsScreen.h"

#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/SeasonStats.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/SeasonEndScreen.h"
#include "ui/Sounds.h"

namespace Vaskor {
namespace {

// A label the template does not supply is skipped, so the others are still filled.
void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* field = text.Get()) field->text = value;
}

}  // namespace

void StatsScreen::Populate(SeasonEndScreen& sequence, Game& game, bool willDoAnim) {
    parent = &sequence;
    // Seasons count from 0 and are shown from 1: a clock at 3 gives "End of Season 4", and no
    // clock gives season 1.
    const int season = game.time ? game.time->GetCurrentSeason() : 0;
    SetText(title, "- End of Season " + std::to_string(season + 1) + " -");
    // stats may refer to this object, so it has to be a named local that lives until the last
    // counter is written.
    const SeasonStats none;
    const SeasonStats& stats = game.seasonStats ? *game.seasonStats : none;
    SetText(totalNumber, std::to_string(stats.peopleConfessed));
    SetText(forgivenNumber, std::to_string(stats.peopleForgiven));
    SetText(punishedNumber, std::to_string(stats.peoplePunished));
    SetText(storiesNumber, std::to_string(stats.storiesPlayed));
    SetText(eventsNumber, std::to_string(stats.specialEventsPlayed));
    if (willDoAnim) SetAlpha(0);
}

void StatsScreen::OnPageEntered() {
    if (Game* game = GetGame(); game && game->sounds) game->sounds->PlayModal(true);
    PlayShow();
}

void StatsScreen::Read(Engine::TemplateFields& fields) {
    SeasonSubPage::Read(fields);
    fields.ReadRef("title", title);
    fields.ReadRef("totalNumber", totalNumber);
    fields.ReadRef("forgivenNumber", forgivenNumber);
    fields.ReadRef("punishedNumber", punishedNumber);
    fields.ReadRef("storiesNumber", storiesNumber);
    fields.ReadRef("eventsNumber", eventsNumber);
}

void StatsScreen::RemapReferences(const Engine::CloneMap& map) {
    SeasonSubPage::RemapReferences(map);
    map.Remap(title);
    map.Remap(totalNumber);
    map.Remap(forgivenNumber);
    map.Remap(punishedNumber);
    map.Remap(storiesNumber);
    map.Remap(eventsNumber);
}

}  // namespace Vaskor
