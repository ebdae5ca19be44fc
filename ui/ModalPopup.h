#pragma once
// The common ground of the modal popups (information, day ending, burning
// at the stake, improvement): one text, a continue button, an animator
// whose "Show" opens and whose "Hide" closes, and a transparency group.
//
// From the moment the popup wakes in the scene until its object is freed
// it counts as an open modal window (UIModalStack), so the end-of-day and
// end-of-season routines wait while it is up; a template prototype never
// counts. When the animator's "Hide" state ends the popup destroys itself
// and calls OnHidden; other end events are ignored.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/UIModalStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Sounds;

class ModalPopup : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideState = "Hide";

    ModalPopup() : Component(kNoFrameCalls) {}
    ~ModalPopup() override;

    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::Text> content;
    Engine::WeakRef<Engine::Button> continueButton;
    Engine::WeakRef<Engine::CanvasGroup> group;

    void SetContent(const std::string& text);
    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    // Reads the references "animator", "content", "continueButton" and "group".
    void Read(Engine::TemplateFields& fields);

protected:
    ModalPopup(const ModalPopup& other);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // The continue button was pressed.
    virtual void OnContinue() = 0;
    // The "Hide" state ended and the popup is destroyed.
    virtual void OnHidden() {}
    // An animation event other than the end of a state; false: not handled.
    virtual bool OnPopupEvent(const std::string& /*name*/, const std::string& /*argument*/) { return false; }

    void Play(const char* state);
    // Alpha 0 until "Show" reveals it.
    void HideUntilShown();
    // The game's sound player, or null.
    static Sounds* GameSounds();

private:
    // Its life is the popup's time in the modal list.
    class OpenWindow : public Imbrel::IModalWindow {};
    std::unique_ptr<OpenWindow> open_;
    Engine::NotCloned<Engine::Subscription> continueClicked_;
};

}  // namespace Vaskor
