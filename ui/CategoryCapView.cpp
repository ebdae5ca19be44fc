/*
 * Draws a challenge's threshold line on its gauge and sees it through to its end. Spawn clones a
 * line beside each fill the gauge has, and Initialize places it and subscribes it to the skin and
 * the challenge. From then on events drive it: a result starts the closing animation, and that
 * animation's end event destroys the line. The static activeAnimations and each line's counted_
 * flag must change together, since WaitForCapAnimations relies on the total coming back to 0.
 */
#include "ui/CategoryCapView.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/CategoryCapChallenge.h"
#include "ui/ConfessionarySkin.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/SkinManager.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Copies only the references set by the template. counted_ starts false in the copy, which has
// added nothing to activeAnimations and so must not take anything out. The subscriptions start
// empty, because their handlers capture the line that made them; Initialize makes new ones.
CategoryCapView::CategoryCapView(const CategoryCapView& other)
    : Component(other),
      animator(other.animator),
      markerContainer(other.markerContainer),
      arrowLeft(other.arrowLeft),
      arrowRight(other.arrowRight),
      bar(other.bar) {}

std::vector<CategoryCapView*> CategoryCapView::Spawn(CategoryCapChallenge& challenge, bool doAnim) {
    std::vector<CategoryCapView*> views;
    TopPanel* top = TopPanel::Current();
    SinCategoryView* row = top ? top->sinCategories.Get() : nullptr;
    SinCategoryThumb* gauge = row ? row->GetThumb(challenge.category) : nullptr;
    if (!gauge) {
        Engine::Log::Warning("[CategoryCapView] No gauge in the top bar shows the challenged category.");
        return views;
    }
    // Both lines are created whichever view is showing, but the entrance goes only to the line of
    // the visible one.
    const bool letters = row->letterView();
    if (Engine::Image* fill = gauge->iconFill.Get()) {
        if (auto* view = Spawn(challenge, fill->GetTransform(), doAnim && !letters)) views.push_back(view);
    }
    if (Engine::Image* fill = gauge->letterFill.Get()) {
        if (auto* view = Spawn(challenge, fill->GetTransform(), doAnim && letters)) views.push_back(view);
    }
    return views;
}

CategoryCapView* CategoryCapView::Spawn(CategoryCapChallenge& challenge, Engine::RectTransform& relTransform,
                                        bool doAnim) {
    Game* game = Game::Get();
    Engine::SceneObject* parent = relTransform.GetObject().GetParent();
    if (!game || !game->uiTemplates || !parent) {
        Engine::Log::Warning("[CategoryCapView] No game templates or gauge to draw the cap line on.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<CategoryCapView>(game->uiTemplates->CategoryCapViewTemplate, parent);
    if (!view) return nullptr;
    view->GetObject().SetSiblingIndex(relTransform.GetObject().GetSiblingIndex());
    view->Initialize(challenge, doAnim);
    return view;
}

void CategoryCapView::Initialize(CategoryCapChallenge& challenge, bool doAnim) {
    Game* game = Game::Get();
    SkinManager* skins = game ? game->skins.get() : nullptr;
    if (const ConfessionarySkin* skin = skins ? skins->currentSkin.Get() : nullptr) SetColor(skin->textColor);

    Engine::RectTransform& self = GetTransform();
    const Engine::SceneObject* parent = GetObject().GetParent();
    const float height = parent ? parent->GetTransform().GetSize().y : 0;
    const Engine::Vector2 at = self.GetLocalPosition();
    // Maps the threshold from 0..100 to an offset around the middle, keeping x as the template set
    // it. On a parent 200 high, a threshold of 75 gives y = 50, 50 gives 0 and 0 gives -100.
    // Without a parent the height is 0, and so is y.
    self.SetLocalPosition({at.x, height * 0.5f * static_cast<float>(challenge.threshold - 50) / 50.0f});

    if (Engine::RectTransform* marker = markerContainer.Get()) {
        marker->SetRotation(challenge.requirement == CategoryCapChallenge::Requirement::KeepAbove ? 180.0f : 0.0f);
    }

    if (skins) {
        skinChanged_ = skins->onSkinChanged.Subscribe([this](ConfessionarySkin* skin) { OnSkinChanged(skin); });
    }
    result_ = challenge.onResult.Subscribe([this](bool success) { OnChallengeResult(success); });
    // A challenge dropped without a result has no animation to play, so the line is destroyed
    // directly and never enters the count.
    unbound_ = challenge.onUnbound.Subscribe([this] { GetObject().Destroy(); });

    if (doAnim) {
        if (Engine::Animator* clips = animator.Get()) {
            clips->SetEnabled(true);
            clips->Play(kShowState);
        }
    }
}

void CategoryCapView::OnChallengeResult(bool success) {
    // Must come before the animation starts: if the challenge is unbound after its result, the
    // unbound_ handler would otherwise destroy the line halfway through.
    Unsubscribe();
    Engine::Animator* clips = animator.Get();
    // Leaves before counting, so a hidden line or one without an animator cannot keep
    // WaitForCapAnimations waiting for an end event.
    if (!GetObject().IsActiveInHierarchy() || !clips) {
        GetObject().Destroy();
        return;
    }
    if (!counted_) {
        counted_ = true;
        ++activeAnimations;
    }
    clips->SetEnabled(true);
    clips->Play(success ? kSuccessState : kFailedState);
}

void CategoryCapView::OnSkinChanged(const ConfessionarySkin* newSkin) {
    if (newSkin) SetColor(newSkin->textColor);
}

bool CategoryCapView::OnAnimationEvent(const std::string& name, const std::string& argument) {
    if (name != Engine::Animator::kEndEvent) return false;
    // The end of "Show" is accepted too but changes nothing, because the line stays until its
    // challenge is over. Other event names return false as not handled here.
    if (argument == kSuccessState || argument == kFailedState) {
        // Uncounting here lets waiting routines go on without depending on when OnDestroy runs.
        // OnDestroy calls Uncount again, which then finds counted_ false and does nothing.
        Uncount();
        GetObject().Destroy();
    }
    return true;
}

Engine::Routine CategoryCapView::WaitForCapAnimations() {
    co_await Engine::WaitUntil([] { return activeAnimations <= 0; });
}

void CategoryCapView::OnDestroy() {
    // Covers a line destroyed in the middle of its result animation, whose end event would no
    // longer take it out of the count.
    Uncount();
    Unsubscribe();
}

void CategoryCapView::SetColor(Engine::Color color) {
    for (const auto* part : {&arrowLeft, &arrowRight, &bar}) {
        if (Engine::Image* image = part->Get()) image->color = color;
    }
}

void CategoryCapView::Uncount() {
    if (!counted_) return;
    counted_ = false;
    --activeAnimations;
}

void CategoryCapView::Unsubscribe() {
    skinChanged_.Reset();
    result_.Reset();
    unbound_.Reset();
}

void CategoryCapView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("animator", animator);
    fields.ReadRef("markerContainer", markerContainer);
    fields.ReadRef("arrowLeft", arrowLeft);
    fields.ReadRef("arrowRight", arrowRight);
    fields.ReadRef("bar", bar);
}

void CategoryCapView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(markerContainer);
    map.Remap(arrowLeft);
    map.Remap(arrowRight);
    map.Remap(bar);
}

}  // namespace Vaskor
