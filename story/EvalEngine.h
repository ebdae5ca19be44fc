#pragma once
// Named numbers for the story engine's expressions, and their evaluation.
//
// For now only the variables and the evaluation entry point exist, and no
// expression evaluates yet: Evaluate gives not-a-number for every text, which
// callers read as false. The expression evaluator itself comes with the
// story engine.

#include <string>
#include <utility>
#include <vector>

namespace Yarrik {

class EvalEngine {
public:
    // Sets the variable, replacing the first one of that name in place,
    // else appending it.
    void SetVariable(const std::string& name, int value);
    // The value of the expression text; not-a-number when it does not evaluate.
    double Evaluate(const std::string& text) const;

    const std::vector<std::pair<std::string, double>>& variables() const { return variables_; }

private:
    std::vector<std::pair<std::string, double>> variables_;
};

}  // namespace Yarrik
