#pragma once
// The mission page of the end-of-day menu: the current mission (the first
// discovered quest over the quest lines) with one row per requirement, each
// marked once fulfilled. With no mission under way it says so ("Nothing to
// do!") and shows its all-done element instead of the list. The page shows
// what held when it was filled; it closes on its button, silently, and
// leaves the back key to the screen below.

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "ui/MissionThumb.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class MissionView : public Engine::Component {
public:
    static constexpr const char* kNothingToDo = "Nothing to do!";

    MissionView() : Component(kNoFrameCalls) {}
    MissionView(const MissionView& other);

    // Clones the page under the parent and fills it; nullptr, with a
    // warning, without templates (or when the template lacks the page).
    static MissionView* Spawn(Game& game, Engine::SceneObject& parent);

    void Populate(Game& game);
    // The close button: the whole page goes, without a sound (unlike
    // Component::Destroy, which would remove only this component).
    void Destroy();

    // An inactive row inside the list: the template of the requirement rows.
    Engine::WeakRef<MissionThumb> missionThumbTemplate;
    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::SceneObject> scroller;
    Engine::WeakRef<Engine::RectTransform> missionContainer;
    Engine::WeakRef<Engine::SceneObject> allQuestsDone;
    Engine::WeakRef<Engine::SceneObject> mask;
    Engine::WeakRef<Engine::Button> closeBtn;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MissionView>(*this); }
    // Reads the references "missionThumbTemplate", "title", "scroller",
    // "missionContainer", "allQuestsDone", "mask" and "closeBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void ShowNothingToDo();
    // Every row of the list but the template goes.
    void ClearRows();

    Engine::NotCloned<Engine::Subscription> closeClicked_;
};

}  // namespace Vaskor
