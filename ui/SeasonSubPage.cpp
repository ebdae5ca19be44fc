/*
 * Shared behaviour of the season-end pages: fading in, passing the Next click to the sequence, and
 * playing the entry clip. The page holds its sequence weakly through parent and reaches the game
 * through it, so both are unavailable once the sequence is gone.
 */
#include "ui/SeasonSubPage.h"

#include <utility>

#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/SeasonEndScreen.h"

namespace Vaskor {

void SeasonSubPage::Awake() {
    if (Engine::Button* button = nextButton.Get()) click_ = button->onClick.Subscribe([this] { OnNext(); });
}

void SeasonSubPage::OnDestroy() {
    // The fade is keyed by this page, so it is cancelled with it.
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
}

void SeasonSubPage::DoFadeIn(std::function<void()> callback) {
    Engine::Tweens* tweens = Engine::Tweens::Current();
    // Without tweens the callback runs before DoFadeIn returns, so the caller must have finished
    // its setup by then.
    if (!tweens) {
        SetAlpha(1);
        if (callback) callback();
        return;
    }
    // Hidden at once, so the page is not seen at full opacity before the first step of the fade.
    SetAlpha(0);
    auto step = [page = Engine::WeakRef<SeasonSubPage>(this)](float alpha) {
        if (page) page->SetAlpha(alpha);
    };
    tweens->Value(this, 0.0f, 1.0f, SeasonEndScreen::fadeInTime, step)
        .SetEase(Engine::Ease::OutCirc)
        .OnComplete(std::move(callback))
        .TiedTo(Engine::LifetimeOf(*this));
}

void SeasonSubPage::OnNext() {
    // A click after the sequence has gone does nothing; whether a click counts during a slide is
    // decided in BringNextScreen.
    if (SeasonEndScreen* sequence = parent.Get()) sequence->BringNextScreen();
}

void SeasonSubPage::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = self.Get()) group->alpha = alpha;
}

void SeasonSubPage::PlayShow() {
    if (Engine::Animator* clips = animator.Get()) clips->Play("Show", 0);
}

Game* SeasonSubPage::GetGame() const {
    const SeasonEndScreen* sequence = parent.Get();
    // Callers must expect nullptr, both without a sequence and before the sequence has been given
    // its game.
    return sequence ? sequence->game : nullptr;
}

void SeasonSubPage::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("self", self);
    fields.ReadRef("animator", animator);
    fields.ReadRef("nextButton", nextButton);
}

void SeasonSubPage::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(self);
    map.Remap(animator);
    map.Remap(nextButton);
}

}  // namespace Vaskor
