/*
 * Evaluates expressions, counters and flag tables, and turns each result into the output port on
 * which the flow goes on. The expression and counter nodes share the evaluator their graph
 * supplies, so a variable one node sets can be read by a later one. The logic node uses no
 * evaluator: it pulls flags from its connected inputs at the moment it is triggered. None of them
 * takes the cursor.
 */
#include "story/OperationNodes.h"

#include <cmath>

#include "engine/NumberText.h"
#include "story/EvalEngine.h"
#include "story/Graph.h"

namespace OperationNodes {

Yarrik::EvalEngine* EvalNode::Evaluator() const {
    Yarrik::Graph* owner = graph();
    return owner ? &owner->NodeEvaluator() : nullptr;
}

// NaN compares unequal to 0, so without the second test a failed calculation would count as true.
// A value of -0.5 holds; 0 and NaN do not.
bool EvalNode::Holds(double value) { return value != 0 && !std::isnan(value); }

void AssignmentNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("assignment", assignment);
    fields.Output("next");
}

void AssignmentNode::Trigger(bool prewarm) {
    if (Yarrik::EvalEngine* evaluator = Evaluator()) {
        // The outcome of the assignment is not looked at: the flow goes on at "next" either way.
        evaluator->ParseAssignment(assignment);
        graph()->Log("Assignment: " + assignment);
    }
    ContinueAt("next", prewarm);
}

void ConditionNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("condition", condition);
    fields.Output("onTrue");
    fields.Output("onFalse");
}

std::any ConditionNode::GetValue(const Graphs::Port& /*port*/) const { return condition; }

void ConditionNode::Trigger(bool prewarm) {
    // Stays false when there is no evaluator, so a node outside a story graph leaves by "onFalse".
    bool holds = false;
    if (const Yarrik::EvalEngine* evaluator = Evaluator()) {
        const double value = evaluator->Evaluate(condition);
        holds = Holds(value);
        graph()->Log("Evaluate: " + condition + " is " + Engine::FormatDouble(value));
    }
    ContinueAt(holds ? "onTrue" : "onFalse", prewarm);
}

void ConditionListNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.PortList("conditions", conditions, Graphs::Port::Direction::Output);
}

std::any ConditionListNode::GetValue(const Graphs::Port& /*port*/) const { return std::string("ConditionList"); }

void ConditionListNode::Trigger(bool prewarm) {
    if (const Yarrik::EvalEngine* evaluator = Evaluator()) {
        for (const Condition& entry : conditions) {
            const bool holds = Holds(evaluator->Evaluate(entry.expression));
            graph()->Log("Evaluate: " + entry.expression + " is " + (holds ? "True" : "False"));
            // Returning here is what makes the order of the list matter: with values 0, NaN, 2 and
            // 1 the flow takes the third port, and the fourth expression is never evaluated.
            if (holds) return ContinueAt(entry.portName, prewarm);
        }
    }
    // Also reached with an empty list or without an evaluator; the null port is what ends the
    // flow.
    Propagate(nullptr, prewarm);
}

void CounterNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("counterName", counterName);
    fields.Enum("operation", operation, kCounterOpCount);
    fields.Output("next");
}

void CounterNode::Trigger(bool prewarm) {
    DoCounterOp();
    ContinueAt("next", prewarm);
}

void CounterNode::DoCounterOp() {
    Yarrik::EvalEngine* evaluator = Evaluator();
    if (!evaluator) return;
    // A missing variable starts from 0, so its first Decrement stores -1. Reset stores 0 as well,
    // which means the variable exists after any of the three operations.
    int value = evaluator->GetVariableInt(counterName).value_or(0);
    switch (operation) {
        case CounterOp::Reset: value = 0; break;
        case CounterOp::Increment: ++value; break;
        case CounterOp::Decrement: --value; break;
    }
    evaluator->SetVariable(counterName, value);
}

void LogicNode::Declare(Graphs::Fields& fields) {
    fields.Input("entry");
    fields.PortList("inputs", inputs, Graphs::Port::Direction::Input);
    fields.PortList("outputs", outputs, Graphs::Port::Direction::Output);
    fields.Output("defaultExit");
}

std::any LogicNode::GetValue(const Graphs::Port& /*port*/) const { return std::string("Logic"); }

void LogicNode::Trigger(bool prewarm) {
    // This test has to come before the one for outputs: a node with neither list leaves by
    // "defaultExit" instead of ending the flow.
    if (inputs.empty()) return ContinueAt("defaultExit", prewarm);
    if (outputs.empty()) return Propagate(nullptr, prewarm);
    std::vector<bool> read;
    // Flags are gathered in the order of the inputs, so position i of a valueSet stands for input
    // i.
    for (const LInput& input : inputs) read.push_back(GetInputValue<bool>(input.portName, false));
    for (const LOutput& output : outputs) {
        // Vectors are equal only when their lengths match too. Inputs true, false pick the first
        // output with the set true, false; a later duplicate of that set is never reached.
        if (output.valueSet == read) return ContinueAt(output.portName, prewarm);
    }
    ContinueAt("defaultExit", prewarm);
}

}  // namespace OperationNodes
