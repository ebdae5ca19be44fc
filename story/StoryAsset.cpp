/*
 * Turns a story's JSON file into a Story, or into null when it is missing or faulty. Load finds
 * and reads the file, and Read parses it, fills in the settings, then the cast, then the stages
 * with their node graphs. Problems are gathered in one AssetProblems along the way instead of
 * stopping at the first, so an author sees them together. A single problem rejects the whole
 * story, so callers never get a half-read one.
 */
#include "story/StoryAsset.h"

#include <filesystem>
#include <optional>
#include <set>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/RandomStoryPerson.h"
#include "story/Story.h"
#include "story/StoryNodeTypes.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/FieldReader.h"
#include "story/graph/GraphReader.h"

namespace Yarrik {
namespace {

constexpr const char* kReporter = "StoryAsset";

// The story's own settings, as the file gives them.
struct Settings {
    // A reference, so the declared fields write straight into the story being built.
    Story& story;

    void Declare(Graphs::Fields& fields) {
        fields.Value("weight", story.weight);
        fields.Value("resetStoryStage", story.resetStoryStage);
        fields.Value("incrementWeight", story.incrementWeight);
        fields.Value("isSpecialEvent", story.isSpecialEvent);
        fields.Value("isTutorial", story.isTutorial);
    }
};

// One role of the cast: a named story character, or a villager picked at
// random that meets the requirements.
struct CastEntry {
    std::string name;
    std::string character;
    IPerson::Gender gender = IPerson::Gender::Neutral;
    IPerson::Wealth wealth = IPerson::Wealth::Any;
    std::string profession;

    void Declare(Graphs::Fields& fields) {
        fields.Value("name", name);
        fields.Value("character", character);
        fields.Enum("gender", gender, 3);
        // The limit is derived from Any, so a wealth value added after Any would fall outside it.
        fields.Enum("wealth", wealth, static_cast<int>(IPerson::Wealth::Any) + 1);
        fields.Value("profession", profession);
    }

    // Neutral, Any and an empty profession are the defaults and count as not asked for. An entry
    // that spells out a default therefore looks the same as one that leaves it out.
    bool HasRequirements() const {
        return gender != IPerson::Gender::Neutral || wealth != IPerson::Wealth::Any || !profession.empty();
    }

    Story::CharacterEntry Make() const {
        // A named role gets no person yet, only the name to find one by; until a person is filled
        // in, Story::character() returns null for this role.
        if (!character.empty()) return {name, nullptr, character};
        auto role = std::make_shared<RandomStoryPerson>();
        role->requirements.gender = gender;
        role->requirements.wealth = wealth;
        role->requirements.profession = profession;
        return {name, std::move(role), {}};
    }
};

void ReadCast(const std::vector<CastEntry>& cast, Story& story, Graphs::AssetProblems& problems) {
    for (std::size_t i = 0; i < cast.size(); ++i) {
        const CastEntry& entry = cast[i];
        const std::string where = "characters[" + std::to_string(i) + "]";
        if (entry.name.empty()) problems.Add(where, "a role needs a \"name\"");
        if (!entry.character.empty() && entry.HasRequirements()) {
            problems.Add(where, "a named \"character\" takes no gender, wealth or profession");
        }
        // The role is added even after a problem, so the remaining entries are still checked; the
        // faulty story is dropped at the end of Read.
        story.characters.push_back(entry.Make());
    }
}

void ReadStages(const Engine::Json& stages, Story& story, const Graphs::NodeRegistry& registry,
                Graphs::AssetProblems& problems) {
    if (!stages.IsArray() || stages.Count() == 0) {
        problems.Add("", "\"stages\" must be a list of at least one stage");
        return;
    }
    std::set<std::string> names;
    Graphs::GraphReader reader(registry, problems);
    for (std::size_t i = 0; i < stages.Count(); ++i) {
        const Engine::Json& object = stages[i];
        std::string stageName;
        const std::string where = "stages[" + std::to_string(i) + "]";
        if (!object.IsObject()) {
            problems.Add(where, "a stage must be an object");
            continue;
        }
        Graphs::FieldReader fields(object, problems, where);
        fields.Value("name", stageName);
        // "nodes" is not a plain field; the GraphReader below takes it from the same object.
        fields.Skip("nodes");
        fields.Finish();
        if (stageName.empty()) problems.Add(where, "a stage needs a \"name\"");
        // insert reports false when the name is already in the set. Two unnamed stages thus give
        // three problems: one for each missing name and one for the repeated empty name.
        if (!names.insert(stageName).second) problems.Add(where, "stage name \"" + stageName + "\" is used twice");
        Story::Stage& stage = story.AddStage(stageName, std::make_unique<Graph>());
        // The graph already belongs to the story here, and no stage is added while it is read, so
        // the reference from AddStage stays valid.
        reader.Read(object["nodes"], *stage.graph, "stage \"" + stageName + "\"");
    }
}

}  // namespace

std::shared_ptr<Story> StoryAsset::Load(const std::string& path) { return Load(path, StoryNodeTypes()); }

std::shared_ptr<Story> StoryAsset::Load(const std::string& path, const Graphs::NodeRegistry& registry) {
    const std::string file = path + ".json";
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing. A missing file
    // therefore gives null without a warning, unlike a faulty one.
    if (!std::filesystem::is_regular_file(Engine::Resources::ContentRoot() / file, error)) return nullptr;
    const std::optional<std::string> text = Engine::Resources::LoadText(file);
    if (!text) return nullptr;
    const std::size_t slash = path.rfind('/');
    // The story's name is the part after the last slash: "Situations/Town/Stories/Fair" gives
    // "Fair", and a path without a slash is used whole.
    return Read(*text, file, slash == std::string::npos ? path : path.substr(slash + 1), registry);
}

std::shared_ptr<Story> StoryAsset::Read(const std::string& text, const std::string& file, const std::string& name,
                                        const Graphs::NodeRegistry& registry) {
    Graphs::AssetProblems problems(file);
    auto story = std::make_shared<Story>();
    story->name = name;
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    // parsed.value may be read only after this test, which is why the object check comes second.
    if (!parsed) {
        problems.Add("", "not valid JSON: " + parsed.error);
    } else if (!parsed.value->IsObject()) {
        problems.Add("", "a story must be a JSON object");
    } else {
        const Engine::Json& root = *parsed.value;
        Settings settings{*story};
        std::vector<CastEntry> cast;
        Graphs::FieldReader fields(root, problems, "");
        settings.Declare(fields);
        fields.List("characters", cast);
        fields.Skip("stages");
        fields.Finish();
        ReadCast(cast, *story, problems);
        ReadStages(root["stages"], *story, registry, problems);
    }
    if (!problems.empty()) {
        problems.Report(kReporter);
        Engine::Log::Warning("[StoryAsset] " + file + " is skipped: " + std::to_string(problems.size()) +
                             (problems.size() == 1 ? " problem." : " problems."));
        return nullptr;
    }
    // front() relies on the check above: an empty or missing list, or an entry that is not an
    // object, has added a problem, so at least one stage exists here.
    story->currentStage = story->stages.front().name;
    return story;
}

}  // namespace Yarrik
