#pragma once
// Expands the wildcards of a card text: every $id$ becomes the host's text
// for that id (the wildcard map), else the value of the evaluator's variable
// of that name, else "#ERROR" with a warning.
//
// A replacement is expanded again in turn, so wildcards may use other
// wildcards; at most kMaxReplacements replacements are made per text, so a
// wildcard that refers to itself stops with a warning instead of looping.
// A '$' without its closing '$' stops the expansion with a warning. The text
// is returned as far as it was expanded.

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Yarrik {

class EvalEngine;

class TextPreprocessor {
public:
    // Gives the evaluator whose variables supply values, asked at every
    // lookup (a story's stages follow the evaluator the story holds now);
    // null, or an empty source, means wildcards only.
    using EvaluatorSource = std::function<const EvalEngine*()>;

    static constexpr int kMaxReplacements = 100;

    TextPreprocessor() = default;
    explicit TextPreprocessor(EvaluatorSource evaluator) : evaluator_(std::move(evaluator)) {}

    // Wildcard id to replacement text; filled by the host.
    std::map<std::string, std::string> wildcards;

    std::string Run(std::string text) const;

private:
    std::string Replacement(const std::string& id) const;

    EvaluatorSource evaluator_;
};

}  // namespace Yarrik
