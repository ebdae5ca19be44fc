/*
 * Holds a story's stages, cast and progress, and passes initialising, binding and resetting on to
 * its stage graphs. The stage being played is stored only as a name and looked up again on each
 * call to stage(), so assigning currentStage is enough to switch, as StoryTrigger does. Load goes
 * through a replaceable process-wide loader and falls back to StoryAsset.
 */
#include "story/Story.h"

#include <utility>

#include "rules/StoryPerson.h"
#include "story/IYarrikContext.h"
#include "story/StoryAsset.h"

namespace Yarrik {
namespace {

Story::Loader& CurrentLoader() {
    // A function-local static is built on first use, so a loader can be installed even during
    // static initialisation.
    static Story::Loader loader;
    return loader;
}

}  // namespace

Story::Story() = default;
Story::~Story() = default;

Story::Stage& Story::AddStage(std::string stageName, std::unique_ptr<Graph> graph) {
    graph->parentStory = this;
    // The name is copied here before the next line moves it away. The returned reference lasts
    // only until another AddStage, which may reallocate the vector.
    graph->name = stageName;
    stages.push_back({std::move(stageName), std::move(graph)});
    return stages.back();
}

Graph* Story::stage() const { return GetStageGraph(currentStage); }

std::shared_ptr<StoryPerson> Story::character() const {
    // With a cast of two, indexes 0 and 1 are valid, while 2 or -1 gives null.
    if (currentCharacter < 0 || static_cast<std::size_t>(currentCharacter) >= characters.size()) return nullptr;
    return characters[static_cast<std::size_t>(currentCharacter)].person;
}

void Story::Initialize() {
    evaluator = EvalEngine();
    for (Stage& entry : stages) entry.graph->Initialize();
}

void Story::Bind(IYarrikContext* host) {
    context = host;
    for (Stage& entry : stages) entry.graph->Bind(host);
}

void Story::Begin() const {
    if (context) context->OnLog("[Story] Started at stage: " + currentStage);
}

void Story::OnFlowEnded() const {
    if (context) context->OnLog("[Story Ended]");
}

void Story::Reset(bool hardReset) {
    currentCharacter = 0;
    if (hardReset) {
        for (CharacterEntry& entry : characters) {
            if (entry.person) entry.person->Reset();
        }
    }
    if (stages.empty()) {
        currentStage.clear();
    } else if (hardReset || resetStoryStage) {
        currentStage = stages.front().name;
    }
    for (Stage& entry : stages) {
        entry.graph->Reset();
        entry.graph->RenewContext();
        if (hardReset) entry.graph->timesPlayed = 0;
    }
    evaluator = EvalEngine();
    if (hardReset || resetStoryStage) completed = false;
}

std::optional<std::string> Story::GetStageName(const Graph* graph) const {
    for (const Stage& entry : stages) {
        if (entry.graph.get() == graph) return entry.name;
    }
    return std::nullopt;
}

Graph* Story::GetStageGraph(std::string_view stageName) const {
    for (const Stage& entry : stages) {
        if (entry.name == stageName) return entry.graph.get();
    }
    return nullptr;
}

std::shared_ptr<Story> Story::Load(const std::string& path) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(path) : StoryAsset::Load(path);
}

void Story::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

}  // namespace Yarrik
