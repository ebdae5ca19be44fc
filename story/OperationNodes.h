#pragma once
// The operation nodes: they compute with the expression context of their
// story (or of their graph, outside a story) and branch on it, alike in
// silent and live runs. Expression failures never stop a graph: a value that
// is not a number counts as false.
//
// AssignmentNode: runs an assignment ("k = j + 1"), goes on at "next".
// ConditionNode: "onTrue" when the condition is neither 0 nor not a number,
// else "onFalse". ConditionListNode: the port of the first condition that
// holds (later ones are not evaluated); none holds: the flow ends.
// CounterNode: resets, increments or decrements an int variable (a missing
// one counts as 0), goes on at "next". LogicNode: a truth table over flag
// inputs (an unconnected input reads false): the first output whose values
// equal the inputs, else "defaultExit"; without outputs the flow ends.

#include <any>
#include <string>
#include <vector>

#include "story/INode.h"

namespace Yarrik {
class EvalEngine;
}

namespace OperationNodes {

class EvalNode : public Yarrik::Nodes::INode {
public:
    void Init() override { SetDisplayName("Eval"); }

protected:
    // The story's evaluator for a story stage, else the graph's; null
    // outside a story graph.
    Yarrik::EvalEngine* Evaluator() const;
    // Whether a value counts as true: neither 0 nor not a number.
    static bool Holds(double value);
};

class AssignmentNode : public EvalNode {
public:
    std::string assignment;

    void Declare(Graphs::Fields& fields) override;
    void Trigger(bool prewarm) override;
};

class ConditionNode : public EvalNode {
public:
    std::string condition;

    void Declare(Graphs::Fields& fields) override;
    std::any GetValue(const Graphs::Port& port) const override;
    void Trigger(bool prewarm) override;
};

class ConditionListNode : public EvalNode {
public:
    struct Condition {
        std::string portName;
        std::string expression;
        void Declare(Graphs::Fields& fields) {
            fields.Value("portName", portName);
            fields.Value("expression", expression);
        }
    };
    std::vector<Condition> conditions;

    void Declare(Graphs::Fields& fields) override;
    std::any GetValue(const Graphs::Port& port) const override;
    void Trigger(bool prewarm) override;
};

class CounterNode : public EvalNode {
public:
    enum class CounterOp { Reset = 0, Increment = 1, Decrement = 2 };
    static constexpr int kCounterOpCount = 3;

    std::string counterName;
    CounterOp operation = CounterOp::Reset;

    void Declare(Graphs::Fields& fields) override;
    void Trigger(bool prewarm) override;
    // The counter step alone.
    void DoCounterOp();
};

class LogicNode : public Yarrik::Nodes::INode {
public:
    struct LInput {
        std::string portName;
        // An authoring value; the run reads the connected node instead.
        bool value = false;
        void Declare(Graphs::Fields& fields) {
            fields.Value("portName", portName);
            fields.Value("value", value);
        }
    };
    struct LOutput {
        std::vector<bool> valueSet;
        std::string portName;
        void Declare(Graphs::Fields& fields) {
            fields.Value("valueSet", valueSet, Graphs::Count::SameAs("inputs"));
            fields.Value("portName", portName);
        }
    };
    std::vector<LInput> inputs;
    std::vector<LOutput> outputs;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Logic"); }
    std::any GetValue(const Graphs::Port& port) const override;
    void Trigger(bool prewarm) override;
};

}  // namespace OperationNodes
