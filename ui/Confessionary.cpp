/*
 * Manages who is at the confessionary and tells one registered listener when a person has entered
 * or left. BringIn and RemovePerson change the current person first and then start the walk in the
 * skin's person viewport; OnPersonEntered and OnPersonLeft stand for the end of a walk and raise
 * the event. Without a viewport those two are called directly, so the day does not stall. It also
 * pauses the clock while the sin category help is open and answers the back key.
 */
#include "ui/Confessionary.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/ISituation.h"
#include "core/ISituationHandler.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/ScriptedPerson.h"
#include "rules/StoryPerson.h"
#include "ui/AnimationWaiter.h"
#include "ui/ConfessionCard.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonView.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryHelp.h"
#include "ui/SkinManager.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

Confessionary* Confessionary::Spawn(Game& game) {
    if (!game.uiTemplates || !game.rt) {
        Engine::Log::Warning("[Confessionary] No template registry or root canvas to spawn the confessionary in.");
        return nullptr;
    }
    Confessionary* confessionary = ScreenSpawn::Spawn<Confessionary>(game.uiTemplates->ConfessionaryTemplate, game.rt);
    // Set only once the spawn has returned, so an Awake that runs during it finds no game and
    // falls back to Game::Get().
    if (confessionary) confessionary->game = &game;
    return confessionary;
}

void Confessionary::Awake() {
    if (!game) game = Game::Get();
    backKey_ = std::make_unique<BackKey>(*this);
    if (!card) Engine::Log::Warning("[Confessionary] " + GetObject().GetPath() + " has no confession card.");
    if (!skinParent) skinParent = &GetObject();
    if (game && game->skins) game->skins->GetSkin(*this);
}

// The back key is built on this object and a waiting ResumeAfterHelp uses its members, so both end
// here.
void Confessionary::OnDestroy() {
    backKey_.reset();
    routines_.StopAll();
}

void Confessionary::RegisterCallback(Callback callback) { callback_ = std::move(callback); }

void Confessionary::BringIn(std::shared_ptr<IPerson> person) {
    // Has to be read before current_ is overwritten: it decides between Next, which replaces
    // someone, and Begin, which starts from an empty place.
    const bool someoneThere = current_ != nullptr;
    current_ = std::move(person);
    PersonView* view = skin() ? skin()->personViewport.Get() : nullptr;
    if (!view) {
        // Nothing to watch walk in: the day goes on as if the walk had ended.
        Engine::Log::Warning("[Confessionary] No person viewport; the person is taken as entered.");
        // Leaving is raised before entering, as in a real change of persons, but current_ is
        // already the newcomer when the listener hears of it.
        if (someoneThere) OnPersonLeft();
        OnPersonEntered();
        return;
    }
    if (someoneThere) {
        view->Next();
    } else {
        view->Begin();
    }
}

void Confessionary::RemovePerson() {
    if (!current_) {
        Engine::Log::Warning("[Confessionary] No person to remove.");
        return;
    }
    // Cleared before the walk out begins, so from here on the back key does nothing and a new
    // BringIn takes the Begin path.
    current_.reset();
    PersonView* view = skin() ? skin()->personViewport.Get() : nullptr;
    if (!view) {
        Engine::Log::Warning("[Confessionary] No person viewport; the person is taken as gone.");
        OnPersonLeft();
        return;
    }
    view->End(nullptr);
}

Engine::Routine Confessionary::RemovePersonAsync() {
    co_await AnimationWaiter::Run();
    co_await IConfessionary::RemovePersonAsync();
}

void Confessionary::Reset() {
    current_.reset();
    if (ConfessionCard* confessionCard = card.Get()) confessionCard->Reset();
    if (PersonView* view = skin() ? skin()->personViewport.Get() : nullptr) view->Reset();
}

void Confessionary::OnPersonEntered() {
    if (!current_) {
        Engine::Log::Warning("[Confessionary] There's no person set, although a person entered.");
        return;
    }
    // A story person is never tried as a scripted one, even when its achievement is not enabled.
    if (auto* story = dynamic_cast<StoryPerson*>(current_.get())) {
        if (story->achievementEnabled) story->SetInUse();
    } else if (auto* scripted = dynamic_cast<ScriptedPerson*>(current_.get())) {
        scripted->HandleAchievableStatus();
    }
    // The mumble is optional: a standard exception from it is logged, and PersonEntered is still
    // raised, which the listener depends on.
    try {
        const ISituationHandler* handler = game ? game->situationHandler : nullptr;
        const std::shared_ptr<ISituation> situation = handler ? handler->GetActive() : nullptr;
        // A situation can only have come through game, so game needs no second null check.
        if (situation && game->sounds) game->sounds->PlayMumble(situation->GetMumble());
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[Confessionary] Failed to play sound: ") + error.what() + "\n" +
                             Engine::Log::StackTrace());
    }
    Raise(Event::PersonEntered);
}

void Confessionary::OnPersonLeft() { Raise(Event::PersonLeft); }

void Confessionary::Raise(Event event) {
    // A copy (of the function, not of its NotCloned wrapper, which would
    // copy as empty): the listener may replace itself while it runs.
    const Callback listener = static_cast<const Callback&>(callback_);
    if (!listener) {
        Engine::Log::Warning("[Confessionary] No listener set for confesisonary event.");
        return;
    }
    listener(event);
}

void Confessionary::SetSkin(ConfessionarySkin* newSkin) {
    skin_ = newSkin;
    if (newSkin) newSkin->Initialize(*this);
}

void Confessionary::OnSinCategoriesTapped() {
    if (!game || !game->time || !game->tutorials) return;
    // A clock that is already paused is left alone; otherwise ResumeAfterHelp would later end a
    // pause that was not started here.
    if (!game->tutorials->IsPlayed(Tutorials::Step::FirstAceCard) || game->time->isPaused) return;
    game->time->SetPaused(true);
    routines_.Start(ResumeAfterHelp());
}

Engine::Routine Confessionary::ResumeAfterHelp() {
    // By the next frame the help this tap opened is there (and has found
    // the clock paused, so it leaves the resuming to us).
    co_await Engine::NextFrame();
    auto helpOpen = [] { return SinCategoryHelp::Instance() != nullptr; };
    co_await Engine::WaitWhile(helpOpen);
    // Checked again because frames have passed since the tap. If no help was open after the first
    // frame, the wait ends at once and the clock resumes here.
    if (game && game->time) game->time->SetPaused(false);
}

void Confessionary::AndroidBackKey() {
    if (!current_ || !game || !game->uiTemplates || !game->rt) return;
    ScreenSpawn::Clone(game->uiTemplates->VayaConDios, game->rt, ScreenSpawn::Placement::AttachedKeepLocal);
}

void Confessionary::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("card", card);
    fields.ReadRef("skinParent", skinParent);
}

void Confessionary::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(card);
    map.Remap(skinParent);
    // Read does not fill this one; SetSkin does at run time, yet a clone needs it remapped like
    // the others.
    map.Remap(skin_);
}

}  // namespace Vaskor
