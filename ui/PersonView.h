#pragma once
// The person viewport of a skin: it plays the entrance of the first
// person, the change from one person to the next (the previous one walks
// out, and one second later the next walks in while the first is still on
// its way out), and the sending-off, with PersonSilhouette clones of the
// template's silhouette. It tells its confessionary when a person is in
// and when a person has gone.
//
// What it promises:
// - A change starts only once no coin is in flight (AnimationWaiter).
// - End reports exactly one departure to the confessionary, whatever was
//   under way: the silhouette it sends off reports it, and when there was
//   nobody to send off (the previous person already walking out and the
//   next not yet in) End reports it itself after its delay.
// - Reset drops everything at once and reports nothing.

#include <functional>
#include <memory>

#include "engine/RoutineHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Confessionary;
class PersonSilhouette;

class PersonView : public Engine::Component {
public:
    static constexpr const char* kPersonName = "Person";
    static constexpr float kNextEntranceDelay = 1.0f;  // from the exit to the next entrance
    static constexpr float kEndListenerDelay = 0.66f;

    PersonView() : Component(kNoFrameCalls) {}

    // Template-set: the person in place, or the one leaving during a change.
    Engine::WeakRef<PersonSilhouette> prevPerson;
    // The one entering during a change; empty otherwise.
    Engine::WeakRef<PersonSilhouette> nextPerson;
    // Whom to tell; the skin sets it.
    Engine::WeakRef<Confessionary> confessionary;

    // The first person walks in.
    void Begin();
    // The person in place walks out and the next walks in.
    void Next();
    // The person (or both, during a change) is sent away; `listener`, if
    // any, is called 0.66 s later.
    void End(std::function<void()> listener);
    // Nobody in the viewport, nothing under way.
    void Reset();
    // The silhouette shows the portrait of the active situation's person
    // (the hooded villager when there is none).
    void SetIcon(PersonSilhouette& silhouette);
    // A silhouette has gone: after a normal exit the next person becomes
    // the one in place.
    void OnPersonLeft(bool sentOff);
    // A silhouette is in.
    void OnPersonEntered();
    // The new skin's viewport shows the person in place at once.
    void OnSkinChanged();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PersonView>(*this); }
    // Reads "prevPerson" (the object with the template's PersonSilhouette).
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Routine Forward();
    Engine::Routine AfterEnd(bool reportLeft, std::function<void()> listener);
    // A hidden clone of the silhouette in place, named "Person", parked out
    // of sight at (1000, 1000), ready for the next Begin.
    PersonSilhouette* ParkedCopy(PersonSilhouette& silhouette) const;
    PersonSilhouette* CloneSilhouette(PersonSilhouette& silhouette) const;

    Engine::RoutineHandle forwarding_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
