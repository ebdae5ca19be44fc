#pragma once
// A one-page summary for the start of a season: the season's number, the
// family member who joins (with the upkeep before and after), and the kind
// of season coming. Blocks for a finished mission, a parish growth and a
// bad omen are there too, hidden until a caller fills them with the
// Populate operations. No game flow opens the page; a caller that wants it
// uses Spawn or DoRoutine.
//
// The page is cloned from "UI/NewSeasonScreen" by resource path. It fades
// in over kFadeSeconds and only then takes the continue button; the button
// fades it out again and destroys it. The scroll content is sized to its
// shown blocks whenever a block is shown or hidden: pinned at the top when
// taller than the view, centred in it otherwise.
//
// Filling the page lets the next family member join (Family::TryIncreaseUpkeep):
// open it once per season.

#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "engine/Math.h"
#include "rules/IPerson.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace QuestNodes {
class QuestNode;
}

namespace Vaskor {

class Game;
class GameDeckDefinition;

class NewSeasonScreen : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/NewSeasonScreen";
    static constexpr float kFadeSeconds = 0.66f;

    NewSeasonScreen() : Component(kNoFrameCalls) {}
    ~NewSeasonScreen() override;

    // Opens the page and ends in the first frame after it is gone (at once
    // when it could not be opened).
    static Engine::Routine DoRoutine(Engine::SceneObject& parent, Game& game);
    // Clones the page under the parent, fills it and starts its fade-in;
    // nullptr, with a warning, when the template is missing.
    static NewSeasonScreen* Spawn(Engine::SceneObject& parent, Game& game);

    // The season's number, the joining family member, the coming season;
    // every other block hidden.
    void Fill(Game& owner);
    // Shows the mission block with the quest's completion text.
    void PopulateMission(const QuestNodes::QuestNode& quest);
    // Shows the growth block: the deck's unlock message and one line per
    // profession that moves in, coloured by its wealth.
    void PopulateImprove(const GameDeckDefinition& deck);
    // Shows the settlement's bad omen, or hides its block when there is none.
    void PopulateBadOmen();
    // The continue button: fades out, then destroys the page. Once only.
    void OnAdvance();

    // The colour of a profession's line by the wealth of its tier.
    static Engine::Color WealthColor(IPerson::Wealth wealth);

    Engine::WeakRef<Engine::CanvasGroup> selfCG;
    Engine::WeakRef<Engine::Text> seasonLabel;
    Engine::WeakRef<Engine::SceneObject> allGoodParent;
    Engine::WeakRef<Engine::SceneObject> missionParent;
    Engine::WeakRef<Engine::SceneObject> upkeepParent;
    Engine::WeakRef<Engine::SceneObject> improveParent;
    Engine::WeakRef<Engine::SceneObject> omenParent;
    Engine::WeakRef<Engine::SceneObject> nextSeason;
    Engine::WeakRef<Engine::Button> continueBtn;
    Engine::WeakRef<Engine::ScrollRect> scroller;
    Game* game = nullptr;

    // Whether the continue button has been bound (the fade-in is over).
    bool IsAdvanceBound() const { return advanceBound_; }
    bool IsClosing() const { return closing_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<NewSeasonScreen>(*this); }
    // Reads the references "selfCG", "seasonLabel", "allGoodParent",
    // "missionParent", "upkeepParent", "improveParent", "omenParent",
    // "nextSeason", "continueBtn" and "scroller".
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void FillUpkeep();
    void FadeIn();
    void BindAdvance();
    void SetAlpha(float alpha);
    // Sizes the scroll content to its shown blocks and places it.
    void Relayout();

    bool advanceBound_ = false;
    bool closing_ = false;
    Engine::NotCloned<Engine::Subscription> advanceClick_;
};

}  // namespace Vaskor
