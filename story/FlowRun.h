#pragma once
// The bounds and bookkeeping of one run of story flow.
//
// A run is everything that happens within one call from outside the engine:
// a driver triggering the cursor, a swipe continuing a card, a callback, an
// interrupt's continuation. Flow is handed on by direct calls, so a run is
// one deep chain of calls; it opens with the first Scope and closes when the
// last one ends.
//
// Two promises hold for every run:
// - It is bounded: at most kMaxSteps node triggers and kMaxDepth nested
//   triggers. A run that would go further (a loop of nodes without a card)
//   is stopped with a warning that names the node where it stopped, and
//   nothing more is triggered until the run closes.
// - The end of one owner's flow (a story, or a graph without a story) is
//   reported to the host at most once (ClaimFlowEnd), until the owner's flow
//   waits somewhere again (ReleaseFlowEnd: a node took the cursor, or the
//   graph was reset).
//
// Main thread only, like the rest of the engine.


namespace Yarrik {

namespace Nodes {
class INode;
}

class FlowRun {
public:
    static constexpr int kMaxSteps = 100000;
    static constexpr int kMaxDepth = 1000;

    // Keeps the run open while it lives.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Triggers the node as one step of the run (opening one when none is
    // open). False when the run is stopped, by this step's bound or before.
    static bool Step(Nodes::INode& node, bool prewarm);
    // Whether the open run has been stopped by its bounds.
    static bool Stopped();
    // True the first time in a run that the owner's flow end is claimed;
    // call it within a Scope.
    static bool ClaimFlowEnd(const void* owner);
    // The owner's flow goes on: a later end in this run is a new one.
    static void ReleaseFlowEnd(const void* owner);
    // Whether the owner's flow end has been claimed in the open run and not
    // released since.
    static bool HasEnded(const void* owner);
};

}  // namespace Yarrik
