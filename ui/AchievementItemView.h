#pragma once
// One thumbnail of the achievements browser: the achievement's short name
// on a ribbon over a framed picture, and a badge while it is unlocked but
// not yet seen.
//
// An unlocked thumbnail is gold, shows the achievement's own picture and
// opens the browser's details panel when pressed. A locked one is violet,
// shows the locked picture (whatever kind of achievement it is) and its
// press does nothing. The achievement is not owned: it belongs to the
// game's endings, characters or decks, which outlive the browser.

#include <memory>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class AchievementView;
class IAchievable;

class AchievementItemView : public Engine::Component {
public:
    // (234, 175, 46), (82, 60, 102) and (30, 23, 45) over 255, opaque.
    static constexpr Engine::Color unlockedColor{234 / 255.0f, 175 / 255.0f, 46 / 255.0f, 1};
    static constexpr Engine::Color lockedColor{82 / 255.0f, 60 / 255.0f, 102 / 255.0f, 1};
    static constexpr Engine::Color lockedColor2{30 / 255.0f, 23 / 255.0f, 45 / 255.0f, 1};

    AchievementItemView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Button> button;
    Engine::WeakRef<Engine::Image> thumbBackground;
    Engine::WeakRef<Engine::Image> thumbIcon;
    Engine::WeakRef<Engine::RawImage> ribbon;
    Engine::WeakRef<Engine::Text> shortName;
    Engine::WeakRef<Engine::SceneObject> notification;
    Engine::WeakRef<AchievementView> parent;
    IAchievable* item = nullptr;

    // Shows the achievement, locked or unlocked, for the browser.
    void Populate(IAchievable& achievement, AchievementView& browser);
    // The badge shows exactly while the achievement is unlocked and unseen.
    void RefreshNotification();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AchievementItemView>(*this); }
    // Reads the references "button", "thumbBackground", "thumbIcon",
    // "ribbon", "shortName" and "notification".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnPressed();

    Engine::NotCloned<Engine::Subscription> click_;
};

}  // namespace Vaskor
