#pragma once
// One row of the family page: a family member's silhouette over an aura in
// the colour of the member's state, the name, the upkeep the member is
// charged (the table's cost, or what an ending's reward made of it), and
// the allowance switch (on means the allowance is withheld).
//
// While the member has an allowance the switch is fully drawn and breathes
// (its scale eases down to 0.85 and back up, 1.33 s each way, for as long as
// the row lives); once the allowance is withheld it stands still at scale 1
// with its group at alpha 0.15. Flipping the switch flips the member's
// allowance, plays the coin sound (spent when the allowance is paid again,
// gained when it is withheld) and tells the page, which shows the new
// total. A dead member's switch takes no taps.

#include <memory>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/WeakRef.h"
#include "rules/Family.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class FamilyView;

class FamilyViewEntry : public Engine::Component {
public:
    static constexpr float kPulseSeconds = 1.33f;  // each way
    static constexpr float kPulseLowScale = 0.85f;
    static constexpr float kWithheldAlpha = 0.15f;

    FamilyViewEntry() : Component(kNoFrameCalls) {}
    FamilyViewEntry(const FamilyViewEntry& other);
    ~FamilyViewEntry() override;

    Engine::WeakRef<Engine::Image> aura;
    Engine::WeakRef<Engine::Image> silhouette;
    Engine::WeakRef<Engine::Text> nameField;
    Engine::WeakRef<Engine::Text> costField;
    Engine::WeakRef<Engine::Toggle> toggle;
    Engine::WeakRef<Engine::CanvasGroup> toggleAlpha;

    FamilyView* parent = nullptr;       // the page; set when the page fills the row
    FamilyMember* member = nullptr;     // the member shown; owned by the game's family

    // The aura's colour for each state, opaque; the template may set others.
    Engine::Color thumbStateNormal{45 / 255.0f, 170 / 255.0f, 95 / 255.0f, 1};
    Engine::Color thumbStateTense{255 / 255.0f, 209 / 255.0f, 19 / 255.0f, 1};
    Engine::Color thumbStateCritical{224 / 255.0f, 75 / 255.0f, 104 / 255.0f, 1};
    Engine::Color thumbStateDead{44 / 255.0f, 41 / 255.0f, 48 / 255.0f, 1};

    // Shows the member (whose silhouettes come from the page) and wires
    // the switch to it.
    void Set(FamilyMember& shown);
    // The switch shows the member's allowance: on and still without one,
    // off and breathing with one.
    void RefreshToggle();
    // The player flipped the switch.
    void OnAllowanceToggled();

    Engine::Color StateColor(FamilyMember::State state) const;
    // The switch's scale this long into its breathing.
    static float PulseScale(float seconds);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<FamilyViewEntry>(*this); }
    // Reads the references "aura", "silhouette", "nameField", "costField",
    // "toggle", "toggleAlpha" and the colours "thumbStateNormal",
    // "thumbStateTense", "thumbStateCritical", "thumbStateDead".
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Routine Pulse(Engine::WeakRef<Engine::Toggle> target);

    Engine::NotCloned<Engine::RoutineHost> pulse_;
    Engine::NotCloned<Engine::Subscription> toggled_;
};

}  // namespace Vaskor
