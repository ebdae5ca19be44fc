#pragma once
// A node that owns a sub-flow (a stream of branches). While it is on top of
// its graph's root stack, the end of a flow is offered to it first.

namespace Yarrik {

class IRoot {
public:
    virtual ~IRoot() = default;

    // A flow ended while this root was on top of the stack. True: it has
    // continued the flow itself (its next branch, or its exit). False: it is
    // finished and had nothing to continue with; the graph pops it and asks
    // the next root down. prewarm is the run the flow ended in.
    virtual bool OnFlowEnded(bool prewarm) = 0;
};

}  // namespace Yarrik
