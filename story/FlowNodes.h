#pragma once
// The flow nodes: they steer a story between its stages, end the situation
// or promise a later one, without showing a card.
//
// JumpNode ("Jump"): by jumpIdx, 0 ends the situation, 1 ends it and marks
// the story completed, n >= 2 switches the story to stage n-2, resets that
// stage and plays on from its root, or, with usePromise, promises the story
// for later and ends the situation (in a silent run too: the run stops, and
// the situation it prepared is not to be played). A stage that cannot be
// switched to leaves the cursor on the jump and the story unchanged.
// PromiseNode ("Promise"): promises the situation for later, goes on at
// "exit" when the host took the promise.
// StageNode ("Stage"): switches the story to the named stage, which starts
// over (reset) under the host it already has; it has no output.
// StageSelectNode ("Stage Select"): goes on at the entry whose value is the
// variable "stage". StageSetNode ("Stage"): sets that variable.
// TimesPlayedForkNode ("TPFork"): "firstTime" when its stage is being played
// for the first time, else "defaultExit".
//
// A promise is authored as the promise's JSON without its situation (for
// example {"type": 1, "days": 2}); the node fills the situation in when it
// raises it: the story in its deck, or, for a card graph, the scripted
// person of the graph.

#include <any>
#include <string>
#include <vector>

#include "core/IPromise.h"
#include "engine/Json.h"
#include "story/INode.h"

namespace FlowNodes {

// What the two promise-making nodes share: the authored promise and the
// event that carries the node's copy of it.
class PromiseMaker {
public:
    Engine::Json promiseData;
    // Read from promiseData by ReadPromise; null when none was authored or
    // it was not readable.
    Vaskor::PromisePtr promise;

protected:
    // Reads promiseData; a bad one is refused with a warning.
    void ReadPromise(const Yarrik::Nodes::INode& node);
    // Raises a PromiseEvent for the node's graph: true when the host took it.
    // False, with a trace line, when there is no promise or nothing it can
    // name.
    bool RaisePromise(const Yarrik::Nodes::INode& node) const;
};

class JumpNode : public Yarrik::Nodes::INode, public PromiseMaker {
public:
    int jumpIdx = -1;
    bool usePromise = false;

    void Declare(Graphs::Fields& fields) override;
    void Init() override;
    void Trigger(bool prewarm) override;
};

class PromiseNode : public Yarrik::Nodes::INode, public PromiseMaker {
public:
    void Declare(Graphs::Fields& fields) override;
    void Init() override;
    void Trigger(bool prewarm) override;
};

class StageNode : public Yarrik::Nodes::INode {
public:
    std::string stage;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Stage"); }
    void Trigger(bool prewarm) override;
};

class StageSelectNode : public Yarrik::Nodes::INode {
public:
    struct StageInfo {
        std::string portName;
        int value = 0;
        void Declare(Graphs::Fields& fields) {
            fields.Value("portName", portName);
            fields.Value("value", value);
        }
    };
    std::vector<StageInfo> stages;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Stage Select"); }
    void Trigger(bool prewarm) override;
};

class StageSetNode : public Yarrik::Nodes::INode {
public:
    int stage = 0;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Stage"); }
    void Trigger(bool prewarm) override;
};

class TimesPlayedForkNode : public Yarrik::Nodes::INode {
public:
    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("TPFork"); }
    void Trigger(bool prewarm) override;
};

}  // namespace FlowNodes
