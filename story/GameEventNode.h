#pragma once
// The story node that raises a deferred game event for the day loop's
// interrupts: a letter, a popup, an improvement, an end of day, an ending, a
// parish upgrade, a burning on the stake or a challenge banner, at a loop
// point. Its kinds (Type) are also carried by a GameEventInterrupt and name
// a family member's critical effect; they are saved as the integer values
// below.
//
// In a silent run the node takes the cursor and stops: the event is raised
// when live play starts there. Live, it clears the cursor and raises a
// GameEventEvent whose continuation goes on at "next"; the host calls it
// once the event is queued, or after an event played at once that ends
// neither the day nor the life.
//
// Ports: "previous" (in), "next" (out). Value: "VaskorEvent". In an asset
// the kind is "eventType" (the key "type" names the node type).

#include <any>
#include <string>

#include "core/LoopInterruptPoint.h"
#include "story/INode.h"

namespace ScriptNodes {

class GameEventNode : public Yarrik::Nodes::INode {
public:
    enum class Type {
        None = 0,
        Letter = 1,
        EndDay = 2,
        Popup = 3,
        Improvement = 4,
        EndGame = 5,
        ParishUpgrade = 6,
        BurnOnStake = 7,
        ConfessionChallengeBanner = 8,
    };
    static constexpr int kTypeCount = 9;
    static constexpr int kPointCount = 5;

    Type type = Type::None;
    Vaskor::LoopInterruptPoint point = Vaskor::LoopInterruptPoint::BeforeDayStart;
    std::string id;
    bool triggersEnding = false;
    std::string endingID;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Vaskor Event"); }
    std::any GetValue(const Graphs::Port& port) const override;
    void Trigger(bool prewarm) override;
};

}  // namespace ScriptNodes
