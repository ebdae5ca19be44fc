#pragma once
// What story nodes raise to the host (IYarrikContext::OnEvent): the marker
// of every such event, and the end of a flow.

namespace Yarrik {

class Graph;
class Story;

class IYarrikEvent {
public:
    virtual ~IYarrikEvent() = default;
};

// The flow of a graph has ended and nothing continued it, or a node ended
// the situation itself. It says whose flow ended (the graph, and its story
// when it is a story stage) and whether that happened in a silent run, so
// the host resolves only the situation that plays that story or graph. The
// engine reports the end of one story's (or graph's) flow at most once per
// run (see FlowRun).
class FlowEndEvent : public IYarrikEvent {
public:
    FlowEndEvent(Graph* graph, Story* story, bool prewarm) : graph(graph), story(story), prewarm(prewarm) {}

    Graph* graph;
    Story* story;
    bool prewarm;
};

}  // namespace Yarrik
