#pragma once
// The season-end sequence: full-screen pages shown one after the other at
// the end of a season, the parish-growth page first when the season brings
// a growth, then the season's statistics, then the coming season. All pages
// are built at once under cacheRoot, hidden until their turn; the page on
// screen sits under parallaxExitParent, the one sliding in under
// parallaxEnterParent. A page's Next button slides the next page in over
// the current one (which drifts a third of its width to the left), and the
// Next of the last page fades the whole sequence out and destroys it.
//
// The first page fades in unless a saved game resumes at the sequence; once
// it is in, the events deferred to the season transition start playing on
// the game root (LoopInterrupts, SeasonTransition) and the page is entered.
// DoRoutine ends when the sequence is gone and those events have played,
// so that the season never advances under them.
//
// A Next press is ignored while a slide or the fade-out runs and during the
// two frames that end a slide. A sequence that could build no page at all
// (its page templates missing) destroys itself at once with a warning, so
// the season still ends.

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "ui/UITemplate.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class GameDeckDefinition;

class SeasonEndScreen : public Engine::Component {
public:
    // Seconds of every fade and slide of the sequence.
    static constexpr float fadeInTime = 1.25f;
    static constexpr float fadeOutTime = 1.25f;

    SeasonEndScreen() : Component(kNoFrameCalls) {}

    // Spawns and fills the sequence and ends in the first frame in which it
    // is gone and the season transition's events have played (at once when
    // it could not be spawned). `doInitialAnim`: the first page fades in.
    static Engine::Routine DoRoutine(Game& game, bool doInitialAnim);
    // The same with the parish-growth page of `upgrade` first.
    static Engine::Routine DoRoutineWithUpgrade(Game& game, std::shared_ptr<GameDeckDefinition> upgrade,
                                                bool doInitialAnim = true);
    // Clones the sequence under the root canvas; nullptr, with a warning,
    // without a canvas or template.
    static SeasonEndScreen* Spawn(Game& game);

    // Keeps both, shows the sequence at full opacity and builds the pages.
    void Initialize(Game& game, bool doInitialAnim);
    // Builds the pages and shows the first.
    void Populate();
    // The next page, or the end of the sequence after the last one.
    void BringNextScreen();

    // The page templates, by resource path.
    UITemplate SeasonStatsTemplate;
    UITemplate ParishGrowthTemplate;
    UITemplate NextSeasonTemplate;
    Engine::WeakRef<Engine::CanvasGroup> self;
    Engine::WeakRef<Engine::RectTransform> cacheRoot;
    Engine::WeakRef<Engine::RectTransform> parallaxExitParent;
    Engine::WeakRef<Engine::RectTransform> parallaxEnterParent;
    // The pages not shown yet, in order.
    std::vector<Engine::SceneHandle> nextScreens;
    // The page on screen, and the one sliding in (empty between slides).
    Engine::SceneHandle exitingObject;
    Engine::SceneHandle enteringObject;
    Game* game = nullptr;
    bool doInitialAnim = true;
    std::shared_ptr<GameDeckDefinition> upgrade;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads "SeasonStatsTemplate", "ParishGrowthTemplate", "NextSeasonTemplate"
    // (resource paths) and the references "self", "cacheRoot",
    // "parallaxExitParent", "parallaxEnterParent".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Clones a page template under cacheRoot, hidden; nullptr when it cannot.
    template <typename Page>
    Page* AddPage(const UITemplate& entry);
    // The first page is in: the season transition's events start, the page is entered.
    void EnterFirstPage();
    // Ends a slide: the old page goes, the entering one becomes the page on screen.
    Engine::Routine SwitchEndFrame();
    void Close();

    // Where the season transition's events are recorded once they start:
    // given by the routine that waits for the sequence, which outlives it.
    std::shared_ptr<Engine::RoutineHandle> flush_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
