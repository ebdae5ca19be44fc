#pragma once
// The script nodes that reach the game through the host: a named game
// action (EventNode), a clock pause (TimeNode) and a finished tutorial step
// (TutorialNode). The game-event node is GameEventNode.
//
// EventNode ("Event"): in a silent run it takes the cursor and stops, so the
// action happens when live play starts there; live it raises
// StringEvent(eventName) (a refusal is only traced) and goes on at "next".
// TimeNode: raises TimeEvent(setPaused) in both runs and goes on at "next"
// when the host took it. TutorialNode: marks its step complete in the
// game's tutorials, in both runs; it has no output.

#include <any>
#include <string>

#include "core/Tutorials.h"
#include "story/INode.h"

namespace ScriptNodes {

class EventNode : public Yarrik::Nodes::INode {
public:
    std::string eventName;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Event"); }
    std::any GetValue(const Graphs::Port& port) const override;
    void Trigger(bool prewarm) override;
};

class TimeNode : public Yarrik::Nodes::INode {
public:
    bool setPaused = false;

    void Declare(Graphs::Fields& fields) override;
    void Trigger(bool prewarm) override;
};

class TutorialNode : public Yarrik::Nodes::INode {
public:
    Vaskor::Tutorials::Step step = Vaskor::Tutorials::Step::FirstAceCard;

    void Declare(Graphs::Fields& fields) override;
    void Trigger(bool prewarm) override;
};

}  // namespace ScriptNodes
