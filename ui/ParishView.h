#pragma once
// The parish page of the end-of-day menu: the parish being built up (the
// banner and name of the active mission's macro deck), how many of the
// season's people have confessed, and, behind the buildings button, the
// list of improvements the parish owns. Tapping an improvement opens it
// again in its dry popup over everything.
//
// The buildings list reuses its first row for the first improvement and
// clones it for the others, in the decks table's order; with no improvement
// to list the buildings button is hidden. The employees button shows only
// once the Employees tutorial step has been played, and only taps.
//
// Close (its button and the back key) taps, then leaves the buildings list
// when it is open and closes the page otherwise. The page answers the back
// key from the moment it wakes until it is destroyed.

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class ParishView : public Engine::Component {
public:
    static constexpr const char* kConfessedSuffix = " people confessed";

    ParishView();
    ParishView(const ParishView& other);
    ~ParishView() override;

    // Clones the page under the parent and fills it; nullptr, with a
    // warning, without templates (or when the template lacks the page).
    static ParishView* Spawn(Game& game, Engine::SceneObject& parent);

    void Populate(Game& game);
    void OnBuildingsClicked();
    void OnEmployeesClicked();
    // The close button and the back key.
    void Close();

    Engine::WeakRef<Engine::SceneObject> rootParent;
    Engine::WeakRef<Engine::Image> parishIcon;
    Engine::WeakRef<Engine::Button> buildingsBtn;
    Engine::WeakRef<Engine::Button> employeesBtn;
    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::Text> confessionsLabel;
    Engine::WeakRef<Engine::SceneObject> buildingsPanel;
    Engine::WeakRef<Engine::RectTransform> buildingContainer;
    // The first building row: a button with an image "Sprite" and a text "Text".
    Engine::WeakRef<Engine::SceneObject> buildingEntry;
    Engine::WeakRef<Engine::Button> closeBtn;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads the references "rootParent", "parishIcon", "buildingsBtn",
    // "employeesBtn", "title", "confessionsLabel", "buildingsPanel",
    // "buildingContainer", "buildingEntry" and "closeBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    class BackKey;

    void ShowParish(Game& owner);
    void FillBuildings(Game& owner);
    void PlayTap() const;

    std::unique_ptr<BackKey> backKey_;
    Engine::NotCloned<Engine::Subscription> clicks_[3];
    // One per building row: its tap opens that improvement.
    Engine::NotCloned<std::vector<Engine::Subscription>> rowClicks_;
};

}  // namespace Vaskor
