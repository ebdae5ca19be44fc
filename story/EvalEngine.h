#pragma once
// The expression context of a story or a graph: named constants that the
// host supplies (the player's coins, how often a story has been played) and
// named variables that graph nodes set and test (a stage number, counters,
// flags), and the evaluation of condition texts against them.
//
// Both lists keep insertion order and unique names: setting a name again
// replaces its value in place. Values are doubles (set from ints). An
// expression names constants before variables: a constant hides a variable
// of the same name. The dialect is Expression's (see Expression.h); a text
// that does not evaluate gives not-a-number, never an exception.
//
// Compiled expressions are kept by text, shared by every context on the
// thread, so a condition that is tested again is not parsed again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "story/Expression.h"

namespace Yarrik {

class EvalEngine {
public:
    void SetConstant(const std::string& name, int value);
    void SetVariable(const std::string& name, int value);

    // Sets a variable from "name = expression" (spaces allowed around both
    // parts). The right side is computed on its own, without the context's
    // constants and variables, so it is meant to be a constant: "k = 4" sets
    // k to 4, "k = j + 1" sets k to not-a-number (with a warning); counting is
    // done with SetVariable. A text that is not a name, '=' and an expression
    // is refused with a warning and changes nothing. Returns whether the
    // variable was set.
    bool ParseAssignment(const std::string& assignment);

    // The first variable of that name, or null.
    const NamedValue* GetVariable(std::string_view id) const;
    // The variable's value cut toward zero to an int (not-a-number reads 0,
    // values beyond int's range are clamped); nothing when there is no such
    // variable.
    std::optional<int> GetVariableInt(std::string_view id) const;

    // The value of the expression text; not-a-number when it does not evaluate.
    double Evaluate(const std::string& text) const;

    // The saved form of the variables, {"variables": [{"name", "value"}, ...]}
    // in list order. Constants are not saved: the host attaches them again.
    Engine::Json GetJSONCache() const;
    // Restores the saved variables by name over the present ones; a null node
    // does nothing, and a malformed entry is skipped with a warning.
    void LoadJSONCache(const Engine::Json& node);

    const std::vector<NamedValue>& constants() const { return constants_; }
    const std::vector<NamedValue>& variables() const { return variables_; }

private:
    // Replaces the first entry of that name in place, else appends.
    static void PutUnique(std::vector<NamedValue>& list, std::string_view name, double value);

    std::vector<NamedValue> constants_;
    std::vector<NamedValue> variables_;
};

}  // namespace Yarrik
