#pragma once
// The developer page over the pause screen: shows and changes god mode, the
// gold, the active mission and the gauges' insight level, and can end the
// day or the season at once. It exists only while the cheat menu switch is
// on (Spawn opens nothing otherwise), so a release build never shows it.
//
// Every frame it mirrors the game: the god-mode toggle, the gold, the
// toggle of the active mission (none once every mission is claimed) and
// the toggle of the insight level, without raising their change events.
// Choosing another mission forces it and closes the page; choosing an
// insight level sets it. End day, end season and back close the page. No
// button plays a sound, and the page takes no back key.

#include <array>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class CheatsScreen : public Engine::Component {
public:
    // The gold buttons, in template order, and what each adds.
    static constexpr std::array<const char*, 4> kGoldKeys{"minus100", "minus10", "plus10", "plus100"};
    static constexpr std::array<int, 4> kGoldDeltas{-100, -10, 10, 100};
    // The mission toggles by mission index, the insight toggles by level.
    static constexpr std::array<const char*, 4> kMissionKeys{"Hamlet", "Church", "Town", "City"};
    static constexpr std::array<const char*, 4> kInsightKeys{"None", "Category", "Direction", "Values"};

    CheatsScreen() = default;
    CheatsScreen(const CheatsScreen& other);
    ~CheatsScreen() override;

    // Clones the page under the root canvas and shows the game's state;
    // nullptr while the cheat menu is off, or with a warning without a
    // canvas or template.
    static CheatsScreen* Spawn(Game& game);
    void Initialize(Game& game);

    void OnGodModeToggle(bool on);
    void OnDeltaGold(int delta);
    // The mission of the group's first toggle that is on, when it is not
    // the active one: forced, and the page closes.
    void OnParishStateChange();
    // The insight level of the group's first toggle that is on.
    void OnInsightStateChange();
    void OnEndDay();
    void OnEndSeason();
    void OnBackButton();

    Engine::WeakRef<Engine::Toggle> godModeToggle;
    Engine::WeakRef<Engine::Text> goldValue;
    Engine::WeakRef<Engine::ToggleGroup> parishState;
    std::array<Engine::WeakRef<Engine::Toggle>, 4> parishStates;
    Engine::WeakRef<Engine::ToggleGroup> insightState;
    std::array<Engine::WeakRef<Engine::Toggle>, 4> insightStates;
    std::array<Engine::WeakRef<Engine::Button>, 4> goldButtons;
    Engine::WeakRef<Engine::Button> endDayBtn;
    Engine::WeakRef<Engine::Button> endSeasonBtn;
    Engine::WeakRef<Engine::Button> backBtn;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override;
    // References: "godModeToggle", "goldValue", "parishState", "parishStates"
    // (an object keyed Hamlet, Church, Town, City), "insightState",
    // "insightStates" (keyed None, Category, Direction, Values),
    // "goldButtons" (keyed minus100, minus10, plus10, plus100), "endDayBtn",
    // "endSeasonBtn", "backBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Shows the game's state on the controls without raising their events.
    void Mirror();
    void Close();

    bool closing_ = false;
    Engine::NotCloned<std::vector<Engine::Subscription>> subscriptions_;
};

}  // namespace Vaskor
