#pragma once
// The confession card: the one control through which the player answers a
// confession. The card face is dragged horizontally (pointer, touch, or the
// arrow keys' automatic drag) and released inside the left drop zone to
// punish or the right one to forgive.
//
// The card owns its state, the drag, the two drop zones, the decision, the
// fly-off and recover animations and the one decision listener. What it shows
// is its ConfessionCardView. Promises:
// - Dragging is taken only in WaitingInput; a drag begun in any other state
//   is ignored to its end.
// - For one shown card the listener is called at most once, with a copy of
//   it, synchronously at the start of the fly-off (false: punish, true:
//   forgive); it may replace or clear itself while it runs.
// - A release inside a zone whose answer the purse cannot pay recovers like
//   a release outside. When both answers are unaffordable the cheaper one
//   (the smaller gold loss; forgive on a tie) is left open with a warning, so
//   a confession can never lock the day.
// - Reset (and Interrupt) hides the card at once: tweens and routines stop,
//   the face is back at rest, no listener call is pending.
//
// While it exists the card is the one in play (ConfessionCardHost), unless
// another card already is.
//
// Template fields (paths from the template root):
//   "view"        the object with the ConfessionCardView
//   "punishZone"  the object with the left ConfessionDragZone
//   "forgiveZone" the object with the right ConfessionDragZone
//   "viewRT"      the visual root, scaled to zero while hidden
//   "deedRT"      the card face that moves and tilts (it takes the drags)
// The card's Animator is on the card's object ("Show", "Tutorial"); its
// events "OnShowFinished" (at the end of "Show") and "OnTutorialShown"
// come to the card.

#include <functional>
#include <memory>
#include <string>

#include "core/IConfessionCard.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class ConfessionCardView;
class ConfessionDragZone;

class ConfessionCard : public Engine::Component,
                       public IConfessionCard,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler,
                       public Engine::IAnimationEventHandler {
public:
    enum class State : int { Hidden = 0, Showing = 1, WaitingInput = 2, Recovering = 3, Hiding = 4, Blocked = 5 };

    static constexpr Engine::Color normalColor{1, 1, 1, 1};
    static constexpr Engine::Color blockedColor{0, 0, 0, 100.0f / 255.0f};
    static constexpr float maximumTilt = 10;     // degrees
    static constexpr float dragTime = 0.75f;     // seconds of an automatic drag
    static constexpr float releaseWait = 0.5f;   // pause before an automatic drag releases
    static constexpr float dragDelta = 300;      // canvas units an automatic drag travels
    static constexpr float flyDistance = 1500;   // canvas units of the fly-off
    static constexpr float flyTime = 0.3f;
    static constexpr float recoverTime = 0.3f;

    ConfessionCard() : Component(kUpdateCall) {}

    Engine::WeakRef<ConfessionCardView> view;
    Engine::WeakRef<ConfessionDragZone> punishZone;
    Engine::WeakRef<ConfessionDragZone> forgiveZone;
    Engine::WeakRef<Engine::RectTransform> viewRT;
    Engine::WeakRef<Engine::RectTransform> deedRT;

    // --- IConfessionCard ---------------------------------------------------
    void SetCallback(Callback callback) override;
    // Blocks an answer whose gold loss the purse cannot pay, shows the deed
    // with the row's answers and colours the answers.
    void Show(SinDataPtr row, const std::string& text, std::shared_ptr<IPerson> person) override;
    // Blocks from the gold entry (the eighth) of each side's modifiers; a
    // list shorter than that reads the missing entries as 0.
    void Show(ContentNodes::CardNode& node, std::shared_ptr<IPerson> person) override;
    void ShowBlocked(const std::string& text, std::shared_ptr<IPerson> person) override;
    void SetActiveDecision(Yarrik::Nodes::IDecisionNode* node) override;
    void Reset() override;
    Engine::Routine WaitCycle() override;

    State GetState() const { return state_; }
    // Showing first resets a card that is not Hidden; WaitingInput is
    // ignored while Blocked; anything else is stored.
    void SetState(State state);
    bool IsLeftBlocked() const { return blockLeft_; }
    bool IsRightBlocked() const { return blockRight_; }
    // A drag that began in WaitingInput is under way.
    bool IsInDrag() const { return inDrag_; }
    // An automatic drag is running.
    bool IsAutoDragging() const { return autoDrag_.IsRunning(); }
    // The face's anchored position at rest.
    Engine::Vector2 GetBasePoint() const { return basePoint_; }

    // The show animation ended: the view leaves Showing (unless Blocked) and
    // may start the swipe tutorial; the answers take their colours.
    void OnShowFinished();
    // The tutorial animation asks for the top bar's swipe hint.
    void OnTutorialShown();
    // The centre of the card face in screen pixels.
    Engine::Vector2 GetScreenPoint() const;
    // Drags the face by itself toward the forgive (right) or punish side and
    // releases it there; nothing when one runs already or the card does not
    // wait for input. The arrow keys start it.
    void AutoDrag(bool right);

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;
    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ConfessionCard>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Block(int punishGold, int forgiveGold);
    void ApplyAnswerColors();
    void Decide(bool forgive);
    void OnHidingComplete();
    void UpdatePosition(Engine::Vector2 position);
    Engine::Routine Recover();
    Engine::Routine RunAutoDrag(bool right);

    Engine::Vector2 basePoint_;
    // Where the drag took hold: the pointer in the face's parent space, and the face.
    Engine::Vector2 startPoint_;
    Engine::Vector2 startPosition_;
    Engine::WeakRef<Engine::RectTransform> toDrag_;
    bool inDrag_ = false;
    Engine::NotCloned<Callback> onProcessed_;
    State state_ = State::Hidden;
    bool blockLeft_ = false;
    bool blockRight_ = false;
    Engine::NotCloned<Engine::RoutineHost> routines_;
    Engine::NotCloned<Engine::RoutineHandle> autoDrag_;
    // The view's answer and preview handlers on the two zones.
    Engine::NotCloned<Engine::Subscription> punishSubscription_;
    Engine::NotCloned<Engine::Subscription> forgiveSubscription_;
};

}  // namespace Vaskor
