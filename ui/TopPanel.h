#pragma once
// The top bar above the confessionary: the day line (with the season's name
// once the player has seen a new season), the gold, the confession-hours
// clock, the row of sin gauges and the swipe tutorial's hint.
//
// Every frame it writes the day line and the gold from the game: nothing
// without a game or while no priest is alive; a game without a clock or a
// purse is reported once ("[TopPanel] Game not set properly...") and the
// texts are left alone. The skin in use sets the backgrounds' sprites and
// the texts' colour; without a skin the template's own look stays.
//
// The bar keeps the height its template gives it on a tall screen and never
// takes more than kMaxHeightShare of the screen's height: on a wide screen
// its content is scaled down evenly and widened to keep spanning the bar
// (the day at the left edge, the purse at the right), and the backgrounds
// shrink to the scaled height. It follows the window's size.
//
// The top bar is cloned once at start-up and lives for the whole run;
// Current() gives it to the screens that dress it (the skins) or fly coins
// to its purse.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Clock;
class Game;
class GameTime;
class SinCategoryView;
class Tutorials;

class TopPanel : public Engine::Component {
public:
    // The name of the purse icon, a child of the purse text's parent.
    static constexpr const char* kPurseIconName = "Image";
    // The most of the screen's height the bar takes.
    static constexpr float kMaxHeightShare = 0.3f;

    TopPanel() : Component(kAllFrameCalls) {}

    Engine::WeakRef<Engine::RectTransform> content;    // everything over the backgrounds, at its natural size
    Engine::WeakRef<Engine::Image> background;         // the bar's background (sprite from the skin)
    Engine::WeakRef<Engine::Image> iPhoneXBackground;  // the same for a notched screen (sprite from the skin)
    Engine::WeakRef<Engine::Text> dayText;
    Engine::WeakRef<Engine::Text> purseText;                  // the gold; its parent holds the purse icon
    Engine::WeakRef<Engine::Text> purseMultiplierDecoration;  // beside the gold; coloured by the skin
    Engine::WeakRef<Clock> clock;
    Engine::WeakRef<SinCategoryView> sinCategories;  // the gauge row
    Engine::WeakRef<Engine::SceneObject> tutorialHint;  // shown during the swipe tutorial
    Game* game = nullptr;

    // Clones the game's top-bar template under the root canvas and
    // initialises it; nullptr (with a warning) without a root canvas, the
    // template registry or the template.
    static TopPanel* Spawn(Game& game);
    // The live top bar (the last one to come into a scene that still
    // exists), or nullptr.
    static TopPanel* Current();

    // Keeps the game and initialises the clock and the gauge row.
    void Initialize(Game& game);

    // The purse icon (the child "Image" of the purse text's parent), or nullptr.
    Engine::RectTransform* PurseIcon() const;

    // The day line: "Day 3", or "Summer, Day 3" once the first new season
    // has been seen.
    static std::string DayLine(const GameTime& time, const Tutorials* tutorials);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TopPanel>(*this); }
    // Reads the references "content", "background", "iPhoneXBackground", "dayText",
    // "purseText", "purseMultiplierDecoration", "clock", "sinCategories",
    // "tutorialHint".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Scales the content for the parent's height (see above).
    void FitToScreen();

    Engine::Vector2 fittedScreen_{-1, -1};  // the parent size the bar was last fitted to
    bool warnedNotSet_ = false;  // the missing-clock-or-purse warning was logged
};

}  // namespace Vaskor
