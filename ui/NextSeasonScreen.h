#pragma once
// The season-end page of the coming season: its name over its own
// background, tiled across the page (every other tile mirrored, so that
// neighbours join seamlessly), rain in autumn and snow in winter from the
// game's weather layer (CanvasParticles), and the season's ambience loop
// from the moment the page is entered. Its Next button stops the ambience
// before the sequence goes on; the weather stops when the page goes.
//
// A season of the kind Any has no look of its own: the page warns and
// keeps its template's background and label, without loop or weather. A
// background tile without width is not repeated (with a warning).

#include <memory>
#include <string>

#include "core/GameTime.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "ui/GameEnvironment.h"
#include "ui/SeasonSubPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class CanvasParticles;
class Game;
class Sounds;

class NextSeasonScreen : public SeasonSubPage {
public:
    // At most this many tiles cover the page, however narrow the tile.
    static constexpr int kMaxTiles = 32;

    // Shows the season the clock goes to next (ShowSeason), then tiles the
    // background across the page.
    void Populate(SeasonEndScreen& sequence, Game& game);
    // Chooses the background tile's texture, the label, the ambience and the
    // weather for the season.
    void ShowSeason(GameTime::Season season);
    void OnPageEntered() override;
    void OnNext() override;

    Engine::WeakRef<Engine::RawImage> weatherParticles;
    Engine::WeakRef<Engine::RawImage> background;
    Engine::WeakRef<Engine::Text> label;
    // The background textures, by resource path.
    std::string spring, summer, fall, winter;
    Engine::WeakRef<CanvasParticles> canvasParticles;
    Engine::WeakRef<Sounds> sounds;
    GameEnvironment envSound = GameEnvironment::None;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<NextSeasonScreen>(*this); }
    // The page's references (SeasonSubPage), "weatherParticles",
    // "background", "label" and the texture paths "spring", "summer",
    // "fall", "winter".
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    enum class Weather { None, Rain, Snow };

    // n - 1 copies of the tile, n the tiles it takes to cover the page.
    void TileBackground();
    void StartWeather(Weather weather);
};

}  // namespace Vaskor
