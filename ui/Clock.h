#pragma once
// The confession-hours clock of the top bar: a dial whose fill grows and
// whose hand turns clockwise once over the working day, from the start of
// work (fill 0, hand upright) to its end (fill 1, a full turn). It follows
// the game clock every frame. A tap opens the pause menu once the player
// has been taught the gauge views (tutorial step ChangeCategoryView);
// before that it does nothing.
//
// The skin in use sets the four images' sprites; without a skin the
// template's own sprites stay. A working day of no length (confessionHours
// 0 or less) shows the start of the day instead of dividing by zero, and
// says so once.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class Clock : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Clock() : Component(kUpdateCall) {}

    Engine::WeakRef<Engine::Image> canvas;    // the frame
    Engine::WeakRef<Engine::Image> fill;      // filled over the working day
    Engine::WeakRef<Engine::Image> markings;
    Engine::WeakRef<Engine::Image> hand;      // turned about its pivot
    Game* game = nullptr;

    void Initialize(Game& game);

    // Shows the time: fill = the share of the working day gone, the hand at
    // -360 degrees times that share. An hour outside 0..23 logs
    // "[Clock] Wrong hour: <hour>" and changes nothing.
    void SetFromTime(int hour, int minutes);
    // The clock's tap.
    void OnClockPressed();
    void OnPointerClick(const Engine::PointerEventData& event) override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Clock>(*this); }
    // Reads the references "canvas", "fill", "markings", "hand".
    void Read(Engine::TemplateFields& fields);

protected:
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool warnedNoHours_ = false;  // the zero-length working day was reported
};

}  // namespace Vaskor
