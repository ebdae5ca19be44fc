#pragma once
// The end-of-day menu: shown after work until the player goes to sleep.
// From it the village pages open (missions, tavern, family, finances,
// parish); going to sleep plays the night (NightPassingTransition), hides
// the menu while the screen is black and then destroys it, which lets the
// end-of-day routine go on.
//
// Filling it records on the clock that the menu is shown (the root saves on
// it) and starts the end-of-day ambience. The family button answers only
// once the Wife tutorial step has been played, the tavern button only once
// the Tavern step has. From the moment the player goes to sleep the menu
// takes no more input: no button and no back key. While it lives the back
// key opens the quit confirmation and leaves the menu open. The landscape
// margins are shown only on a screen wider than tall. Each village page is
// cloned under submenusParent and closes itself.

#include <memory>

#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class DayEndView : public Engine::Component {
public:
    enum class Action : int { GoToSleep = 0, Mission = 1, Tavern = 2, Family = 3, Finances = 4, Parish = 5 };
    static constexpr float kFadeInSeconds = 1;

    DayEndView();
    DayEndView(const DayEndView& other);
    ~DayEndView() override;

    // Spawns the menu and ends in the first frame after it is gone (at once
    // when it could not be spawned).
    static Engine::Routine DoRoutine(Game& game, bool doEnterAnim);
    // Clones the menu under the root canvas, drawn just below the top bar,
    // and fills it; nullptr, with a warning, without a canvas or template.
    static DayEndView* Spawn(Game& game, bool doEnterAnim);

    void Populate(Game& game, bool doEnterAnim);
    // A button's action; values outside the enum only play the tap.
    void OnAction(int action);
    // The back key: the quit confirmation over the menu.
    void AndroidBackKey();
    // The player has gone to sleep: the menu takes no more input.
    bool IsAsleep() const { return asleep_; }

    Engine::WeakRef<Engine::CanvasGroup> self;
    Engine::WeakRef<Engine::RectTransform> submenusParent;
    Engine::WeakRef<Engine::SceneObject> landscapeMargins;
    Engine::WeakRef<Engine::Button> sleepBtn;
    Engine::WeakRef<Engine::Button> missionBtn;
    Engine::WeakRef<Engine::Button> tavernBtn;
    Engine::WeakRef<Engine::Button> familyBtn;
    Engine::WeakRef<Engine::Button> financesBtn;
    Engine::WeakRef<Engine::Button> parishBtn;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads the references "self", "submenusParent", "landscapeMargins" and
    // the six buttons "sleepBtn", "missionBtn", "tavernBtn", "familyBtn",
    // "financesBtn", "parishBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<DayEndView>;

    void GoToSleep();
    // The night, then the menu is destroyed; runs on the menu.
    static Engine::Routine Sleep(Engine::WeakRef<DayEndView> view, Game* game);
    void SetAlpha(float alpha);

    std::unique_ptr<BackKey> backKey_;
    bool asleep_ = false;
    Engine::NotCloned<Engine::RoutineHost> routines_;
    Engine::NotCloned<Engine::Subscription> clicks_[6];
};

}  // namespace Vaskor
