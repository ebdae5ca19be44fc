#pragma once
// The root view of the play scene: it holds the confession card, the skin
// in use and the person at the confessional, brings persons in and sends
// them away, and reports PersonEntered and PersonLeft to its one listener
// (replaced, never combined).
//
// What it promises:
// - PersonEntered once per entrance that ends, PersonLeft once per exit or
//   sending-off that ends; a person sent away at any moment (also between
//   the previous person's exit and the next one's entrance) ends with one
//   PersonLeft, so BringInAsync and RemovePersonAsync always finish.
// - A person change and RemovePersonAsync first wait until no coin is in
//   flight (AnimationWaiter).
// - Events without a listener, an entrance without a current person and a
//   removal without a person only log a warning.
// - From RemovePerson on, current() is null, though the person is still
//   walking out.
// - Without a skin (its template missing) a person counts as entered, and
//   as gone, at once, with a warning, so the day still goes on.
//
// When its object is created it takes the game root (Game::Get() unless
// Spawn set it), asks the skin service for the active skin under
// skinParent and answers the back key; when destroyed it stops answering.

#include <memory>

#include "core/IConfessionary.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class ConfessionCard;
class ConfessionarySkin;
class Game;

class Confessionary : public Engine::Component, public IConfessionary {
public:
    Confessionary() : Component(kNoFrameCalls) {}

    // Clones the confessionary template (portrait or landscape layout, as
    // UIResources loaded it) under the root canvas and sets its game;
    // nullptr, with a warning, when the template or the canvas is missing.
    static Confessionary* Spawn(Game& game);

    Game* game = nullptr;
    // Template-set: the confession card and the place of the skin.
    Engine::WeakRef<ConfessionCard> card;
    Engine::WeakRef<Engine::SceneObject> skinParent;

    void RegisterCallback(Callback callback) override;
    const Callback& callback() const override { return callback_; }
    std::shared_ptr<IPerson> current() const override { return current_; }

    void BringIn(std::shared_ptr<IPerson> person) override;
    void RemovePerson() override;
    // Nobody there, the card hidden, the person viewport emptied.
    void Reset() override;
    // Waits for the coins in flight before the person is sent away.
    Engine::Routine RemovePersonAsync() override;

    // Called by the person viewport when an entrance or an exit has ended.
    void OnPersonEntered();
    void OnPersonLeft();

    // Keeps the skin and dresses the top bar and the gauges with it.
    void SetSkin(ConfessionarySkin* skin);
    ConfessionarySkin* skin() const { return skin_.Get(); }

    // A tap on the gauges once the first ace card has been played: pauses
    // the clock while the category help it opens is up, and resumes it when
    // no help is open any more, unless the clock was paused before.
    void OnSinCategoriesTapped();
    // The device back key: with someone at the confessional, the quit
    // confirmation; otherwise nothing.
    void AndroidBackKey();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Confessionary>(*this); }
    // Reads "card" (the object with the ConfessionCard) and "skinParent".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Forwards the back key to the confessionary while it lives in a scene
    // (a template's prototype never answers it).
    using BackKey = Imbrel::BackKeyForwarder<Confessionary>;

    void Raise(Event event);
    Engine::Routine ResumeAfterHelp();

    Engine::NotCloned<Callback> callback_;
    std::shared_ptr<IPerson> current_;
    Engine::WeakRef<ConfessionarySkin> skin_;
    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
