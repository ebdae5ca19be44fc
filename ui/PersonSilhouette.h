#pragma once
// One animated portrait in the person viewport: it walks in
// ("person_entering"), walks out ("person_leaving") or is sent back out
// from wherever it stands ("person_sending_off"), and tells the viewport
// that started it when the template's animation events say the walk has
// ended: OnPersonEntered, OnPersonLeft, OnPersonSentOff.
//
// What it promises:
// - Each walk reports at most once, and only to the viewport given to the
//   walk (none after KillCallbacks, or when that viewport is gone).
// - Its own flags are settled before it reports, so a viewport that
//   destroys or replaces it while being told is safe.
// - A sent-off silhouette destroys itself; so does a leaving one that has
//   nobody left to tell (the viewport let it go), so no leftover portrait
//   stays in the scene.

#include <memory>
#include <string>

#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class PersonView;

class PersonSilhouette : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    static constexpr const char* kEnterState = "person_entering";
    static constexpr const char* kLeaveState = "person_leaving";
    static constexpr const char* kSendOffState = "person_sending_off";
    static constexpr const char* kEnteredEvent = "OnPersonEntered";
    static constexpr const char* kLeftEvent = "OnPersonLeft";
    static constexpr const char* kSentOffEvent = "OnPersonSentOff";

    PersonSilhouette() : Component(kNoFrameCalls) {}

    // Template-set: the image showing the portrait.
    Engine::WeakRef<Engine::Image> icon;

    void Enter(PersonView& parent);
    void Exit(PersonView& parent);
    // Back out from where it stands: a person halfway in goes back from that
    // point, one fully in (or leaving) from the start of the sending-off.
    // A null parent sends it off without anyone to tell.
    void SendOff(PersonView* parent);
    // In place at once, reporting nothing.
    void JumpToEndOfEnter();
    // Nobody is told any more.
    void KillCallbacks() { parentForCB_.Reset(); }

    bool IsAnimating() const { return entering_ || sendingOff_ || leaving_; }
    bool IsEntering() const { return entering_; }
    bool IsLeaving() const { return leaving_; }

    // The animation events of the template.
    void OnPersonEntered();
    void OnPersonLeft();
    void OnPersonSentOff();
    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads "icon" (the object with the portrait's Image).
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void WarnIfAnimating() const;
    void Play(const char* state, float normalizedTime);

    Engine::WeakRef<PersonView> parentForCB_;
    bool entering_ = false;
    bool sendingOff_ = false;
    bool leaving_ = false;
};

}  // namespace Vaskor
