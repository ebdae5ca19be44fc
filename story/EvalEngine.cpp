/*
 * Stores named numbers and computes expression texts against them. Evaluate fetches the compiled
 * form from a per-thread cache and hands it both lists, so the cache holds no variable values and
 * one entry serves every context. The setters, ParseAssignment and LoadJSONCache all write through
 * PutUnique, which keeps names unique within a list. GetJSONCache and LoadJSONCache carry the
 * variables through a save.
 */
#include "story/EvalEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Yarrik {

namespace {

// More distinct texts than content holds; beyond it the cache starts over,
// so arbitrary texts cannot grow it without end.
constexpr std::size_t kCacheLimit = 4096;

// The reference points into the cache and is valid until a later call clears it, so use it at
// once, as Evaluate does. Texts that fail to parse are cached too and give not-a-number again
// without another parse.
const Expression& Compiled(const std::string& text) {
    thread_local std::unordered_map<std::string, Expression> cache;
    if (const auto found = cache.find(text); found != cache.end()) return found->second;
    if (cache.size() >= kCacheLimit) cache.clear();
    return cache.emplace(text, Expression(text)).first->second;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // For empty or blank text; without this exit, substr would throw for a start at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void EvalEngine::PutUnique(std::vector<NamedValue>& list, std::string_view name, double value) {
    for (NamedValue& entry : list) {
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    }
    list.push_back({std::string(name), value});
}

void EvalEngine::SetConstant(const std::string& name, int value) { PutUnique(constants_, name, value); }

void EvalEngine::SetVariable(const std::string& name, int value) { PutUnique(variables_, name, value); }

bool EvalEngine::ParseAssignment(const std::string& assignment) {
    // The first '=' splits the text. For "k == 4" the right side becomes "= 4", which does not
    // parse, so a comparison is refused.
    const std::size_t equals = assignment.find('=');
    const std::string_view name =
        equals == std::string::npos ? std::string_view() : Trim(std::string_view(assignment).substr(0, equals));
    const Expression right(equals == std::string::npos ? std::string_view() : std::string_view(assignment).substr(equals + 1));
    if (!Expression::IsName(name) || !right.IsValid()) {
        Engine::Log::Warning("[EvalEngine] Malformed assignment, expected name = expression: " + assignment);
        return false;
    }
    const double value = right.Evaluate({}, {});
    // Not-a-number is stored as well, replacing any earlier value, and the call still returns
    // true.
    if (std::isnan(value)) {
        Engine::Log::Warning("[EvalEngine] The right side of an assignment is computed on its own, without "
                             "variables or constants; this one gives not-a-number: " + assignment);
    }
    PutUnique(variables_, name, value);
    return true;
}

const NamedValue* EvalEngine::GetVariable(std::string_view id) const {
    for (const NamedValue& variable : variables_) {
        if (variable.name == id) return &variable;
    }
    return nullptr;
}

std::optional<int> EvalEngine::GetVariableInt(std::string_view id) const {
    const NamedValue* variable = GetVariable(id);
    if (!variable) return std::nullopt;
    // Tested first because clamp would let not-a-number through, and converting that to int is
    // undefined.
    if (std::isnan(variable->value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the conversion, which is undefined outside int's range: 3e9 becomes
    // 2147483647, and -2.7 becomes -2.
    return static_cast<int>(std::trunc(std::clamp(variable->value, lowest, highest)));
}

double EvalEngine::Evaluate(const std::string& text) const { return Compiled(text).Evaluate(constants_, variables_); }

Engine::Json EvalEngine::GetJSONCache() const {
    Engine::Json list = Engine::Json::MakeArray();
    for (const NamedValue& variable : variables_) {
        // Refers to the element inside the list, so the two fields below land in the saved array
        // and not in a copy.
        Engine::Json& entry = list.Add(Engine::Json::MakeObject());
        entry.Set("name", variable.name);
        entry.Set("value", variable.value);
    }
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("variables", std::move(list));
    return record;
}

void EvalEngine::LoadJSONCache(const Engine::Json& node) {
    const Engine::Json& list = node["variables"];
    if (list.IsNull()) return;
    if (!list.IsArray()) {
        Engine::Log::Warning("[EvalEngine] Saved variables are not a list; none restored.");
        return;
    }
    for (const Engine::Json& entry : list.Elements()) {
        const Engine::Json& name = entry["name"];
        const std::optional<double> value = Engine::ParseDouble(entry["value"].Text());
        if (!name.IsLeaf() || !value) {
            Engine::Log::Warning("[EvalEngine] Skipped a saved variable without a name or a number: " + entry.ToText());
            continue;
        }
        // Variables that the save does not name keep their present values.
        PutUnique(variables_, name.Text(), *value);
    }
}

}  // namespace Yarrik
