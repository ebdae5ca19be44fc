/*
 * Dresses one page for one of four seasons from a fixed table that pairs texture and label with an
 * ambience and a kind of weather. Populate has to come first: it stores the sound player and
 * weather layer that the later steps reach through weak references, picks the look, then repeats
 * the finished background. Weather starts during that call, while the ambience only waits in
 * envSound until the page is entered. Leaving through Next silences the sound, and destruction
 * stops the particles.
 */
#include "ui/NextSeasonScreen.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/CanvasParticles.h"
#include "ui/SeasonEndScreen.h"
#include "ui/Sounds.h"

namespace Vaskor {

// Both references are stored before ShowSeason, because StartWeather reads canvasParticles during
// that call. Tiling comes last, since the clones take over the texture the tile has by then.
// Without a clock the season counts as Any.
void NextSeasonScreen::Populate(SeasonEndScreen& sequence, Game& game) {
    parent = &sequence;
    sounds = game.sounds;
    canvasParticles = game.canvasParticles;

    ShowSeason(game.time ? game.time->GetNextSeasonType() : GameTime::Season::Any);
    TileBackground();
}

void NextSeasonScreen::ShowSeason(GameTime::Season season) {
    struct Look {
        GameTime::Season season;
        const std::string* texture;
        const char* name;
        GameEnvironment ambience;
        Weather weather;
    };
    // The rows point at the member strings instead of copying them; the table lives only for this
    // call. Any has no row, so its search yields the end iterator.
    const Look looks[] = {
        {GameTime::Season::Spring, &spring, "Spring", GameEnvironment::SeasonSpring, Weather::None},
        {GameTime::Season::Summer, &summer, "Summer", GameEnvironment::SeasonSummer, Weather::None},
        {GameTime::Season::Autumn, &fall, "Fall", GameEnvironment::SeasonAutumn, Weather::Rain},
        {GameTime::Season::Winter, &winter, "Winter", GameEnvironment::SeasonWinter, Weather::Snow},
    };
    const auto look =
        std::find_if(std::begin(looks), std::end(looks), [season](const Look& l) { return l.season == season; });
    Weather weather = Weather::None;
    if (look == std::end(looks)) {
        Engine::Log::Warning("[NextSeasonScreen] Cannot handle |Any| season type.");
        envSound = GameEnvironment::None;
    } else {
        if (Engine::RawImage* tile = background.Get()) tile->texture = *look->texture;
        if (Engine::Text* text = label.Get()) text->text = look->name;
        envSound = look->ambience;
        weather = look->weather;
    }
    StartWeather(weather);
}

void NextSeasonScreen::TileBackground() {
    Engine::RawImage* tile = background.Get();
    if (!tile) return;
    const float tileWidth = tile->GetTransform().GetSize().x;
    // Written as a negation so that a NaN width is refused too; the width is a divisor below.
    if (!(tileWidth > 0)) {
        Engine::Log::Warning("[NextSeasonScreen] The background tile " + tile->GetObject().GetPath() +
                             " has no width; it is not repeated.");
        return;
    }
    // Rounded up so that the last tile reaches the edge: a page 1000 wide with tiles of 300 gives
    // 3.33, hence 4 tiles, the first one and 3 clones.
    const float tiles = std::ceil(GetTransform().GetSize().x / tileWidth);
    if (tiles > kMaxTiles) {
        Engine::Log::Warning("[NextSeasonScreen] The background tile " + tile->GetObject().GetPath() +
                             " is too narrow; the page shows only " + std::to_string(kMaxTiles) + " of it.");
    }
    // Capped while still a float, because converting a float too large for int is undefined.
    const int count = static_cast<int>(std::min<float>(tiles, kMaxTiles));
    Engine::SceneObject* row = tile->GetObject().GetParent();
    for (int copy = 1; copy < count; ++copy) {
        Engine::SceneObject* clone = tile->GetObject().Clone(row);
        // Copies 1, 2 and 3 get the x scales -1, 1 and -1.
        if (clone) clone->GetTransform().SetLocalScale({copy % 2 == 1 ? -1.0f : 1.0f, 1});
    }
}

void NextSeasonScreen::StartWeather(Weather weather) {
    Engine::RawImage* overlay = weatherParticles.Get();
    CanvasParticles* particles = canvasParticles.Get();
    if (weather == Weather::None || !particles) {
        if (overlay) overlay->GetObject().SetActive(false);
        return;
    }
    // None has returned above, so whatever is not rain here is snow.
    particles->PlayEffect(weather == Weather::Rain ? particles->rainTemplate : particles->snowTemplate);
    if (overlay) {
        overlay->renderTarget = particles->GetTextureName();
        overlay->GetObject().SetActive(true);
    }
    particles->FullScreenEffect();
}

void NextSeasonScreen::OnPageEntered() {
    if (Sounds* player = sounds.Get()) player->PlayEnvironment(envSound);
    PlayShow();
}

void NextSeasonScreen::OnNext() {
    if (Sounds* player = sounds.Get()) player->PlayEnvironment(GameEnvironment::None);
    SeasonSubPage::OnNext();
}

void NextSeasonScreen::OnDestroy() {
    SeasonSubPage::OnDestroy();
    if (CanvasParticles* particles = canvasParticles.Get()) particles->Stop();
}

void NextSeasonScreen::Read(Engine::TemplateFields& fields) {
    SeasonSubPage::Read(fields);
    fields.ReadRef("weatherParticles", weatherParticles);
    fields.ReadRef("background", background);
    fields.ReadRef("label", label);
    fields.Read("spring", spring);
    fields.Read("summer", summer);
    fields.Read("fall", fall);
    fields.Read("winter", winter);
}

// A reference added to Read needs its line here as well, so that a clone points at its own
// objects; the texture paths are plain strings and need none.
void NextSeasonScreen::RemapReferences(const Engine::CloneMap& map) {
    SeasonSubPage::RemapReferences(map);
    map.Remap(weatherParticles);
    map.Remap(background);
    map.Remap(label);
}

}  // namespace Vaskor
