#pragma once
// The tutorial's pointing hand over the top bar: it shows the new priest
// where to tap (a gauge, the clock) or swipe (across the gauges). Its
// template's "Container" is laid exactly over the top bar's gauge row when
// the pointer opens, and its animator has one looping state per kind of
// hint, named like the kind. The overlay takes no taps: what it points at
// stays pressable under it.

#include <memory>

#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class TutorialPointers : public Engine::Component {
public:
    enum class PType : int { ThumbClick = 0, BalanceSwap = 1, ClockClick = 2 };
    static constexpr const char* kContainer = "Container";

    TutorialPointers() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Animator> pointerAnim;

    // Cloned under the root canvas over the gauge row, showing the kind;
    // nullptr (with a warning) without the canvas or the template.
    static TutorialPointers* Spawn(Game& game, PType type);
    // Plays the kind's state from its start; a value outside the kinds does nothing.
    void Show(PType type);
    // Removes the overlay.
    void Destroy();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TutorialPointers>(*this); }
    // Reads the reference "pointerAnim".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Lays the container over the top bar's gauge row, when there is one.
    void CoverGauges();
};

}  // namespace Vaskor
