/*
 * Walks the ending page through its stages with stage_ as the guard. Spawn stores the callbacks
 * and calls Populate, which starts the ShowSteps routine; that routine plays "Show", and the
 * animation's events come back through OnAnimationEvent to OnAnimEnded, which opens the page for a
 * tap. OnClose then plays "Hide", whose end destroys the page. Without an animator the code calls
 * OnAnimEnded itself, so both ways share one path. Callbacks and waits may end the page's life, so
 * weak references are tested before its members are used again.
 */
#include "ui/EndGameScreen.h"

#include <utility>

#include "core/Game.h"
#include "core/IConfessionary.h"
#include "core/UsageTracker.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/AnimUtils.h"
#include "rules/EndingManager.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/Sounds.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// The top bar's gauge row, or null.
SinCategoryView* Gauges() {
    // Asked for afresh at each use, since the bar may come or go between the routine's waits.
    TopPanel* bar = TopPanel::Current();
    return bar ? bar->sinCategories.Get() : nullptr;
}

void Run(const EndGameScreen::Callback& callback) {
    // A copy: the callback may replace or clear what holds it.
    if (EndGameScreen::Callback call = callback) call();
}

}  // namespace

EndGameScreen* EndGameScreen::Spawn(Game& game, const std::string& endingID, DeadlySinCategory* category,
                                    Callback showDone, Callback callback) {
    EndGameScreen* screen = nullptr;
    if (game.rt && game.uiTemplates) {
        screen = ScreenSpawn::Spawn<EndGameScreen>(game.uiTemplates->EndGameTemplate, game.rt);
    }
    // A null here covers a missing root, registry or failed spawn alike. The callbacks keep the
    // order they have on the page: showDone first, then callback.
    if (!screen) {
        Engine::Log::Warning("[EndGameScreen] No page to show the ending " + endingID + " on; going on without it.");
        Run(showDone);
        Run(callback);
        return nullptr;
    }
    // These must be set before Populate, which reads game and starts the routine that reads
    // category.
    screen->game = &game;
    screen->category = category;
    screen->onShowDone = std::move(showDone);
    screen->onScreenDone = std::move(callback);
    screen->Populate(endingID);
    return screen;
}

void EndGameScreen::Awake() {
    if (Engine::Button* button = continueBtn.Get()) {
        continueClicked_ = button->onClick.Subscribe([this] { OnClose(); });
    }
}

void EndGameScreen::Populate(const std::string& id) {
    endingID = id;
    const EndingManager* endings = game ? game->endings.get() : nullptr;
    if (Engine::Text* text = reason.Get()) text->text = endings ? endings->Get(id).value_or("") : "";

    // The animator stays off until ShowSteps plays "Show", so the page waits at alpha 0 while the
    // scene settles.
    if (Engine::Animator* clips = animator.Get()) clips->SetEnabled(false);
    if (Engine::CanvasGroup* page = group.Get()) page->alpha = 0;

    const std::string picture = endings ? endings->GetIllustration(id) : "";
    if (Engine::Image* image = illustration.Get()) {
        image->sprite = picture;
        image->SetEnabled(!picture.empty());  // no plain rectangle in place of a missing picture
    }
    if (Engine::AudioSource* source = player.Get()) source->clip = endings ? endings->GetClip(id) : "";

    stage_ = Stage::Appearing;
    SetContinueInteractable(false);
    routines_.Start(ShowSteps(Engine::WeakRef<EndGameScreen>(this)));
}

// Static, with a weak reference in place of "this": the page may be destroyed during a wait, and
// the routine must be able to notice that before it touches a member.
Engine::Routine EndGameScreen::ShowSteps(Engine::WeakRef<EndGameScreen> screen) {
    if (SinCategoryView* gauges = Gauges(); gauges && screen->category) {
        screen->thumb = gauges->GetThumb(screen->category);
    }
    IConfessionary* confessionary = screen->game ? screen->game->confessionary : nullptr;
    if (confessionary && confessionary->current()) co_await confessionary->RemovePersonAsync();

    // The gauges notice a changed meter at the end of a frame.
    co_await Engine::EndOfFrame();
    if (SinCategoryView* gauges = Gauges()) co_await gauges->WaitDisplayAll();
    if (SinCategoryView* gauges = Gauges()) gauges->SetFreeze(true);

    if (!screen) co_return;
    SinCategoryThumb* gauge = screen->thumb.Get();
    // Without a category or a gauge for it there is no "Death" state to wait for, and only the
    // pause below remains.
    if (Engine::Animator* death = gauge ? gauge->limitAnimation.Get() : nullptr) {
        co_await Imbrel::AnimUtils::WaitForAnim(*death, kDeathState);
    }
    co_await Engine::WaitSeconds(kPauseSeconds);

    if (!screen) co_return;
    if (Engine::Animator* clips = screen->animator.Get()) {
        clips->SetEnabled(true);
        clips->Play(kShowState);
    } else {  // nothing to animate: shown at once
        // No clip will raise the alpha or report its end, so both are done by hand.
        if (Engine::CanvasGroup* page = screen->group.Get()) page->alpha = 1;
        screen->OnAnimEnded(kShowState);
    }
}

void EndGameScreen::PlaySound() {
    Engine::AudioSource* source = player.Get();
    if (!source || source->clip.empty()) return;
    if (game && game->sounds && game->sounds->muted) return;
    source->Play();
}

void EndGameScreen::OnClose() {
    if (stage_ != Stage::Shown) return;
    // The stage changes before the callback runs, so a second call from inside the callback stops
    // at the check above.
    stage_ = Stage::Closing;
    SetContinueInteractable(false);
    if (game && game->sounds) game->sounds->PlayButtonTap();

    Engine::WeakRef<EndGameScreen> self(this);
    Run(onScreenDone);
    // The callback may have destroyed the page. self is tested first, because GetObject() may only
    // be called on a component that still exists.
    if (!self || GetObject().IsDestroyed()) return;
    // Whatever the callback opened under the root canvas, the page hides above it.
    GetObject().SetAsLastSibling();
    if (Engine::Animator* clips = animator.Get()) {
        clips->SetEnabled(true);
        clips->Play(kHideState);
    } else {
        OnAnimEnded(kHideState);
    }
}

void EndGameScreen::OnAnimEnded(const std::string& name) {
    // Name and stage must both match, so a repeated end of "Show" cannot report the death twice.
    if (name == kShowState && stage_ == Stage::Appearing) {
        if (game && game->tracker) game->tracker->SendDeathEvent(*game, endingID);
        Engine::WeakRef<EndGameScreen> self(this);
        Run(onShowDone);
        if (!self) return;
        // Set only after onShowDone has returned: until then the stage is Appearing and OnClose
        // ignores calls. The check above comes first because this writes to a member.
        stage_ = Stage::Shown;
        SetContinueInteractable(true);
    } else if (name == kHideState && stage_ == Stage::Closing && !GetObject().IsDestroyed()) {
        if (SinCategoryView* gauges = Gauges()) gauges->SetFreeze(false);
        if (SinCategoryThumb* gauge = thumb.Get()) gauge->ResetDeathGraphics();
        GetObject().Destroy();
    }
}

bool EndGameScreen::OnAnimationEvent(const std::string& name, const std::string& argument) {
    if (name == Engine::Animator::kEndEvent) {
        OnAnimEnded(argument);
        return true;
    }
    if (name == kSoundEvent) {
        PlaySound();
        return true;
    }
    return false;
}

void EndGameScreen::SetContinueInteractable(bool interactable) {
    if (Engine::Button* button = continueBtn.Get()) button->interactable = interactable;
}

void EndGameScreen::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("animator", animator);
    fields.ReadRef("group", group);
    fields.ReadRef("reason", reason);
    fields.ReadRef("continueBtn", continueBtn);
    fields.ReadRef("illustration", illustration);
    fields.ReadRef("player", player);
}

// Covers the same six references as Read, and a new one belongs in both. thumb is left out because
// the routine finds it at run time in the top bar, outside the cloned page.
void EndGameScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(group);
    map.Remap(reason);
    map.Remap(continueBtn);
    map.Remap(illustration);
    map.Remap(player);
}

}  // namespace Vaskor
