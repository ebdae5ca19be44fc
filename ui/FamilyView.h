#pragma once
// The family page, opened from the end-of-day menu: a row per member who
// has joined the family (FamilyViewEntry), in the family's order, and the
// total upkeep the night will charge ("-" and the number when above 0).
// The rows' switches withhold or pay each allowance; the total follows at
// once. A hint stands over the page until the first use of a switch, which
// completes the FamilyView tutorial step.
//
// The page answers the back key like its close button: the tap sound, then
// the page is destroyed. It is on the back stack from its creation to its
// destruction (a template prototype never registers).

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class FamilyMember;
class FamilyViewEntry;
class Game;

class FamilyView : public Engine::Component {
public:
    FamilyView();
    FamilyView(const FamilyView& other);
    ~FamilyView() override;

    // Clones the page under the parent and fills it; nullptr, with a
    // warning, without templates or a family.
    static FamilyView* Spawn(Game& game, Engine::SceneObject& parent);

    void Populate(Game& game);
    // The close button and the back key: the tap sound, then the page goes.
    void Destroy();
    void AndroidBackKey() { Destroy(); }

    // A row's switch changed an allowance: the total follows, and the first
    // use completes the tutorial step.
    void OnAllowanceChanged();
    // What the night charges for the member (the bonuses' upkeep, by
    // default the table's cost).
    int ChargedUpkeep(const FamilyMember& member) const;

    Engine::WeakRef<Engine::Text> upkeepCostLabel;
    Engine::WeakRef<Engine::RectTransform> scrollParent;
    Engine::WeakRef<Engine::RectTransform> scrollContainer;
    Engine::WeakRef<FamilyViewEntry> entryTemplate;  // the list's first row
    Engine::WeakRef<Engine::SceneObject> tutorialHint;
    std::string maleSilhouette;    // sprite paths
    std::string femaleSilhouette;
    Engine::WeakRef<Engine::Button> closeBtn;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads the references "upkeepCostLabel", "scrollParent",
    // "scrollContainer", "entryTemplate", "tutorialHint", "closeBtn" and the
    // sprites "maleSilhouette", "femaleSilhouette".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<FamilyView>;

    void RefreshUpkeep();

    std::unique_ptr<BackKey> backKey_;  // not copied: a clone registers in its own Awake
    Engine::NotCloned<Engine::Subscription> closeClicked_;
};

}  // namespace Vaskor
