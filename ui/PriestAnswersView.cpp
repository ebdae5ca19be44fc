/*
 * Slides or fades two answer boxes in and out of view. Initialize has to run before the first
 * slide, because the width it takes from the left box is the distance both boxes travel. SetLeft
 * and SetRight share SetBox, which cancels the box's running tween and then starts another, or
 * applies the end value directly when there is no tween service. Tweens are keyed by the box even
 * when they change its group's alpha, so one cancel call reaches both kinds.
 */
#include "ui/PriestAnswersView.h"

#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"

namespace Vaskor {

namespace {

void CancelTweens(const Engine::RectTransform* box) {
    if (Engine::Tweens* tweens = Engine::Tweens::Current(); tweens && box) tweens->Cancel(box);
}

void SetX(Engine::RectTransform& box, float x) {
    Engine::Vector2 position = box.GetAnchoredPosition();
    position.x = x;
    box.SetAnchoredPosition(position);
}

}  // namespace

void PriestAnswersView::Initialize() {
    // Cancel first: a tween still running would overwrite the hidden state set below.
    CancelTweens(leftContainer.Get());
    CancelTweens(rightContainer.Get());
    if (Engine::RectTransform* left = leftContainer.Get()) boxWidth_ = left->GetSize().x;
    // The boxes stand at x = 0 when shown; put them away from there, not from
    // wherever an earlier reset left them.
    if (useTransparency) {
        if (leftGroup) leftGroup->alpha = 0;
        if (rightGroup) rightGroup->alpha = 0;
    } else {
        if (leftContainer) SetX(*leftContainer, -boxWidth_);
        if (rightContainer) SetX(*rightContainer, boxWidth_);
    }
}

void PriestAnswersView::SetLeft(bool enabled) { SetBox(leftContainer.Get(), leftGroup.Get(), -1, enabled); }

void PriestAnswersView::SetRight(bool enabled) { SetBox(rightContainer.Get(), rightGroup.Get(), 1, enabled); }

void PriestAnswersView::SetBox(Engine::RectTransform* box, Engine::CanvasGroup* group, float side, bool enabled) {
    if (!box) return;
    CancelTweens(box);
    Engine::Tweens* tweens = Engine::Tweens::Current();
    // Ties the tween to the box. The callbacks hold weak references of their own, which matters
    // for the group, since it is a separate component from the box that the tween is tied to.
    const std::weak_ptr<const void> life = Engine::LifetimeOf(*box);

    if (useTransparency) {
        if (!group) return;
        if (!enabled && group->alpha == 0) return;
        // Fading out starts from the present alpha, so a fade-in stopped at 0.4 goes from 0.4 to 0
        // without a jump.
        const float from = enabled ? 0.0f : group->alpha;
        const float to = enabled ? 1.0f : 0.0f;
        Engine::WeakRef<Engine::CanvasGroup> fading(group);
        auto apply = [fading](float alpha) {
            if (fading) fading->alpha = alpha;
        };
        if (!tweens) {
            apply(to);
            return;
        }
        tweens->Value(box, from, to, animDuration, apply).SetEase(Engine::Ease::Linear).TiedTo(life);
        return;
    }

    const float from = box->GetAnchoredPosition().x;
    // With a width of 300 the left box hides at -300 and the right one at 300. A box caught
    // halfway starts from where it is and still takes the full duration.
    const float to = enabled ? 0.0f : side * boxWidth_;
    // Runs after the cancel above, so a box already at its target stays there with no tween left.
    if (from == to) return;
    Engine::WeakRef<Engine::RectTransform> moving(box);
    auto apply = [moving](float x) {
        if (moving) SetX(*moving, x);
    };
    if (!tweens) {
        apply(to);
        return;
    }
    tweens->Value(box, from, to, animDuration, apply)
        .SetEase(enabled ? Engine::Ease::OutCirc : Engine::Ease::OutQuint)
        .TiedTo(life);
}

void PriestAnswersView::BindAnswers(const std::string& left, const std::string& right) {
    if (leftAnswer) leftAnswer->text = left;
    if (rightAnswer) rightAnswer->text = right;
}

void PriestAnswersView::SetAnswerColor(Engine::Color left, Engine::Color right) {
    if (leftAnswer) leftAnswer->color = left;
    if (rightAnswer) rightAnswer->color = right;
}

void PriestAnswersView::OnDestroy() {
    CancelTweens(leftContainer.Get());
    CancelTweens(rightContainer.Get());
}

void PriestAnswersView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("leftContainer", leftContainer);
    fields.ReadRef("leftAnswer", leftAnswer);
    fields.ReadRef("leftGroup", leftGroup);
    fields.ReadRef("rightContainer", rightContainer);
    fields.ReadRef("rightAnswer", rightAnswer);
    fields.ReadRef("rightGroup", rightGroup);
    fields.Read("useTransparency", useTransparency);
}

// A clone starts with copies of the original's references; remapping turns them to the clone's own
// objects, so that it does not move the original's boxes.
void PriestAnswersView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(leftContainer);
    map.Remap(leftAnswer);
    map.Remap(leftGroup);
    map.Remap(rightContainer);
    map.Remap(rightAnswer);
    map.Remap(rightGroup);
}

}  // namespace Vaskor
