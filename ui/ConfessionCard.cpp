/*
 * Takes a shown confession from its appearance through the drag to a decision and back to Hidden.
 * A Show call works out which answers the purse can pay, then the view moves the state to Showing;
 * the animation's end event leads to WaitingInput, where a drag may begin. A release either starts
 * the fly-off and tells the listener, or recovers and waits again. The arrow keys feed synthetic
 * pointer events into the same drag handlers, so both kinds of drag share one path. Reset is the
 * common way back to rest.
 */
#include "ui/ConfessionCard.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/Game.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Purse.h"
#include "story/CardNode.h"
#include "ui/ConfessionCardView.h"
#include "ui/ConfessionDragZone.h"
#include "ui/TopPanel.h"

namespace Vaskor {

namespace {

// SDL's key codes of the arrow keys.
constexpr Engine::KeyCode kLeftArrow = 0x40000050;
constexpr Engine::KeyCode kRightArrow = 0x4000004F;

// The gold entry of a story card side; a shorter list has none (0).
int GoldOf(const std::vector<int>& modifiers) {
    constexpr std::size_t kGold = ContentNodes::CardNode::kModifierCount - 1;
    return modifiers.size() > kGold ? modifiers[kGold] : 0;
}

// Slow at both ends: 0.25 gives 8 * 0.25^4 = 0.03125, and the two halves meet at 0.5. The clamp
// matters because the last frame of an automatic drag usually overshoots its time; the result is
// then exactly 1.
float EaseInOutQuart(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.5f) return 8 * t * t * t * t;
    const float u = 1 - t;
    return 1 - 8 * u * u * u * u;
}

Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) { return a + (b - a) * t; }

// A screen point in the space the face moves in.
Engine::Vector2 PointerInParent(const Engine::RectTransform& face, Engine::Vector2 screen) {
    const Engine::RectTransform* parent = face.GetParent();
    return parent ? parent->ScreenToLocal(screen) : screen;
}

}  // namespace

void ConfessionCard::Awake() {
    // Taken before the Reset below, which moves the face to basePoint_; the other way round the
    // template's rest position would be lost.
    if (deedRT) basePoint_ = deedRT->GetAnchoredPosition();
    Engine::WeakRef<ConfessionCardView> shown = view;
    if (punishZone) {
        punishSubscription_ = punishZone->onStatusChanged.Subscribe([shown](bool inside) {
            if (shown) shown->OnPunishZone(inside);
        });
    }
    if (forgiveZone) {
        forgiveSubscription_ = forgiveZone->onStatusChanged.Subscribe([shown](bool inside) {
            if (shown) shown->OnForgiveZone(inside);
        });
    }
    Reset();
    if (!ConfessionCardHost::Get()) ConfessionCardHost::Set(this);
}

void ConfessionCard::OnDestroy() {
    // Gives up the place only if this card holds it, so destroying a second card leaves the one in
    // play registered.
    if (ConfessionCardHost::Get() == this) ConfessionCardHost::Set(nullptr);
    routines_.StopAll();
}

void ConfessionCard::Update() {
    if (state_ != State::WaitingInput || inDrag_ || IsAutoDragging()) return;
    const Engine::Input& input = Engine::App::Current()->GetInput();
    if (input.KeyDown(kLeftArrow)) {
        AutoDrag(false);
    } else if (input.KeyDown(kRightArrow)) {
        AutoDrag(true);
    }
}

void ConfessionCard::SetCallback(Callback callback) { onProcessed_ = std::move(callback); }

void ConfessionCard::Show(SinDataPtr row, const std::string& text, std::shared_ptr<IPerson> person) {
    if (!row) {
        Engine::Log::Warning("[ConfessionCard] Cannot show: no sin row.");
        return;
    }
    // The blocks are worked out before the view's Show. That call may reset the card, but Reset
    // leaves the two flags alone.
    Block(row->punishGoldMod, row->forgiveGoldMod);
    if (ConfessionCardView* shown = view.Get()) {
        shown->Show(person, text, row->punishMessage, row->forgiveMessage);
        // Must follow Show: if the card was not Hidden, Show resets the view, and that clears the
        // active sin.
        shown->SetActiveSin(row);
    }
    ApplyAnswerColors();
}

void ConfessionCard::Show(ContentNodes::CardNode& node, std::shared_ptr<IPerson> person) {
    try {
        // The view reads the node's texts before it moves the card to Showing, so a throw there is
        // logged and leaves the state as it was.
        Block(GoldOf(node.leftModifiers), GoldOf(node.rightModifiers));
        if (ConfessionCardView* shown = view.Get()) shown->Show(&node, person);
        ApplyAnswerColors();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[ConfessionCard] Cannot show: ") + error.what());
    }
}

void ConfessionCard::ShowBlocked(const std::string& text, std::shared_ptr<IPerson> person) {
    Block(0, 0);
    if (ConfessionCardView* shown = view.Get()) shown->Show(person, text, std::string(), std::string());
    // Set after the view's Show, which has just stored Showing. When the animation ends, Blocked
    // keeps the card from reaching WaitingInput, so no drag can begin.
    state_ = State::Blocked;
}

void ConfessionCard::SetActiveDecision(Yarrik::Nodes::IDecisionNode* node) {
    if (view) view->SetActiveCard(node);
}

// Can be called in any state. The blocks are kept on purpose: a Show that replaces a visible card
// has already worked them out when the view triggers this reset.
void ConfessionCard::Reset() {
    if (viewRT) viewRT->SetLocalScale({0, 0});
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
    routines_.StopAll();
    // With no drag and no face held, the OnDrag and OnEndDrag calls still to come from a finger on
    // the screen do nothing.
    inDrag_ = false;
    toDrag_.Reset();
    if (punishZone) punishZone->Unbind();
    if (forgiveZone) forgiveZone->Unbind();
    if (Engine::RectTransform* face = deedRT.Get()) {
        face->SetAnchoredPosition(basePoint_);
        face->SetRotation(0);
    }
    ApplyAnswerColors();
    if (view) view->Reset();
    state_ = State::Hidden;
}

// Wait on it after showing, since a card that is Hidden already meets the condition. The weak
// reference lets the wait end when the card is destroyed.
Engine::Routine ConfessionCard::WaitCycle() {
    Engine::WeakRef<ConfessionCard> self(this);
    auto hidden = [self] { return !self || self->state_ == State::Hidden; };
    co_await Engine::WaitUntil(hidden);
}

void ConfessionCard::SetState(State state) {
    // Clears what is left of the previous card, such as a fly-off still running, before the new
    // one appears.
    if (state == State::Showing && state_ != State::Hidden) Reset();
    if (state == State::WaitingInput && state_ == State::Blocked) return;
    state_ = state;
}

void ConfessionCard::Block(int punishGold, int forgiveGold) {
    const Game* game = Game::Get();
    const int coins = game && game->purse ? game->purse->goldCoins : 0;
    const bool hasPurse = game && game->purse;
    // Only a loss can block. With 20 coins a punishGold of -30 blocks the answer (20 < 30), while
    // exactly 30 coins pay for it. Without a purse both answers stay open.
    blockLeft_ = hasPurse && punishGold < 0 && coins < -punishGold;
    blockRight_ = hasPurse && forgiveGold < 0 && coins < -forgiveGold;
    if (blockLeft_ && blockRight_) {
        // Leave the cheaper answer open, so the person can still be sent away.
        Engine::Log::Warning(
            "[ConfessionCard] Both options are blocked for the player. Shouldn't happen. The cheaper one stays open.");
        // Compares the losses as positive amounts: -50 against -80 gives 50 < 80, so the left
        // answer opens and the right one stays blocked.
        if (-punishGold < -forgiveGold) {
            blockLeft_ = false;
        } else {
            blockRight_ = false;
        }
    }
}

void ConfessionCard::ApplyAnswerColors() {
    if (view) view->SetAnswerColor(blockLeft_ ? blockedColor : normalColor, blockRight_ ? blockedColor : normalColor);
}

void ConfessionCard::OnShowFinished() {
    if (view) view->OnShowFinished();
    ApplyAnswerColors();
}

void ConfessionCard::OnTutorialShown() {
    if (TopPanel* top = TopPanel::Current(); top && top->tutorialHint) top->tutorialHint->SetActive(true);
}

// Returns true just for the two names handled here.
bool ConfessionCard::OnAnimationEvent(const std::string& name, const std::string& /*argument*/) {
    if (name == "OnShowFinished") {
        OnShowFinished();
        return true;
    }
    if (name == "OnTutorialShown") {
        OnTutorialShown();
        return true;
    }
    return false;
}

Engine::Vector2 ConfessionCard::GetScreenPoint() const {
    const Engine::RectTransform* face = deedRT.Get();
    return face ? ConfessionDragZone::CentreOf(*face) : Engine::Vector2{};
}

void ConfessionCard::OnBeginDrag(const Engine::PointerEventData& event) {
    if (state_ != State::WaitingInput || !deedRT) return;
    // Ended before the start positions are read, so the drag is measured from the pose the
    // tutorial leaves behind.
    if (view && view->IsDragTutorial()) view->EndDragTutorial();
    toDrag_ = deedRT;
    Engine::RectTransform& face = *toDrag_;
    startPoint_ = PointerInParent(face, event.position);
    startPosition_ = face.GetAnchoredPosition();
    const Engine::Vector2 centre = ConfessionDragZone::CentreOf(face);
    if (forgiveZone) forgiveZone->Bind(face, centre);
    if (punishZone) punishZone->Bind(face, centre);
    inDrag_ = true;
}

void ConfessionCard::OnDrag(const Engine::PointerEventData& event) {
    Engine::RectTransform* face = toDrag_.Get();
    if (state_ != State::WaitingInput || !inDrag_ || !face) return;

    // Measured in the parent's space, so the tilt never skews the drag.
    Engine::Vector2 position = face->GetAnchoredPosition();
    // Only x follows the pointer; y keeps its value. Adding the travel since the start to the
    // face's own start keeps the face from jumping to the pointer when it is gripped off centre.
    position.x = startPosition_.x + (PointerInParent(*face, event.position) - startPoint_).x;
    face->SetAnchoredPosition(position);

    const Engine::Vector2 centre = ConfessionDragZone::CentreOf(*face);
    if (forgiveZone) forgiveZone->DoUpdate(centre);
    if (punishZone) punishZone->DoUpdate(centre);
    // The zones' handlers may have reset the card.
    if (toDrag_.Get() != face) return;

    const float forgiveRatio = forgiveZone ? forgiveZone->GetRadiusRatio() : 0;
    const float punishRatio = punishZone ? punishZone->GetRadiusRatio() : 0;
    // The nearer side wins and its ratio scales the tilt: a forgive ratio of 0.5 against 0 gives
    // -5 degrees, clockwise. Two zeros leave the face upright.
    face->SetRotation(forgiveRatio > punishRatio ? -maximumTilt * forgiveRatio : maximumTilt * punishRatio);
}

void ConfessionCard::OnEndDrag(const Engine::PointerEventData& /*event*/) {
    if (state_ != State::WaitingInput || !inDrag_) return;
    inDrag_ = false;

    // Both zones stop tracking on every release, whatever is decided.
    const bool inPunish = punishZone && punishZone->Unbind();
    const bool inForgive = forgiveZone && forgiveZone->Unbind();
    // Punish is tested first, so it wins if both zones report the face inside. A blocked answer
    // falls through to the recovery, and its highlight and preview are switched off on the way.
    if (inPunish && !blockLeft_) {
        Decide(false);
        return;
    }
    if (view) view->OnPunishZone(false);
    if (inForgive && !blockRight_) {
        Decide(true);
        return;
    }
    if (view) view->OnForgiveZone(false);
    // Recover puts back WaitingInput itself when it is done; until then a new drag is refused, so
    // nothing else moves the face.
    state_ = State::Recovering;
    routines_.Start(Recover());
    toDrag_.Reset();
}

void ConfessionCard::Decide(bool forgive) {
    if (view) view->Reset();
    state_ = State::Hiding;

    if (Engine::RectTransform* face = deedRT.Get()) {
        const Engine::Vector2 from = face->GetAnchoredPosition();
        const Engine::Vector2 to = basePoint_ + Engine::Vector2{forgive ? flyDistance : -flyDistance, 0};
        if (Engine::Tweens* tweens = Engine::Tweens::Current()) {
            // The steps hold a weak reference, so a tween callback never reaches a destroyed card.
            auto step = [self = Engine::WeakRef<ConfessionCard>(this)](Engine::Vector2 position) {
                if (self) self->UpdatePosition(position);
            };
            auto done = [self = Engine::WeakRef<ConfessionCard>(this)] {
                if (self) self->OnHidingComplete();
            };
            tweens->Value(this, from, to, flyTime, step)
                .SetEase(Engine::Ease::OutQuad)
                .OnComplete(done)
                .TiedTo(Engine::LifetimeOf(*this));
        } else {
            OnHidingComplete();
        }
    }

    // A copy: the listener may replace or clear itself.
    const Callback listener = static_cast<const Callback&>(onProcessed_);
    // Called last, with the state already Hiding or, without tweens, Hidden. A listener that shows
    // the next card at once is therefore fine: SetState resets first and cancels this fly-off.
    if (listener) listener(forgive);
}

void ConfessionCard::UpdatePosition(Engine::Vector2 position) {
    if (deedRT) deedRT->SetAnchoredPosition(position);
}

void ConfessionCard::OnHidingComplete() {
    state_ = State::Hidden;
    Reset();
}

// Moves the face back in a straight line and takes the tilt out at the same pace: after 0.15 of
// the 0.3 seconds both are half gone. A Reset stops it midway.
Engine::Routine ConfessionCard::Recover() {
    Engine::RectTransform* face = deedRT.Get();
    if (!face) {
        state_ = State::WaitingInput;
        co_return;
    }
    const Engine::WeakRef<Engine::RectTransform> moving(face);
    const Engine::Vector2 fromPosition = face->GetAnchoredPosition();
    const float fromRotation = face->GetRotation();
    double elapsed = 0;
    for (;;) {
        elapsed += Engine::App::DeltaTime();
        const float t = static_cast<float>(std::min(elapsed / recoverTime, 1.0));
        if (Engine::RectTransform* rect = moving.Get()) {
            rect->SetAnchoredPosition(Lerp(fromPosition, basePoint_, t));
            rect->SetRotation(fromRotation * (1 - t));
        }
        // A frame's worth of rounding must not cost another frame.
        if (elapsed + 1e-6 >= recoverTime) {
            state_ = State::WaitingInput;
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void ConfessionCard::AutoDrag(bool right) {
    if (IsAutoDragging() || state_ != State::WaitingInput || inDrag_) return;
    autoDrag_ = routines_.Start(RunAutoDrag(right));
}

// Plays a whole drag through OnBeginDrag, OnDrag and OnEndDrag, so zones, tilt, blocks and
// decision act as they do for a real pointer. A blocked answer therefore recovers here too.
Engine::Routine ConfessionCard::RunAutoDrag(bool right) {
    // The travel is in canvas units; the pointer moves in screen pixels.
    float pixelsPerUnit = 1;
    if (Engine::Scene* scene = GetObject().GetScene()) {
        if (const Engine::Canvas* canvas = scene->GetCanvas().GetComponent<Engine::Canvas>()) {
            pixelsPerUnit = canvas->GetScaleFactor();
        }
    }
    const Engine::Vector2 start = GetScreenPoint();
    // With a scale factor of 2 the 300 units become 600 pixels.
    const Engine::Vector2 end = start + Engine::Vector2{(right ? dragDelta : -dragDelta) * pixelsPerUnit, 0};

    Engine::PointerEventData pointer;
    pointer.position = start;
    pointer.pressPosition = start;
    pointer.target = deedRT ? &deedRT->GetObject() : nullptr;
    OnBeginDrag(pointer);

    double elapsed = 0;
    while (elapsed < dragTime) {
        co_await Engine::NextFrame();
        elapsed += Engine::App::DeltaTime();
        const Engine::Vector2 next = Lerp(start, end, EaseInOutQuart(static_cast<float>(elapsed / dragTime)));
        pointer.delta = next - pointer.position;
        pointer.position = next;
        OnDrag(pointer);
    }
    // inDrag_ stays true during this pause, so the arrow keys remain without effect until the
    // release.
    co_await Engine::WaitSeconds(releaseWait);
    pointer.delta = {};
    OnEndDrag(pointer);
}

void ConfessionCard::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("view", view);
    fields.ReadRef("punishZone", punishZone);
    fields.ReadRef("forgiveZone", forgiveZone);
    fields.ReadRef("viewRT", viewRT);
    fields.ReadRef("deedRT", deedRT);
}

// Points a clone's references at its own objects instead of the template's. A new reference field
// needs a line here as well as in Read.
void ConfessionCard::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(view);
    map.Remap(punishZone);
    map.Remap(forgiveZone);
    map.Remap(viewRT);
    map.Remap(deedRT);
}

}  // namespace Vaskor
