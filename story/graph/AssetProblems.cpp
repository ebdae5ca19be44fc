/*
 * Builds each message once, when it is added; reporting only prefixes reporter and file, and
 * leaves the list as it was.
 */
#include "story/graph/AssetProblems.h"

#include "engine/Log.h"

namespace Graphs {

void AssetProblems::Add(std::string_view where, std::string_view what) {
    std::string problem(where);
    if (!problem.empty()) problem += ": ";
    problem += what;
    problems_.push_back(std::move(problem));
}

void AssetProblems::Report(std::string_view reporter) const {
    for (const std::string& problem : problems_) {
        Engine::Log::Warning("[" + std::string(reporter) + "] " + file_ + ": " + problem);
    }
}

}  // namespace Graphs
