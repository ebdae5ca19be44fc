/*
 * Logs the comment through the owning graph, if the node has joined one, and then passes the flow
 * on.
 */
#include "story/ToDoNode.h"

#include "story/Graph.h"

namespace MiscNodes {

void ToDoNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("comment", comment);
    fields.Output("exit");
}

void ToDoNode::Trigger(bool prewarm) {
    if (Yarrik::Graph* owner = graph()) owner->Log("[ToDo] " + comment);
    ContinueAt("exit", prewarm);
}

}  // namespace MiscNodes
