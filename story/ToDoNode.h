#pragma once
// An authoring note in a graph: traces "[ToDo] " + comment through the host
// and goes on at "exit", in both runs.

#include <string>

#include "story/INode.h"

namespace MiscNodes {

class ToDoNode : public Yarrik::Nodes::INode {
public:
    std::string comment;

    void Declare(Graphs::Fields& fields) override;
    void Trigger(bool prewarm) override;
};

}  // namespace MiscNodes
