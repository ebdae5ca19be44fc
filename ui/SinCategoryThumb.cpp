/*
 * Draws one category's value as fill, colour and label, and animates its changes and previews.
 * Initialize binds the gauge and shows the value at rest; from then on LateUpdate compares the
 * category with lastValue_ and starts a value routine when they differ, while SetMarker starts a
 * separate routine for the preview. Both routines hold the gauge weakly and fetch it again after
 * each frame, so they end when it is gone. What is shown depends on the insight level, which is
 * read afresh on each use.
 */
#include "ui/SinCategoryThumb.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/App.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySinCategory.h"
#include "ui/ConfessionarySkin.h"
#include "ui/SinCategoryHelp.h"
#include "ui/SkinManager.h"

namespace Vaskor {
namespace {

// The levels as integers, so that they compare in order with InsightLevel: a higher level also
// shows what the lower ones do.
constexpr int kInsightCategory = static_cast<int>(BonusManager::Insight::Category);
constexpr int kInsightDirection = static_cast<int>(BonusManager::Insight::Direction);
constexpr int kInsightValues = static_cast<int>(BonusManager::Insight::Values);
constexpr float kPulseScale = 1.1f;

// Does not clamp t; the callers keep it between 0 and 1.
float Mix(float a, float b, float t) { return a + (b - a) * t; }

Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

// The order matters: ReadLimits needs both pointers, and SetForValue needs the limits. Setting
// lastValue_ here keeps LateUpdate from animating the first value.
void SinCategoryThumb::Initialize(Game& game, DeadlySinCategory& category) {
    game_ = &game;
    category_ = &category;
    ReadLimits();
    lastValue_ = category.value();
    SetForValue(static_cast<float>(lastValue_));
    // Comes after SetForValue, which writes the number into the label at insight Values.
    if (Engine::Text* label = insightLabel.Get()) label->text.clear();
    reloaded_ = category.onValueLoaded.Subscribe([this] { OnValueReloaded(); });
}

// Keeps game_, so the insight level can still be read; LateUpdate then ignores the gauge until it
// is bound again.
void SinCategoryThumb::Unbind() {
    reloaded_.Reset();
    category_ = nullptr;
}

void SinCategoryThumb::OnValueReloaded() {
    if (!category_) return;
    // A value animation still running would end on the value from before the reload.
    changing_.Stop();
    // The stopped routine may have left the gauge in the middle of a pulse, and nothing else would
    // bring it back to rest.
    SetScale(1);
    SetFrameColor(normal);
    // Brought up to date here, or LateUpdate would see a change and animate it.
    lastValue_ = category_->value();
    SetForValue(static_cast<float>(lastValue_));
}

// Without a game, bonuses or a category the limits read before stay in use, at first 0 and 100.
void SinCategoryThumb::ReadLimits() {
    if (!game_ || !game_->bonuses || !category_) return;
    minimumValue_ = static_cast<float>(game_->bonuses->GetDeadlySinLimit(category_->id, CategoryExtreme::Virtue));
    maximumValue_ = static_cast<float>(game_->bonuses->GetDeadlySinLimit(category_->id, CategoryExtreme::Sin));
}

// With limits 0 and 100, a value of 25 gives a share of 0.25 and a fill of 0.25 * 0.91 + 0.04 =
// 0.2675; a value of 120 is clamped to 0.95.
float SinCategoryThumb::FillFor(float value, float minimum, float maximum) {
    // Equal limits leave nothing to divide by: such a gauge reads full at or
    // past the limit and empty below it.
    const float share = maximum != minimum ? (value - minimum) / (maximum - minimum) : (value >= maximum ? 1.0f : 0.0f);
    // A NaN would pass through the clamp, so a share that is not finite reads as empty.
    if (!std::isfinite(share)) return kEmptyFill;
    return std::clamp(share, 0.0f, 1.0f) * (kFullFill - kEmptyFill) + kEmptyFill;
}

// Measures the distance from 50 on a fixed scale, whatever the gauge's limits: 50 gives 0, 20
// gives 0.6, and 100 or more gives 1. A value that is not finite takes the limit colour.
Engine::Color SinCategoryThumb::FillColorFor(float value) {
    const float heat = std::min(std::abs(value - 50) / 50, 1.0f);
    return Mix(midColor, limitColor, std::isfinite(heat) ? heat : 1.0f);
}

void SinCategoryThumb::SetForValue(float value) {
    const Engine::Color color = FillColorFor(value);
    const float fill = FillFor(value, minimumValue_, maximumValue_);
    // Icon and letter are filled together, so a swap between them needs no redraw.
    for (Engine::Image* image : {iconFill.Get(), letterFill.Get()}) {
        if (!image) continue;
        image->color = color;
        image->fillAmount = fill;
    }
    if (Engine::Text* label = insightLabel.Get()) {
        label->text = InsightLevel() >= kInsightValues ? std::to_string(static_cast<long>(std::nearbyint(value))) : "";
    }
}

void SinCategoryThumb::LateUpdate() {
    if (!category_ || frozen || category_->value() == lastValue_) return;
    changing_.Stop();
    ReadLimits();
    const int value = category_->value();
    // The new run starts from lastValue_, the target of the previous one: if 40 to 55 is still
    // running when the meter reaches 60, the next run goes from 55 to 60.
    changing_ = routines_.Start(SetValue(lastValue_, value));
    // Updated at once rather than at the end of the animation, so one change starts one routine.
    lastValue_ = value;
}

Engine::Routine SinCategoryThumb::SetValue(int startValue, int endValue) {
    return ValueSteps(Engine::WeakRef<SinCategoryThumb>(this), startValue, endValue);
}

// A change from 40 to 43 takes 0.3 s with the peak of the pulse at 0.15 s; one from 40 to 55 takes
// the full second.
Engine::Routine SinCategoryThumb::ValueSteps(Engine::WeakRef<SinCategoryThumb> thumb, int startValue, int endValue) {
    // A change of 10 or more takes a second, a smaller one a tenth of a
    // second per point; the pulse swells over the first half and eases back.
    const float duration = std::min(static_cast<float>(std::abs(endValue - startValue)) / 10.0f, 1.0f);
    const float half = duration / 2;
    float elapsed = 0;
    for (;;) {
        SinCategoryThumb* self = thumb.Get();
        if (!self) co_return;
        // Tested before any division: equal values give a duration of 0 and finish here in the
        // first pass. The final state is set outright, so no rounding or long frame leaves a
        // remainder.
        if (elapsed >= duration) {
            self->SetForValue(static_cast<float>(endValue));
            self->SetScale(1);
            self->SetFrameColor(normal);
            co_return;
        }
        self->SetForValue(Mix(static_cast<float>(startValue), static_cast<float>(endValue), elapsed / duration));
        // Both branches meet at the full pulse when elapsed equals half, so scale and colour do
        // not jump.
        if (elapsed <= half) {
            const float t = elapsed / half;
            self->SetScale(Mix(1, kPulseScale, Engine::Evaluate(Engine::Ease::InQuad, t)));
            self->SetFrameColor(Mix(normal, highlight, t));
        } else {
            const float t = (elapsed - half) / half;
            self->SetScale(Mix(kPulseScale, 1, Engine::Evaluate(Engine::Ease::OutQuad, t)));
            self->SetFrameColor(Mix(highlight, normal, t));
        }
        co_await Engine::NextFrame();
        elapsed += Engine::App::DeltaTime();
    }
}

void SinCategoryThumb::SetMarker(int delta) {
    const int insight = InsightLevel();
    if (insight < kInsightCategory) return;
    // Only the sign of delta counts for the movement: -3 and -30 both move the content to -20, and
    // 0 brings it back to the middle.
    const float target = delta == 0 ? 0 : (delta < 0 ? -kMarkerOffset : kMarkerOffset);
    marking_ = routines_.Start(LerpMarker(target, delta != 0));
    Engine::Text* label = insightLabel.Get();
    if (insight < kInsightValues || delta == 0) {
        ShowLabel(false);
        if (!label) return;
        // Replaces the text of the last preview with the plain value, although the label is hidden
        // here.
        label->text = insight >= kInsightValues && category_ ? std::to_string(category_->value()) : "";
        return;
    }
    ShowLabel(true);
    if (!label) return;
    const int adjusted = DeadlySinCategory::ComputeDifficultyAdjustedDelta(delta);
    // The sign and colour come from delta and the number from the adjusted change; the minus is
    // written by hand, hence the absolute value.
    label->text = delta < 0 ? "<color=#FF0000>- " + std::to_string(std::abs(adjusted)) + "</color>"
                            : "<color=#00FF00>+ " + std::to_string(adjusted) + "</color>";
}

Engine::Routine SinCategoryThumb::LerpMarker(float target, bool active) {
    return MarkerSteps(Engine::WeakRef<SinCategoryThumb>(this), target, active);
}

// Starts from the position and colour found at that moment, so a preview that follows another
// moves on from where the content stands. Time is added before drawing: with frames of 0.05 s, the
// first step is already a quarter of the way, 5 of 20.
Engine::Routine SinCategoryThumb::MarkerSteps(Engine::WeakRef<SinCategoryThumb> thumb, float target, bool active) {
    SinCategoryThumb* self = thumb.Get();
    if (!self) co_return;
    const float startY = self->contentParent ? self->contentParent->GetAnchoredPosition().y : 0;
    const Engine::Color startColor = self->frame ? self->frame->color : normal;
    const Engine::Color endColor = active ? highlight : normal;
    float accumulated = 0;
    for (;;) {
        self = thumb.Get();
        // The end is tested before time is added, so the step with t = 1 has been drawn when the
        // routine stops.
        if (!self || accumulated >= kMarkerSeconds) co_return;
        accumulated += Engine::App::DeltaTime();
        const float t = std::min(accumulated / kMarkerSeconds, 1.0f);
        const int insight = self->InsightLevel();
        if (insight >= kInsightCategory) self->SetFrameColor(Mix(startColor, endColor, t));
        if (insight >= kInsightDirection) {
            if (Engine::RectTransform* content = self->contentParent.Get()) {
                Engine::Vector2 position = content->GetAnchoredPosition();
                position.y = Mix(startY, target, t);
                content->SetAnchoredPosition(position);
            }
        }
        co_await Engine::NextFrame();
    }
}

void SinCategoryThumb::SetDisplayType(bool letters, bool instant) {
    if (Engine::Animator* swapper = displaySwapper.Get()) swapper->Play(letters ? "Swap" : "SwapBack", instant ? 1.0f : 0.0f);
}

void SinCategoryThumb::ResetDeathGraphics() {
    if (Engine::Animator* animator = limitAnimation.Get()) animator->Play("Idle");
}

// The help is stored before the early return, so a call with a null category changes only which
// help the gauge drives.
void SinCategoryThumb::TutorialSet(DeadlySinCategory* category, SinCategoryHelp* help) {
    sinHelper_ = help;
    if (!category || !game_ || !game_->skins) return;
    if (ConfessionarySkin* skin = game_->skins->currentSkin.Get()) {
        skin->SetThumbGraphics(*this, static_cast<int>(category->id));
    }
}

void SinCategoryThumb::HandleTutorialScreen() {
    SinCategoryHelp* help = sinHelper_.Get();
    // A help already destroyed counts as none, so the tap does not fill an overlay that is going
    // away.
    if (help && help->GetObject().IsDestroyed()) help = nullptr;
    if (category_) {
        // Only one help is open at a time: a gauge that has none switches the open one.
        if (!help) help = SinCategoryHelp::Instance();
        if (help) {
            sinHelper_ = help;
            help->Populate(*category_);
        } else {
            sinHelper_ = SinCategoryHelp::Spawn(*category_);
        }
    } else if (help) {
        help->OnContinue();
        sinHelper_.Reset();
    }
}

// Without a game or bonuses the level is 0, which blanks the label and makes SetMarker do nothing.
int SinCategoryThumb::InsightLevel() const {
    if (!game_ || !game_->bonuses) return 0;
    return static_cast<int>(game_->bonuses->insight());
}

void SinCategoryThumb::SetScale(float scale) { GetTransform().SetLocalScale({scale, scale}); }

void SinCategoryThumb::SetFrameColor(Engine::Color color) {
    if (Engine::Image* image = frame.Get()) image->color = color;
}

void SinCategoryThumb::ShowLabel(bool shown) {
    Engine::Text* label = insightLabel.Get();
    if (!label) return;
    if (Engine::SceneObject* parent = label->GetObject().GetParent()) parent->SetActive(shown);
}

void SinCategoryThumb::Awake() {
    if (Engine::Button* tap = button.Get()) tapped_ = tap->onClick.Subscribe([this] { HandleTutorialScreen(); });
}

// Both subscriptions call back into this gauge, so they must be dropped before it goes.
void SinCategoryThumb::OnDestroy() {
    Unbind();
    tapped_.Reset();
}

// The game, limits and last value are carried over, but a copy must not follow the original's
// category or drive its help.
std::unique_ptr<Engine::Component> SinCategoryThumb::Clone() const {
    auto copy = std::make_unique<SinCategoryThumb>(*this);
    copy->category_ = nullptr;
    copy->sinHelper_.Reset();
    return copy;
}

void SinCategoryThumb::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("frame", frame);
    fields.ReadRef("displaySwapper", displaySwapper);
    fields.ReadRef("icon", icon);
    fields.ReadRef("iconFill", iconFill);
    fields.ReadRef("letter", letter);
    fields.ReadRef("letterFill", letterFill);
    fields.ReadRef("contentParent", contentParent);
    fields.ReadRef("insightBackground", insightBackground);
    fields.ReadRef("insightLabel", insightLabel);
    fields.ReadRef("limitAnimation", limitAnimation);
    fields.ReadRef("button", button);
}

// Points a copy at its own parts; otherwise it would draw on the original's images.
void SinCategoryThumb::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(frame);
    map.Remap(displaySwapper);
    map.Remap(icon);
    map.Remap(iconFill);
    map.Remap(letter);
    map.Remap(letterFill);
    map.Remap(contentParent);
    map.Remap(insightBackground);
    map.Remap(insightLabel);
    map.Remap(limitAnimation);
    map.Remap(button);
}

}  // namespace Vaskor
