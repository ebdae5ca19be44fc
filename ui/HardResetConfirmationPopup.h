#pragma once
// The confirmation before a hard reset, opened from the pause screen.
// "Agree" closes it and then runs its callback; "Nevermind" and the back key
// only close it. It answers the back key from its creation to its
// destruction; it is no modal window.

#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class HardResetConfirmationPopup : public Engine::Component {
public:
    HardResetConfirmationPopup() : Component(kNoFrameCalls) {}
    HardResetConfirmationPopup(const HardResetConfirmationPopup& other);
    ~HardResetConfirmationPopup() override;

    Engine::WeakRef<Engine::Button> agreeBtn;
    Engine::WeakRef<Engine::Button> nevermindBtn;
    Engine::NotCloned<std::function<void()>> callback;

    // Cloned free and attached to the parent keeping the template's local
    // placement, with the callback; nullptr (with a warning) without a game
    // or template.
    static HardResetConfirmationPopup* Spawn(Engine::SceneObject& parent, std::function<void()> onAgree);

    void OnAgree();
    void OnNevermind();
    void AndroidBackKey() { OnNevermind(); }

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<HardResetConfirmationPopup>(*this);
    }
    // Reads the references "agreeBtn" and "nevermindBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<HardResetConfirmationPopup>;
    // Destroys the popup; false when it was closed already.
    bool Close();

    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> agreeClicked_;
    Engine::NotCloned<Engine::Subscription> nevermindClicked_;
};

}  // namespace Vaskor
