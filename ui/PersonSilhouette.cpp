/*
 * Plays a portrait's walks and reports their end, with one flag for each kind of walk. Enter, Exit
 * and SendOff set a flag and the viewport to tell, then start the animator state. The animation
 * event comes back through OnAnimationEvent to the matching handler, which ignores it unless its
 * flag is set. That filter makes stale or repeated events harmless.
 */
#include "ui/PersonSilhouette.h"

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/PersonView.h"

namespace Vaskor {

std::unique_ptr<Engine::Component> PersonSilhouette::Clone() const {
    // A copy starts idle, with nobody to tell.
    auto copy = std::make_unique<PersonSilhouette>(*this);
    copy->parentForCB_.Reset();
    copy->entering_ = copy->sendingOff_ = copy->leaving_ = false;
    return copy;
}

void PersonSilhouette::Enter(PersonView& parent) {
    WarnIfAnimating();
    entering_ = true;
    parentForCB_ = &parent;
    Play(kEnterState, 0);
}

void PersonSilhouette::Exit(PersonView& parent) {
    WarnIfAnimating();
    leaving_ = true;
    parentForCB_ = &parent;
    Play(kLeaveState, 0);
}

void PersonSilhouette::SendOff(PersonView* parent) {
    parentForCB_ = parent;
    sendingOff_ = true;
    // The sending-off is the entrance played backwards: a person halfway in
    // goes back out from where it stands.
    float entered = 1;
    if (entering_) {
        entering_ = false;
        if (const Engine::Animator* animator = GetComponent<Engine::Animator>()) entered = animator->GetNormalizedTime();
    }
    // A late event from the abandoned walk out is now ignored.
    leaving_ = false;
    // Someone 0.3 of the way in starts the sending-off at 0.7. Anyone not entering keeps entered
    // at 1 and starts at 0.
    Play(kSendOffState, 1 - entered);
}

void PersonSilhouette::JumpToEndOfEnter() {
    // Cleared first, so an entered event fired by the jump reports nothing.
    entering_ = false;
    Play(kEnterState, 1);
}

void PersonSilhouette::OnPersonEntered() {
    if (!entering_) return;
    entering_ = false;
    if (PersonView* parent = parentForCB_.Get()) parent->OnPersonEntered();
}

void PersonSilhouette::OnPersonLeft() {
    if (!leaving_) return;
    leaving_ = false;
    PersonView* parent = parentForCB_.Get();
    // Forgotten before the call, because the viewport may start a new walk or destroy this object
    // while being told.
    parentForCB_.Reset();
    if (parent) {
        parent->OnPersonLeft(false);
    } else {
        GetObject().Destroy();  // let go by its viewport: nobody else will remove it
    }
}

void PersonSilhouette::OnPersonSentOff() {
    if (!sendingOff_) return;
    sendingOff_ = false;
    PersonView* parent = parentForCB_.Get();
    parentForCB_.Reset();
    GetObject().Destroy();
    if (parent) parent->OnPersonLeft(true);
}

bool PersonSilhouette::OnAnimationEvent(const std::string& name, const std::string& /*argument*/) {
    if (name == kEnteredEvent) {
        OnPersonEntered();
    } else if (name == kLeftEvent) {
        OnPersonLeft();
    } else if (name == kSentOffEvent) {
        OnPersonSentOff();
    } else {
        // Tells the caller that the event is not one of this component's.
        return false;
    }
    return true;
}

void PersonSilhouette::WarnIfAnimating() const {
    // Only a warning: the new walk starts all the same. SendOff does not ask, since interrupting a
    // walk is its purpose.
    if (IsAnimating()) Engine::Log::Warning("[PersonSilhouette] Person already doing something...");
}

void PersonSilhouette::Play(const char* state, float normalizedTime) {
    Engine::Animator* animator = GetComponent<Engine::Animator>();
    if (!animator) {
        Engine::Log::Warning("[PersonSilhouette] " + GetObject().GetPath() + " has no Animator to play " + state + ".");
        return;
    }
    animator->Play(state, normalizedTime);
}

void PersonSilhouette::Read(Engine::TemplateFields& fields) { fields.ReadRef("icon", icon); }

void PersonSilhouette::RemapReferences(const Engine::CloneMap& map) { map.Remap(icon); }

}  // namespace Vaskor
