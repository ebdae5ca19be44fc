/*
 * Rewrites a text in place, one $id$ pair at a time from left to right, until no '$' is left or a
 * limit stops it. Run finds the pairs and bounds the work; Replacement looks up a single id and
 * never sees the text around it.
 */
#include "story/TextPreprocessor.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "story/EvalEngine.h"

namespace Yarrik {

namespace {

const std::string kError = "#ERROR";

}  // namespace

std::string TextPreprocessor::Replacement(const std::string& id) const {
    if (const auto found = wildcards.find(id); found != wildcards.end()) return found->second;
    const EvalEngine* evaluator = evaluator_ ? evaluator_() : nullptr;
    if (evaluator) {
        if (const NamedValue* variable = evaluator->GetVariable(id)) return Engine::FormatDouble(variable->value);
    }
    return kError;
}

std::string TextPreprocessor::Run(std::string text) const {
    const std::string original = text;
    // Everything before the first '$' is final, so each search starts there.
    std::size_t open = text.find('$');
    for (int replaced = 0; open != std::string::npos; ++replaced) {
        const std::size_t close = text.find('$', open + 1);
        if (close == std::string::npos) {
            Engine::Log::Warning("[TextPreprocessor] Missing trail '$' from " + text.substr(open + 1));
            return text;
        }
        // Tested only once another complete pair is found, so a text that needs exactly 100
        // replacements finishes without the warning.
        if (replaced == kMaxReplacements) {
            Engine::Log::Warning("[TextPreprocessor] Stopped after " + Engine::FormatInt(kMaxReplacements) +
                                 " wildcard replacements; a wildcard may refer to itself in: " + original);
            return text;
        }
        const std::string id = text.substr(open + 1, close - open - 1);
        const std::string replacement = Replacement(id);
        if (replacement == kError) Engine::Log::Warning("[TextPreprocessor] Cannot find wildcard: " + id);
        text.replace(open, close - open + 1, replacement);
        // Searches from the start of the replacement, not past it, so its own wildcards are found:
        // with a mapped to "$b$" and b to "x", "$a$!" becomes "$b$!" and then "x!".
        open = text.find('$', open);
    }
    return text;
}

}  // namespace Yarrik
