#pragma once
// The quit confirmation, opened from the title screen, the pause screen,
// and the back key in the confessionary and the end-of-day menu. It covers
// the screen, so nothing beneath it takes a tap while it is open.
//
// When it wakes it pauses the clock unless the clock was paused already
// (startsPaused). "Nevermind" and the back key close it and restart the
// clock only when it paused the clock itself; when a pause screen is open
// then, the restart is left to that screen's resume, so the clock never
// runs under an open pause screen and never stays stopped after it. "Exit" quits the
// application at once. It answers the back key from its creation to its
// destruction. It is no modal window: the game flow does not wait for it.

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

class ExitConfirmationPopup : public Engine::Component {
public:
    ExitConfirmationPopup() : Component(kNoFrameCalls) {}
    ExitConfirmationPopup(const ExitConfirmationPopup& other);
    ~ExitConfirmationPopup() override;

    Engine::WeakRef<Engine::Button> exitBtn;
    Engine::WeakRef<Engine::Button> nevermindBtn;
    bool startsPaused = false;

    // Cloned free and attached to the parent keeping the template's local
    // placement; nullptr (with a warning) without a game or template.
    static ExitConfirmationPopup* Spawn(Engine::SceneObject& parent);

    void OnExit();
    void OnNevermind();
    void AndroidBackKey() { OnNevermind(); }

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ExitConfirmationPopup>(*this);
    }
    // Reads the references "exitBtn" and "nevermindBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<ExitConfirmationPopup>;
    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> exitClicked_;
    Engine::NotCloned<Engine::Subscription> nevermindClicked_;
};

}  // namespace Vaskor
