#include "story/EvalEngine.h"

#include <algorithm>
#include <limits>

namespace Yarrik {

void EvalEngine::SetVariable(const std::string& name, int value) {
    const auto found =
        std::find_if(variables_.begin(), variables_.end(), [&](const auto& variable) { return variable.first == name; });
    if (found != variables_.end()) {
        found->second = value;
    } else {
        variables_.emplace_back(name, value);
    }
}

double EvalEngine::Evaluate(const std::string& /*text*/) const { return std::numeric_limits<double>::quiet_NaN(); }

}  // namespace Yarrik
