// The story lint: every shipped story, card graph, quest line and story
// character loads without a warning, and no graph holds what would go wrong
// only in play: a node the flow never reaches; a port whose flow runs only
// into nodes that neither go on nor end it, so the situation stalls; a
// jump or stage switch to a stage the story lacks; a wildcard or a named
// event that nothing answers; a deck, story, stage or character named that
// does not exist; a story file that no deck names, or a mission line that
// the mission list leaves out, which is never loaded.
// Each finding names the file, the stage or graph, and the node.
//
// A table of small hand-made assets shows that each kind of finding is found.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "rules/Missions.h"
#include "rules/PersonData.h"
#include "rules/RandomStoryPerson.h"
#include "rules/StoryPerson.h"
#include "story/CardGraph.h"
#include "story/CardNode.h"
#include "story/CastNodes.h"
#include "story/ChallengeNodes.h"
#include "story/CharacterSinControlNode.h"
#include "story/FlowNodes.h"
#include "story/Graph.h"
#include "story/INode.h"
#include "story/OperationNodes.h"
#include "story/QuestGraph.h"
#include "story/QuestNodes.h"
#include "story/ScriptNodes.h"
#include "story/Story.h"
#include "story/StoryAsset.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryNodeTypes.h"
#include "support/CodeNamedAssets.h"
#include "support/LogCapture.h"

namespace {

using Findings = std::vector<std::string>;
using Graphs::Node;
using Graphs::Port;
using TestSupport::kCodeSpecials;
using TestSupport::kCodeStages;
using TestSupport::NamedStage;

// The texts the game gives every card, and the events it answers for any graph.
const std::set<std::string> kGameWildcards{"fatherName", "lastDeathReason", "currentMission", "heartsCost"};
// These serve every story and card graph. An event name missing here, and from the special
// person's own set, is reported when a graph raises it.
const std::set<std::string> kGameEvents{"advanceInsightLevel", "buyChloroform", "heartsPayment",
                                        "tutorialSwapBalance"};
// What the special persons add for their own card graphs.
const std::map<std::string, std::set<std::string>> kSpecialEvents{
    {"Killer", {"coinSpent", "noMoney"}}, {"travellingCircus", {"end"}}, {"Town Crier", {"attend", "noAttend"}}};
// Both maps are keyed by the card graph's name and are used only for card graphs, so a story that
// raises "coinSpent" is still reported.
const std::map<std::string, std::set<std::string>> kSpecialWildcards{{"Town Crier", {"location"}}};

// What the content holds, by name.
struct Catalog {
    // Stories and card graphs are kept by name beside the definition they came from, because the
    // checks look them up by the names that assets use.
    struct Deck {
        std::map<std::string, std::shared_ptr<Yarrik::Story>> stories;
        std::map<std::string, std::shared_ptr<Vaskor::CardGraph>> special;
        std::shared_ptr<Vaskor::GameDeckDefinition> definition;
    };
    std::map<std::string, Deck> decks;
    std::set<std::string> characters;

    // Uses find and not the index operator, which would add an empty deck for every wrong name.
    // The pointer stays owned by the catalog; null stands for an unknown deck as well as an
    // unknown story.
    const Yarrik::Story* FindStory(const std::string& deck, const std::string& name) const {
        const auto found = decks.find(deck);
        if (found == decks.end()) return nullptr;
        const auto story = found->second.stories.find(name);
        return story == found->second.stories.end() ? nullptr : story->second.get();
    }
    // Any deck will do, since a cast role asks for a profession and not for a deck.
    bool HasProfession(const std::string& profession) const {
        for (const auto& [name, deck] : decks) {
            if (deck.definition && deck.definition->HasProfession(profession)) return true;
        }
        return false;
    }
    // The definition's stories and graphs are dereferenced for their names, so none of them may be
    // null. Within a deck, a later entry of the same name replaces the earlier one.
    void Add(const std::shared_ptr<Vaskor::GameDeckDefinition>& definition) {
        Deck& deck = decks[definition->name];
        deck.definition = definition;
        for (const auto& story : definition->stories) deck.stories[story->name] = story;
        for (const auto& graph : definition->special) deck.special[graph->name] = graph;
    }
};

// Where a graph sits and what its cards and events may name.
struct Scope {
    // The start of each finding: the file, and for a story also the stage, which CheckStory
    // rewrites as it goes from one stage to the next.
    std::string where;
    const Yarrik::Story* story = nullptr;  // null for card graphs and quest lines
    std::set<std::string> wildcards;
    std::set<std::string> events;
};

// Builds the line a finding is read by, such as: Fox.json, stage "A", node 2 (CardNode): never
// reached. Without a node the place alone stands before the colon.
void Add(Findings& findings, const Scope& scope, const Node* node, const std::string& what) {
    findings.push_back(scope.where + (node ? ", " + node->Describe() : std::string()) + ": " + what);
}

// Flow goes along an output's links into each target's first input; links
// into other inputs carry values (a card's last answer into a logic node).
std::vector<const Node*> FlowTargets(const Port& output) {
    // The comparison is by port identity, so a link counts only if it arrives at the very first
    // input the target declares. A node without inputs is never a target.
    std::vector<const Node*> targets;
    for (const Port* far : output.connections()) {
        const Node* target = far->node();
        if (!target->Inputs().empty() && target->Inputs().front() == far) targets.push_back(target);
    }
    return targets;
}

// A node that hands nothing on and does not end the flow either: a flow that
// reaches only such nodes stalls there, and with it the situation.
bool EndsNowhere(const Node& node) {
    // Outputs count even when nothing is linked to them, because an unlinked output ends the flow
    // properly. A TutorialNode has none and so stalls, while a JumpNode has none but is excepted.
    // Requirements and triggers are excepted since they hang on a quest's ports as leaves and are
    // not meant to go on.
    if (!node.Outputs().empty()) return false;
    return !dynamic_cast<const FlowNodes::JumpNode*>(&node) &&
           !dynamic_cast<const QuestNodes::QuestLineEndNode*>(&node) &&
           !dynamic_cast<const QuestNodes::IQuestRequirement*>(&node) &&
           !dynamic_cast<const QuestNodes::IQuestTrigger*>(&node);
}

// Works in two passes: the first marks what the flow can reach from the entry, the second reports
// nodes left unmarked and ports that lead only into stalls. The second needs the finished marks,
// so the passes cannot be merged.
void CheckFlow(const Graphs::NodeGraph& graph, const Node* entry, const Scope& scope, Findings& findings) {
    // Everything below starts from the entry's index, so a graph without one gets this single
    // finding instead of one for each node.
    if (!entry) {
        Add(findings, scope, nullptr, "no entry node: the graph never starts");
        return;
    }
    // One mark per node, addressed by the node's index, so indexes must run from 0 to the node
    // count less one.
    std::vector<bool> reached(static_cast<std::size_t>(graph.NodeCount()), false);
    std::vector<const Node*> open{entry};
    // Nodes are marked when they are put on the list and not when they are taken off. Each one is
    // thus listed at most once, and a flow that loops back still comes to an end.
    reached[static_cast<std::size_t>(entry->index())] = true;
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        for (const Port* output : node->Outputs()) {
            for (const Node* target : FlowTargets(*output)) {
                if (reached[static_cast<std::size_t>(target->index())]) continue;
                reached[static_cast<std::size_t>(target->index())] = true;
                open.push_back(target);
            }
        }
    }
    // The port check below looks only at targets of links. An entry that itself stalls may be
    // nobody's target, so it has to be tested here.
    if (EndsNowhere(*entry)) Add(findings, scope, entry, "the entry node ends nowhere: the flow stalls at once");
    for (const auto& node : graph.nodes()) {
        if (!reached[static_cast<std::size_t>(node->index())]) {
            // The ports of an unreached node are not looked at: the stall could not happen in
            // play, and one finding is enough to act on.
            Add(findings, scope, node.get(), "never reached");
            continue;
        }
        for (const Port* output : node->Outputs()) {
            const std::vector<const Node*> targets = FlowTargets(*output);
            // Links into value inputs do not count as targets, so a port that only hands out a
            // value also passes here.
            if (targets.empty()) continue;  // an unlinked port ends the flow
            // One target that goes on is enough. A card's "left" linked to a tutorial step and a
            // jump is sound, while the same port linked to the step alone stalls.
            bool goesOn = false;
            for (const Node* target : targets) goesOn = goesOn || !EndsNowhere(*target);
            if (!goesOn) {
                Add(findings, scope, node.get(),
                    "port \"" + output->name() + "\" leads only to nodes that end nowhere: the flow stalls");
            }
        }
    }
}

// The names between pairs of '$' in a card text; a '$' without its pair is
// reported as the name "$".
std::vector<std::string> Wildcards(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t open = text.find('$'); open != std::string::npos;) {
        const std::size_t close = text.find('$', open + 1);
        if (close == std::string::npos) {
            // No real name can be "$", since a name ends at the next dollar; the caller can
            // therefore tell this mark from a wildcard.
            names.push_back("$");
            break;
        }
        // The length leaves out both dollars: with the pair at 6 and 17, ten characters are taken
        // from position 7.
        names.push_back(text.substr(open + 1, close - open - 1));
        // The search goes on behind the closing dollar, or that one would be taken as the opening
        // of the next pair. A start at the end of the text finds nothing and ends the loop.
        open = text.find('$', close + 1);
    }
    return names;
}

// Every variable the graphs set: assignments, counters and the stage number.
void CollectVariables(const Graphs::NodeGraph& graph, std::set<std::string>& names) {
    // Names count whether or not the flow sets them before a card uses them; the lint asks only
    // that some node of the graph sets them.
    for (const auto& node : graph.nodes()) {
        if (const auto* assignment = dynamic_cast<const OperationNodes::AssignmentNode*>(node.get())) {
            const std::string& text = assignment->assignment;
            // "gold = 3" is cut to "gold " and then trimmed to "gold", which is how a card writes
            // it between dollars. Without an equals sign the search finds nothing and the whole
            // text is taken.
            std::string name = text.substr(0, text.find('='));
            while (!name.empty() && name.back() == ' ') name.pop_back();
            while (!name.empty() && name.front() == ' ') name.erase(0, 1);
            names.insert(name);
        } else if (const auto* counter = dynamic_cast<const OperationNodes::CounterNode*>(node.get())) {
            names.insert(counter->counterName);
        } else if (dynamic_cast<const FlowNodes::StageSetNode*>(node.get())) {
            // Setting the stage number has no name of its own in the node, so the variable that
            // cards use for it is added by hand.
            names.insert("stage");
        }
    }
}

void CheckQuestNode(const QuestNodes::QuestNode& quest, const Scope& scope, Findings& findings) {
    // Gives the node at the first link of a port, or null when the port does not exist or has no
    // link. Further links on the same port are not looked at.
    auto linked = [&](const std::string& portName) -> const Node* {
        const Port* port = quest.GetOutputPort(portName);
        const Port* far = port ? port->GetConnection(0) : nullptr;
        return far ? far->node() : nullptr;
    };
    for (const auto& entry : quest.requirements) {
        // The cast of a null pointer is null, so a port without a link and a port linked to the
        // wrong kind of node both end up in this finding.
        if (!dynamic_cast<const QuestNodes::IQuestRequirement*>(linked(entry.portName)))
            Add(findings, scope, &quest, "requirement \"" + entry.portName + "\" is not linked to a requirement");
    }
    for (const auto& entry : quest.triggers) {
        if (!dynamic_cast<const QuestNodes::IQuestTrigger*>(linked(entry.portName)))
            Add(findings, scope, &quest, "trigger \"" + entry.portName + "\" is not linked to a trigger");
    }
    // A quest must hand on to another quest or to the end of the line; a link to anything else
    // counts the same as no link.
    const Node* next = linked("exit");
    if (!dynamic_cast<const QuestNodes::QuestNode*>(next) && !dynamic_cast<const QuestNodes::QuestLineEndNode*>(next))
        Add(findings, scope, &quest, "\"exit\" leads to no quest and no end: the line stops here");
}

// Looks at each node by itself, reached or not, and tests the names and indexes it holds against
// the scope and the catalog. The chain stops at the first type that matches, so a new type derived
// from one listed here has to stand before its base to be checked in its own way.
void CheckNodes(const Graphs::NodeGraph& graph, const Scope& scope, const Catalog& catalog, Findings& findings) {
    const Yarrik::Story* story = scope.story;
    // Stays 0 outside a story; the branches that use it test for the story first.
    const int stageCount = story ? static_cast<int>(story->stages.size()) : 0;
    auto hasDeck = [&](const std::string& name) { return catalog.decks.contains(name); };
    for (const auto& owned : graph.nodes()) {
        const Node* node = owned.get();
        if (const auto* jump = dynamic_cast<const FlowNodes::JumpNode*>(node)) {
            // Stage numbers in a jump are shifted by two, so index 2 is the story's first stage.
            // With one stage the highest valid index is 2, and index 3 is reported as a jump to
            // stage 1.
            if (!story) {
                Add(findings, scope, node, "a jump outside a story only stops the flow");
            } else if (jump->jumpIdx < 0 || jump->jumpIdx >= stageCount + 2) {
                Add(findings, scope, node,
                    "jumps to stage " + std::to_string(jump->jumpIdx - 2) + ", but the story has " +
                        std::to_string(stageCount) + " stages");
            }
        } else if (const auto* stageNode = dynamic_cast<const FlowNodes::StageNode*>(node)) {
            // The test for the story comes first, as card graphs and quest lines have none to ask
            // for a stage.
            if (!story || !story->GetStageGraph(stageNode->stage))
                Add(findings, scope, node, "switches to stage \"" + stageNode->stage + "\", which does not exist");
        } else if (const auto* card = dynamic_cast<const ContentNodes::CardNode*>(node)) {
            // The texts are walked by pointer to avoid copies. The answers can hold wildcards just
            // as the spoken line can.
            for (const std::string* text : {&card->line, &card->leftAnswer, &card->rightAnswer}) {
                for (const std::string& name : Wildcards(*text)) {
                    if (name == "$")
                        Add(findings, scope, node, "a lone '$' in \"" + *text + "\"");
                    else if (!scope.wildcards.contains(name))
                        Add(findings, scope, node, "$" + name + "$ is neither a game text nor a variable it sets");
                }
            }
        } else if (const auto* impersonate = dynamic_cast<const ContentNodes::ImpersonateNode*>(node)) {
            // The index counts from 0 and must be below the size of the cast, so a story without a
            // cast cannot be impersonated from at all.
            if (!story || impersonate->characterIdx < 0 ||
                impersonate->characterIdx >= static_cast<int>(story->characters.size()))
                Add(findings, scope, node, "impersonates cast entry " + std::to_string(impersonate->characterIdx) +
                                               ", which the story does not have");
        } else if (const auto* pool = dynamic_cast<const ContentNodes::CharacterSinControlNode*>(node)) {
            for (const auto& entry : pool->entries) {
                if (!catalog.characters.contains(entry.person))
                    Add(findings, scope, node, "character \"" + entry.person + "\" does not exist");
            }
        } else if (const auto* challenge = dynamic_cast<const ContentNodes::ConfessionChallengeNode*>(node)) {
            // Only the presence of the table is tested, by the path built from the challenge's id;
            // what it holds is not read here.
            const std::string table = "ConfessionChallenges/" + challenge->challengeId + ".csv";
            if (!std::filesystem::is_regular_file(Engine::Resources::ContentRoot() / table))
                Add(findings, scope, node, "the challenge's sin table " + table + " does not exist");
        } else if (const auto* event = dynamic_cast<const ScriptNodes::EventNode*>(node)) {
            // What counts as answered depends on the graph: the scope holds the game's events and,
            // for a special person's graph, that person's own.
            if (!scope.events.contains(event->eventName))
                Add(findings, scope, node, "event \"" + event->eventName + "\" is answered by nobody here");
        } else if (const auto* quest = dynamic_cast<const QuestNodes::QuestNode*>(node)) {
            CheckQuestNode(*quest, scope, findings);
        } else if (const auto* start = dynamic_cast<const QuestNodes::QuestLineStartNode*>(node)) {
            // A missing port and an unlinked one are one finding, since either way the line has no
            // first quest.
            const Port* port = start->GetOutputPort("start");
            if (!port || !port->IsConnected()) Add(findings, scope, node, "the start leads to no quest");
        } else if (const auto* deckNeed = dynamic_cast<const QuestNodes::DeckRequirement*>(node)) {
            if (!hasDeck(deckNeed->deckName))
                Add(findings, scope, node, "deck \"" + deckNeed->deckName + "\" does not exist");
        } else if (const auto* deckTrigger = dynamic_cast<const QuestNodes::DeckTrigger*>(node)) {
            if (!hasDeck(deckTrigger->deckName))
                Add(findings, scope, node, "deck \"" + deckTrigger->deckName + "\" does not exist");
        } else if (const auto* storyNeed = dynamic_cast<const QuestNodes::StoryRequirement*>(node)) {
            // The same story name may exist in several decks, so the lookup goes by deck and story
            // together.
            if (!catalog.FindStory(storyNeed->deck, storyNeed->story))
                Add(findings, scope, node,
                    "story \"" + storyNeed->story + "\" of deck \"" + storyNeed->deck + "\" does not exist");
        } else if (const auto* storyTrigger = dynamic_cast<const QuestNodes::StoryTrigger*>(node)) {
            // A missing story is reported first and alone; only a story that was found can be
            // asked for its stage.
            const Yarrik::Story* target = catalog.FindStory(storyTrigger->deck, storyTrigger->story);
            if (!target)
                Add(findings, scope, node,
                    "story \"" + storyTrigger->story + "\" of deck \"" + storyTrigger->deck + "\" does not exist");
            else if (!target->GetStageGraph(storyTrigger->stage))
                Add(findings, scope, node,
                    "story \"" + storyTrigger->story + "\" has no stage \"" + storyTrigger->stage + "\"");
        }
    }
}

// Checks the cast once and then the flow and nodes of each stage. The story is not const because
// Initialize changes it, so a caller that still wants to play it gets it back initialized.
void CheckStory(Yarrik::Story& story, const std::string& file, const Catalog& catalog, Findings& findings) {
    story.Initialize();  // finds each stage's entry node
    Scope scope{file, &story, kGameWildcards, kGameEvents};
    // The variables of all stages are gathered before any stage is checked, because a card in the
    // first stage may show what a later one sets when the story comes round again.
    for (const auto& stage : story.stages) CollectVariables(*stage.graph, scope.wildcards);
    for (std::size_t i = 0; i < story.characters.size(); ++i) {
        const Yarrik::Story::CharacterEntry& entry = story.characters[i];
        // The cast gets a scope of its own, so that a finding names the entry by its position. The
        // sets stay empty as no node is checked with it.
        const Scope cast{file + ", characters[" + std::to_string(i) + "]", nullptr, {}, {}};
        // An entry that names a character is checked by that name alone; the role and its
        // profession matter only when no name is given.
        if (!entry.character.empty()) {
            if (!catalog.characters.contains(entry.character))
                Add(findings, cast, nullptr, "character \"" + entry.character + "\" does not exist");
        } else if (auto role = std::dynamic_pointer_cast<RandomStoryPerson>(entry.person)) {
            const std::string& profession = role->requirements.profession;
            // A role may leave the profession open, which fits any villager and is not a finding.
            if (!profession.empty() && !catalog.HasProfession(profession))
                Add(findings, cast, nullptr, "no deck has villagers of the profession \"" + profession + "\"");
        }
    }
    for (const auto& stage : story.stages) {
        // Only the place changes between stages; the wildcards and events in the scope go on to
        // serve the whole story.
        scope.where = file + ", stage \"" + stage.name + "\"";
        CheckFlow(*stage.graph, stage.graph->root(), scope, findings);
        CheckNodes(*stage.graph, scope, catalog, findings);
    }
}

// A card graph is checked like a single stage without a story, so jumps, stage switches and
// impersonations in it are always findings.
void CheckCardGraph(Vaskor::CardGraph& graph, const std::string& file, const Catalog& catalog, Findings& findings) {
    graph.Initialize();
    Scope scope{file, nullptr, kGameWildcards, kGameEvents};
    scope.wildcards.insert("stage");  // every play starts with it set
    CollectVariables(graph, scope.wildcards);
    // The maps are const and most graphs have no entry, so the lookup goes by find. The additions
    // go into this graph's own copy of the sets and do not reach the next one.
    if (const auto own = kSpecialEvents.find(graph.name); own != kSpecialEvents.end())
        scope.events.insert(own->second.begin(), own->second.end());
    if (const auto own = kSpecialWildcards.find(graph.name); own != kSpecialWildcards.end())
        scope.wildcards.insert(own->second.begin(), own->second.end());
    CheckFlow(graph, graph.root(), scope, findings);
    CheckNodes(graph, scope, catalog, findings);
}

// The quest line's entry is its first start node. Without one the null goes to CheckFlow, which
// reports it, and the nodes are still checked after that.
void CheckQuestLine(const Yarrik::QuestGraph& line, const std::string& file, const Catalog& catalog,
                    Findings& findings) {
    const Node* start = nullptr;
    for (const auto& node : line.nodes()) {
        if (!start && dynamic_cast<const QuestNodes::QuestLineStartNode*>(node.get())) start = node.get();
    }
    // Nothing fills wildcards or answers events in a quest line, so both sets are empty and any
    // such name in it is reported.
    const Scope scope{file, nullptr, {}, {}};
    CheckFlow(line, start, scope, findings);
    CheckNodes(line, scope, catalog, findings);
}

// Every warning logged since the last call, as findings at the place.
void TakeWarnings(TestSupport::LogCapture& log, const std::string& where, Findings& findings) {
    // Plain log lines are passed over; warnings and anything graver become findings.
    for (const auto& entry : log.entries) {
        if (entry.type != Engine::LogType::Log) findings.push_back(where + ": " + entry.message);
    }
    // Clearing after each take ties a warning to the place that caused it; otherwise it would come
    // back under the next one too.
    log.Clear();
}

// Looks at one folder only, not below it. With the error argument a folder that does not exist
// gives an empty list instead of an exception, so a deck without a "Special" folder is fine.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    }
    // The file system gives no fixed order; sorting keeps the report the same from run to run and
    // machine to machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Each finding ends in a line break, the last one too, which the test that compares a whole report
// relies on.
std::string Report(const Findings& findings) {
    std::string report;
    for (const std::string& line : findings) report += line + "\n";
    return report;
}

// The shipped content, read the way start-up reads it: the decks table
// (which loads the stories and card graphs its cells name) and every
// character asset.
Catalog ReadCatalog(TestSupport::LogCapture& log, Findings& findings) {
    // A missing table is not fatal here: the catalog stays without decks, and the folders and
    // names checked later then turn up as findings.
    Catalog catalog;
    const std::optional<std::string> table = Engine::Resources::LoadText("Data/Decks.csv");
    if (table) {
        const Imbrel::CSVReader rows(*table);
        for (const Imbrel::CSVData& row : rows.data()) {
            auto deck = std::make_shared<Vaskor::GameDeckDefinition>();
            // Reading the row also loads its stories and graphs, so their warnings are in the log
            // now and are taken at once, under this deck's name.
            deck->LoadCSV(row);
            TakeWarnings(log, "Data/Decks.csv, deck " + deck->name, findings);
            catalog.Add(deck);
        }
    }
    // With no table or no rows nothing has been taken yet, so this is where warnings about the
    // table itself are caught.
    TakeWarnings(log, "Data/Decks.csv", findings);
    for (const auto& character : Vaskor::StoryCharacterManager::LoadAssets()) {
        catalog.characters.insert(character->name);
        // A character without data is looked up under an empty deck name instead of being
        // dereferenced.
        const std::string deck = character->data ? character->data->deck : std::string();
        if (!catalog.decks.contains(deck))
            findings.push_back("Characters/" + character->name + ".json: deck \"" + deck + "\" does not exist");
    }
    TakeWarnings(log, "Characters", findings);
    return catalog;
}

TEST(StoryLint, ShippedStoriesGraphsQuestLinesAndCharactersAreSound) {
    // Must exist before the catalog is read, because the loaders report broken assets only through
    // the log.
    TestSupport::LogCapture log;
    Findings findings;
    Catalog catalog = ReadCatalog(log, findings);
    const std::filesystem::path root = Engine::Resources::ContentRoot();

    // Every story and card graph on disk is named by its deck, so it loads.
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(root / "Situations", error)) {
        const std::string deck = folder.path().filename().string();
        // An unknown folder gives one finding and is left out, since the lookup below needs the
        // deck's entry.
        const auto known = catalog.decks.find(deck);
        if (known == catalog.decks.end()) {
            findings.push_back("Situations/" + deck + ": no deck of that name");
            continue;
        }
        for (const char* kind : {"Stories", "Special"}) {
            for (const auto& file : JsonFiles(folder.path() / kind)) {
                const std::string name = file.stem().string();
                // A story or graph goes by its file name without the extension, which is also the
                // name in the deck's lists.
                const bool named = std::string(kind) == "Stories" ? known->second.stories.contains(name)
                                                                  : known->second.special.contains(name);
                if (!named)
                    findings.push_back("Situations/" + deck + "/" + kind + "/" + name +
                                       ".json: deck " + deck + " does not name it, so it never loads");
            }
        }
    }

    // Goes by what the decks loaded and not by the files on disk, which the loop above has
    // compared with it already. The catalog must be complete here, because a node may name a story
    // of any deck.
    for (const auto& [deckName, deck] : catalog.decks) {
        for (const auto& [name, story] : deck.stories)
            CheckStory(*story, "Situations/" + deckName + "/Stories/" + name + ".json", catalog, findings);
        for (const auto& [name, graph] : deck.special)
            CheckCardGraph(*graph, "Situations/" + deckName + "/Special/" + name + ".json", catalog, findings);
    }

    // The mission lines: one per parish stage, in the list the game reads,
    // and no line that the list leaves out.
    std::vector<std::string> missions;
    // The list holds one name a line. Trailing spaces and the carriage return of a Windows line
    // end are cut, or the name would match no file; blank lines are dropped and do not count.
    if (const auto list = Engine::Resources::LoadText(Vaskor::Missions::kListPath)) {
        std::istringstream names(*list);
        for (std::string name; std::getline(names, name);) {
            while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
            if (!name.empty()) missions.push_back(name);
        }
    }
    TakeWarnings(log, Vaskor::Missions::kListPath, findings);
    // The game's own array sets the number, so a stage added there without a mission line is
    // noticed here.
    if (missions.size() != std::size(Vaskor::Missions::kMacroDecks))
        findings.push_back(std::string(Vaskor::Missions::kListPath) + ": " + std::to_string(missions.size()) +
                           " mission lines, not one per parish stage");
    for (const auto& file : JsonFiles(root / "QuestLines")) {
        const std::string name = file.stem().string();
        const std::string where = "QuestLines/" + name + ".json";
        // A line that the list leaves out is reported but still loaded and checked, so its other
        // problems show in the same run.
        if (std::find(missions.begin(), missions.end(), name) == missions.end())
            findings.push_back(where + ": the mission list does not name it, so it never loads");
        // A line that cannot be read gives null and is not checked further; the reason is in the
        // log and is taken just below.
        if (std::shared_ptr<Yarrik::QuestGraph> line = Yarrik::QuestGraph::Load("QuestLines/" + name))
            CheckQuestLine(*line, where, catalog, findings);
        TakeWarnings(log, where, findings);
    }
    // The other direction: the loop above starts from the files and cannot see a listed name that
    // has no file.
    for (const std::string& name : missions) {
        if (!std::filesystem::is_regular_file(root / "QuestLines" / (name + ".json")))
            findings.push_back("the mission line \"" + name + "\" does not exist");
    }

    // These stages are named in the game's code and not in any asset, so renaming one in the
    // content would go unnoticed without this check.
    for (const NamedStage& named : kCodeStages) {
        const Yarrik::Story* story = catalog.FindStory(named.deck, named.story);
        if (!story || !story->GetStageGraph(named.stage))
            findings.push_back(std::string("the game starts stage \"") + named.stage + "\" of story \"" + named.story +
                               "\" in deck " + named.deck + ", which does not exist");
    }
    for (const char* name : kCodeSpecials) {
        bool found = false;
        // The code names a special person without a deck, so a card graph in any deck will do.
        for (const auto& [deckName, deck] : catalog.decks) found = found || deck.special.contains(name);
        if (!found) findings.push_back(std::string("the game's special person \"") + name + "\" has no card graph");
    }
    // Checking itself can log, for instance while stories and graphs are initialized; what is left
    // is taken here.
    TakeWarnings(log, "checking", findings);
    // There is one expectation at the very end, so a single run lists everything that is wrong and
    // not just the first thing.
    EXPECT_TRUE(findings.empty()) << Report(findings);
}

// Each kind of finding, shown on a story of deck "Farm" (which also has a
// quest line's worth of decks and stories to name).
TEST(StoryLint, FindsWhatWouldGoWrongInPlay) {
    // A row holds the stages as JSON and a piece of the finding they must cause. The sound rows
    // sit beside broken ones that differ little, to show that the lint does not report too much.
    struct Case {
        const char* name;
        const char* stages;  // the story's "stages" list
        const char* finding;  // empty: nothing to find
    } cases[] = {
        {"sound: a card, a step and an end on one port",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "links": {"left": [1, 2]}},
                                     {"type": "TutorialNode"}, {"type": "JumpNode", "jumpIdx": 0}]}])",
         ""},
        {"a node the flow never reaches",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "links": {"right": [1]}}, {"type": "CardNode"},
                                     {"type": "CardNode"}]}])",
         "node 2 (CardNode): never reached"},
        {"a port into a step alone stalls",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "links": {"left": [1]}}, {"type": "TutorialNode"}]}])",
         "port \"left\" leads only to nodes that end nowhere"},
        {"a jump past the last stage",
         R"([{"name": "A", "nodes": [{"type": "JumpNode", "jumpIdx": 3}]}])",
         "jumps to stage 1, but the story has 1 stages"},
        {"a stage switch to a missing stage",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "links": {"left": [1, 2]}},
                                     {"type": "StageNode", "stage": "B"}, {"type": "JumpNode", "jumpIdx": 0}]}])",
         "switches to stage \"B\", which does not exist"},
        {"a wildcard nobody fills",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "line": "Hello $fatherName$, I owe $debt$."}]}])",
         "$debt$ is neither a game text nor a variable it sets"},
        {"a wildcard a counter fills",
         R"([{"name": "A", "nodes": [{"type": "CounterNode", "counterName": "debt", "operation": 1,
                                      "links": {"next": [1]}},
                                     {"type": "CardNode", "line": "I owe $debt$."}]}])",
         ""},
        {"a lone dollar",
         R"([{"name": "A", "nodes": [{"type": "CardNode", "line": "It costs 5$"}]}])",
         "a lone '$'"},
        {"an impersonation outside the cast",
         R"([{"name": "A", "nodes": [{"type": "ImpersonateNode", "characterIdx": 2}]}])",
         "impersonates cast entry 2, which the story does not have"},
        {"an event nobody answers",
         R"([{"name": "A", "nodes": [{"type": "EventNode", "eventName": "dance"}]}])",
         "event \"dance\" is answered by nobody here"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const std::string text = std::string(R"({"stages": )") + c.stages + "}";
        std::shared_ptr<Yarrik::Story> story =
            Yarrik::StoryAsset::Read(text, "Fox.json", "Fox", Yarrik::StoryNodeTypes());
        ASSERT_TRUE(story) << c.name;
        // An empty catalog will do, as no row names a deck, a character or another story.
        Catalog catalog;
        Findings findings;
        CheckStory(*story, "Fox.json", catalog, findings);
        const std::string report = Report(findings);
        // A sound row must give no finding at all. For the others it is enough that the expected
        // one is among those reported.
        if (std::string(c.finding).empty()) {
            EXPECT_TRUE(findings.empty()) << c.name << "\n" << report;
        } else {
            EXPECT_NE(report.find(c.finding), std::string::npos) << c.name << "\n" << report;
        }
    }
}

TEST(StoryLint, FindsBrokenQuestLinesAndCasts) {
    TestSupport::LogCapture log;
    Catalog catalog;
    auto farm = std::make_shared<Vaskor::GameDeckDefinition>("Farm");
    // The only story to be found is "Hen" with the single stage "A", so the line below can name a
    // missing story, a missing stage and a missing deck.
    farm->stories.push_back(Yarrik::StoryAsset::Read(R"({"stages": [{"name": "A", "nodes": [{"type": "CardNode"}]}]})",
                                                      "Hen.json", "Hen", Yarrik::StoryNodeTypes()));
    catalog.Add(farm);

    // The port "hen" is linked to a requirement, whose story is then missing, while "loose" has no
    // link. Node 5 hangs on nothing, yet its names are checked too, so it gives two findings:
    // never reached, and the missing stage "B".
    auto line = Yarrik::QuestGraph::Read(R"({"nodes": [
        {"type": "QuestLineStartNode", "links": {"start": [1]}},
        {"type": "QuestNode", "requirements": [{"portName": "hen"}, {"portName": "loose"}],
         "triggers": [{"portName": "mill"}], "links": {"hen": [2], "mill": [3], "exit": [4]}},
        {"type": "StoryRequirement", "deck": "Farm", "story": "Fox"},
        {"type": "DeckTrigger", "deckName": "Mill"},
        {"type": "QuestLineEndNode"},
        {"type": "StoryTrigger", "deck": "Farm", "story": "Hen", "stage": "B"}]})",
                                         "Line.json", "Line", Yarrik::StoryNodeTypes());
    ASSERT_TRUE(line);
    Findings findings;
    CheckQuestLine(*line, "Line.json", catalog, findings);
    const std::string report = Report(findings);
    for (const char* expected : {"requirement \"loose\" is not linked to a requirement",
                                 "story \"Fox\" of deck \"Farm\" does not exist", "deck \"Mill\" does not exist",
                                 "node 5 (StoryTrigger): never reached", "story \"Hen\" has no stage \"B\""}) {
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    }

    // The first entry names a character that the catalog lacks. The second names none and is read
    // as a role, whose profession no deck offers.
    auto story = Yarrik::StoryAsset::Read(R"({"characters": [{"name": "ghost", "character": "Ghost"},
                                                             {"name": "baker", "profession": "Astronomer"}],
                                             "stages": [{"name": "A", "nodes": [{"type": "CardNode"}]}]})",
                                          "Owl.json", "Owl", Yarrik::StoryNodeTypes());
    ASSERT_TRUE(story);
    // The quest line's findings must go first, since the next comparison takes the report as a
    // whole.
    findings.clear();
    CheckStory(*story, "Owl.json", catalog, findings);
    // The exact text also proves that the stage adds nothing: a lone card without links is a sound
    // flow.
    EXPECT_EQ(Report(findings), "Owl.json, characters[0]: character \"Ghost\" does not exist\n"
                                "Owl.json, characters[1]: no deck has villagers of the profession \"Astronomer\"\n");
}

}  // namespace
