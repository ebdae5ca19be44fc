/*
 * Swaps portraits in the viewport and passes their arrivals and departures on to the
 * confessionary. prevPerson is the silhouette in place and also the model that newcomers are
 * cloned from, so one is kept, hidden, even when nobody is there. nextPerson holds a newcomer only
 * while the old one is still walking out. Begin brings in the first person, Next exchanges them
 * through the Forward routine, and End or Reset empties the stage and leaves a parked copy.
 */
#include "ui/PersonView.h"

#include <utility>

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/AnimationWaiter.h"
#include "ui/Confessionary.h"
#include "ui/PersonSilhouette.h"

namespace Vaskor {
namespace {

// Shown for a person without a portrait of its own.
constexpr const char* kNoPortrait = "MiscImages/RandomPerson";

}  // namespace

void PersonView::Awake() {
    if (PersonSilhouette* person = prevPerson.Get()) {
        person->GetObject().SetActive(false);
    } else {
        Engine::Log::Warning("[PersonView] " + GetObject().GetPath() + " has no person silhouette.");
    }
}

void PersonView::Begin() {
    PersonSilhouette* person = prevPerson.Get();
    if (!person) return;
    person->GetObject().SetActive(true);
    person->Enter(*this);
    SetIcon(*person);
}

void PersonView::Next() {
    // A forwarding still under way is dropped, so two quick calls do not each bring in a newcomer.
    routines_.Stop(forwarding_);
    forwarding_ = routines_.Start(Forward());
}

Engine::Routine PersonView::Forward() {
    co_await AnimationWaiter::Run();
    if (PersonSilhouette* leaving = prevPerson.Get()) {
        leaving->Exit(*this);
    } else {
        co_return;
    }
    co_await Engine::WaitSeconds(kNextEntranceDelay);
    // Looked up again because the silhouette may have gone during the wait.
    PersonSilhouette* previous = prevPerson.Get();
    if (!previous) co_return;
    PersonSilhouette* entering = CloneSilhouette(*previous);
    if (!entering) co_return;
    // While the old one is still walking, the newcomer waits in nextPerson until OnPersonLeft
    // moves it into prevPerson.
    if (previous->IsLeaving()) {
        nextPerson = entering;
    } else {
        // A short exit has already ended (and been reported): the newcomer
        // takes the place at once.
        previous->GetObject().Destroy();
        prevPerson = entering;
    }
    entering->GetObject().SetActive(true);
    entering->Enter(*this);
    SetIcon(*entering);
}

void PersonView::End(std::function<void()> listener) {
    routines_.Stop(forwarding_);
    // Exactly one silhouette reports the departure. One already walking out
    // is let go: it removes itself when it is out.
    bool reported = false;
    // With the old person leaving and the next one entering, the next is sent off and reports,
    // while the old is let go in silence. With only a leaving person, nobody reports and AfterEnd
    // does it instead. Hidden silhouettes are skipped.
    auto sendAway = [this, &reported](PersonSilhouette* person) {
        if (!person || !person->GetObject().IsActiveSelf()) return;
        if (person->IsLeaving()) {
            person->KillCallbacks();
            return;
        }
        person->SendOff(reported ? nullptr : this);
        reported = true;
    };
    sendAway(nextPerson.Get());
    nextPerson.Reset();
    if (PersonSilhouette* person = prevPerson.Get()) {
        sendAway(person);
        // The silhouette sent away will destroy itself, so a hidden copy takes its place for the
        // next Begin.
        prevPerson = ParkedCopy(*person);
    }
    // Not kept in forwarding_, so a later Next does not cancel it; only Reset does. The listener
    // runs after the fixed delay, whether or not the walk has finished.
    routines_.Start(AfterEnd(!reported, std::move(listener)));
}

Engine::Routine PersonView::AfterEnd(bool reportLeft, std::function<void()> listener) {
    co_await Engine::WaitSeconds(kEndListenerDelay);
    // Nobody was there to send off (the previous person already on the way
    // out, the next not yet in): the departure is reported from here.
    if (reportLeft) {
        if (Confessionary* parent = confessionary.Get()) parent->OnPersonLeft();
    }
    if (listener) listener();
}

void PersonView::Reset() {
    // This also drops a pending AfterEnd, so its listener is never called.
    routines_.StopAll();
    nextPerson.Reset();
    PersonSilhouette* person = prevPerson.Get();
    if (!person) return;
    // Copied before the sweep below, which destroys the original along with the rest.
    PersonSilhouette* parked = ParkedCopy(*person);
    // Every other silhouette goes, with those still walking out after a
    // sending-off, which therefore report nothing.
    if (Engine::SceneObject* stage = person->GetObject().GetParent()) {
        for (std::size_t i = 0; i < stage->GetChildCount(); ++i) {
            Engine::SceneObject* child = stage->GetChild(i);
            PersonSilhouette* silhouette = child->GetComponent<PersonSilhouette>();
            if (!silhouette || silhouette == parked) continue;
            silhouette->KillCallbacks();
            child->Destroy();
        }
    }
    prevPerson = parked;
}

void PersonView::SetIcon(PersonSilhouette& silhouette) {
    Engine::Image* icon = silhouette.icon.Get();
    if (!icon) return;
    const Confessionary* parent = confessionary.Get();
    const std::shared_ptr<IPerson> person = parent ? parent->current() : nullptr;
    IPerson::Sprite portrait = person ? person->GetPortrait() : IPerson::Sprite();
    icon->sprite = portrait.empty() ? kNoPortrait : std::move(portrait);
}

void PersonView::OnPersonLeft(bool sentOff) {
    // A sent-off silhouette needs no change here, because End has already put the parked copy in
    // its place. After an ordinary exit the waiting newcomer moves up.
    if (!sentOff) {
        PersonSilhouette* gone = prevPerson.Get();
        if (nextPerson) {
            if (gone) gone->GetObject().Destroy();
            prevPerson = nextPerson;
            nextPerson.Reset();
        } else if (gone) {
            gone->GetObject().SetActive(false);  // the next person is cloned from it yet
        }
    }
    // Told last, when prevPerson and nextPerson are settled, since the confessionary may ask for
    // the next person in reply.
    if (Confessionary* parent = confessionary.Get()) parent->OnPersonLeft();
}

void PersonView::OnPersonEntered() {
    if (Confessionary* parent = confessionary.Get()) parent->OnPersonEntered();
}

void PersonView::OnSkinChanged() {
    PersonSilhouette* person = prevPerson.Get();
    if (!person) return;
    person->GetObject().SetActive(true);
    SetIcon(*person);
    // Shows the person in place at once, without a walk or a report to the confessionary.
    person->JumpToEndOfEnter();
}

PersonSilhouette* PersonView::CloneSilhouette(PersonSilhouette& silhouette) const {
    Engine::SceneObject& original = silhouette.GetObject();
    // The copy goes under the same parent, which is why Reset can find every silhouette among the
    // siblings.
    Engine::SceneObject* copy = original.Clone(original.GetParent());
    if (!copy) return nullptr;
    copy->SetName(kPersonName);
    return copy->GetComponent<PersonSilhouette>();
}

PersonSilhouette* PersonView::ParkedCopy(PersonSilhouette& silhouette) const {
    PersonSilhouette* copy = CloneSilhouette(silhouette);
    if (!copy) return nullptr;
    // Hidden and moved aside, the copy still serves as a model for cloning.
    copy->GetObject().SetActive(false);
    copy->GetTransform().SetAnchoredPosition({1000, 1000});
    return copy;
}

void PersonView::Read(Engine::TemplateFields& fields) { fields.ReadRef("prevPerson", prevPerson); }

// nextPerson and confessionary are remapped although Read does not fill them, so a clone made
// after they were set does not keep the original's.
void PersonView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(prevPerson);
    map.Remap(nextPerson);
    map.Remap(confessionary);
}

}  // namespace Vaskor
