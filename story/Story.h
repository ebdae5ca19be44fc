#pragma once
// A story asset: named stages, each a graph, played one at a time; a cast of
// characters; and the story-level expression context that every stage's
// nodes read and write. Its asset name is its id.
//
// Stories are loaded from "Situations/<deck>/Stories/<name>" by the story
// asset reader (StoryAsset) unless a test installs a loader of its own. The
// story owns its stage graphs, which point back at it, so a story is never
// copied or moved; it is shared by every card that plays it.
//
// Reset(hardReset): the character goes back to the first of the cast (a hard
// reset also resets every cast person), the stage back to the first one on a
// hard reset or with resetStoryStage, every stage graph is reset with a new
// expression context (a hard reset also forgets how often it was played),
// the story forgets its variables, and a hard reset or resetStoryStage
// clears completed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/EvalEngine.h"
#include "story/Graph.h"

class StoryPerson;

namespace Yarrik {

class IYarrikContext;

class Story {
public:
    using Loader = std::function<std::shared_ptr<Story>(const std::string& path)>;

    // One role of the cast.
    struct CharacterEntry {
        std::string name;
        std::shared_ptr<StoryPerson> person;
        // The story character's asset name, for the character registry to
        // find the person by; empty for a role filled at random.
        std::string character = {};
    };

    struct Stage {
        std::string name;
        std::unique_ptr<Graph> graph;
    };

    Story();
    virtual ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    IYarrikContext* context = nullptr;
    // Shared by all stages.
    EvalEngine evaluator;
    // The asset name: the story's id.
    std::string name;
    // The owner deck, stamped by SetOwnerDeck.
    std::string deck;
    // The base draw weight.
    int weight = 5;
    // A soft reset also returns to the first stage and clears completed.
    bool resetStoryStage = false;
    // Whether the dealer makes the story likelier with every other deal.
    bool incrementWeight = true;
    bool isSpecialEvent = false;
    bool isTutorial = false;
    std::vector<CharacterEntry> characters;
    // Index into characters of the person now confessing.
    int currentCharacter = 0;
    // The first one is the story's start.
    std::vector<Stage> stages;
    std::string currentStage;
    // A finished story is not dealt again until a reset starts it over.
    bool completed = false;

    void SetOwnerDeck(const std::string& ownerDeck) { deck = ownerDeck; }
    void SetCompleted(bool value) { completed = value; }

    // Appends a stage whose graph belongs to this story.
    Stage& AddStage(std::string stageName, std::unique_ptr<Graph> graph);

    // The graph of the stage named currentStage; null when there is none.
    Graph* stage() const;
    // The person of the cast entry at currentCharacter; null when that lies
    // outside the cast.
    std::shared_ptr<StoryPerson> character() const;

    // A new story evaluator, then every stage graph initialised in order.
    void Initialize();
    // Keeps the host and binds every stage graph to it, in order.
    void Bind(IYarrikContext* host);
    // Trace lines through the host at the start and the end of play.
    void Begin() const;
    void OnFlowEnded() const;
    virtual void Reset(bool hardReset);

    // The name of the first stage whose graph it is.
    std::optional<std::string> GetStageName(const Graph* graph) const;
    // The graph of the first stage with that name; null when none.
    Graph* GetStageGraph(std::string_view stageName) const;

    // The story asset at the path; null when there is none.
    static std::shared_ptr<Story> Load(const std::string& path);
    // Installs a loader in place of the asset reader; an empty one brings
    // the asset reader back.
    static void SetLoader(Loader loader);
};

}  // namespace Yarrik
