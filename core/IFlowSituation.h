#pragma once
// A situation that plays a flow of its own besides a story card's (the
// scripted situation plays its person's card graph; the story event handler
// knows story situations itself). The handler asks the active situation,
// through this interface, whether an ended flow is its own, ends it at most
// once (its end may wait for the person, so a second report can come in
// between), and passes it the named events the handler does not know.

#include <functional>
#include <optional>
#include <string>

namespace Yarrik {
class Graph;
class Story;
}  // namespace Yarrik

namespace Vaskor {

class IFlowSituation {
public:
    virtual ~IFlowSituation() = default;

    // Whether the flow that ended (its graph, and its story when it is a
    // story stage; either may be null) is the one this situation plays.
    virtual bool PlaysFlow(const Yarrik::Graph* graph, const Yarrik::Story* story) const = 0;
    // Ends the flow, then calls done (a scripted person may first finish its
    // post-person task). A story situation has nothing to wait for.
    virtual void EndFlow(std::function<void()> done) { done(); }
    // The answer to a named event the handler does not know; none when
    // nobody here answers such events (only a scripted person does).
    virtual std::optional<bool> HandleCustomEvent(const std::string& /*eventID*/) { return std::nullopt; }

    // Set by the handler when the flow's end has been taken, so a second
    // report of it resolves nothing.
    bool flowEnded = false;
};

}  // namespace Vaskor
