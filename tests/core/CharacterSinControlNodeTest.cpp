/*
 * Runs the story node that puts characters into the confession pool and takes them out again. A
 * stage is built from JSON text, the node finds each person by name in the character registry, and
 * the changes show in the game's story deck of confessions. The registry has to be filled before a
 * node is triggered. The tests cover live and silent runs, unknown names, operations out of range
 * and a repeated silent run.
 */
#include "story/CharacterSinControlNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/ConfessionPool.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "support/StoryParish.h"

namespace {

// A character with nothing but a name, which is all the node needs to find it in the registry.
std::shared_ptr<StoryPerson> Character(const std::string& name) {
    auto person = std::make_shared<StoryPerson>();
    person->name = name;
    return person;
}

// The story "Fox" with a stage whose only node is the control node of the
// entries; the characters "Wife" and "Smith" are registered.
struct ControlStory : TestSupport::StoryParish {
    // The entries are pasted into the node's JSON as they stand, so they must be a complete array.
    // The log is cleared after the story is bound, which lets a test expect exactly zero warnings
    // from the node.
    explicit ControlStory(const std::string& entries) {
        game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&game);
        game.storyCharManager->InitializeSyncForCount({Character("Wife"), Character("Smith")}, "");
        story->AddStage("Pool", TestSupport::MakeStage(R"([{"type": "CharacterSinControlNode", "entries": )" +
                                                       entries + "}]"));
        story->Initialize();
        story->Bind(&game);
        log.Clear();
    }
    Yarrik::Graph& stage() const { return *story->GetStageGraph("Pool"); }
    Vaskor::OccurenceDeck& pool() const { return game.decks->confessions->story; }
    // Counts entries instead of stopping at the first, so that a character added twice would show
    // as 2. Cards that are not story persons are passed over by the cast.
    int InPool(const std::string& name) const {
        int count = 0;
        for (const auto& entry : pool().entries) {
            const auto* person = dynamic_cast<const StoryPerson*>(entry.card.get());
            if (person && person->name == name) ++count;
        }
        return count;
    }
};

// Entries act in order, in both runs; a character is in the pool at most
// once; the node leaves the cursor where it was.
TEST(CharacterSinControlNodeTest, AddsAndRemovesCharactersInOrder) {
    // Operation 0 adds and 1 removes. In the third case the wife goes in, the smith goes in and
    // the wife comes out, leaving 0 and 1. The last case removes a smith who was never added,
    // which must pass without a warning.
    const struct {
        const char* entries;
        int wife;
        int smith;
    } cases[] = {
        {R"([{"operation": 0, "person": "Wife"}])", 1, 0},
        {R"([{"operation": 0, "person": "Wife"}, {"operation": 0, "person": "Wife"}])", 1, 0},
        {R"([{"operation": 0, "person": "Wife"}, {"operation": 0, "person": "Smith"},
             {"operation": 1, "person": "Wife"}])", 0, 1},
        {R"([{"operation": 1, "person": "Smith"}, {"operation": 0, "person": "Wife"}])", 1, 0},
    };
    for (const auto& c : cases) {
        for (const bool prewarm : {true, false}) {
            SCOPED_TRACE(std::string(c.entries) + (prewarm ? " silent" : " live"));
            ControlStory f(c.entries);
            // The cursor is emptied first, so that a node which moved it would be noticed below.
            f.stage().SetCurrent(nullptr);
            f.stage().StoryNodeAt(0)->Trigger(prewarm);
            EXPECT_EQ(f.InPool("Wife"), c.wife);
            EXPECT_EQ(f.InPool("Smith"), c.smith);
            EXPECT_EQ(f.stage().current(), nullptr);
            EXPECT_EQ(f.log.Warnings(), 0u);
        }
    }
}

TEST(CharacterSinControlNodeTest, AnUnknownCharacterIsSkippedWithAWarning) {
    ControlStory f(R"([{"operation": 0, "person": "Nobody"}, {"operation": 0, "person": "Smith"}])");
    // The unknown name comes first in the entries, so finding the smith in the pool proves that
    // the node went on after the warning.
    f.stage().StoryNodeAt(0)->Trigger(false);
    EXPECT_TRUE(f.log.Contains("[CharacterSinControlNode] Cannot find character: Nobody"));
    EXPECT_EQ(f.InPool("Smith"), 1);
}

TEST(CharacterSinControlNodeTest, AnOperationOutOfRangeIsAProblemOfTheAsset) {
    // The nearest values on either side of the valid 0 and 1.
    for (const char* operation : {"2", "-1"}) {
        SCOPED_TRACE(operation);
        const Engine::Json::ParseResult nodes = Engine::Json::ParseText(
            std::string(R"([{"type": "CharacterSinControlNode", "entries": [{"operation": )") + operation +
            R"(, "person": "Wife"}]}])");
        ASSERT_TRUE(nodes);
        Yarrik::Graph graph;
        Graphs::AssetProblems problems("test stage");
        // The graph is only read, not run: the reader must collect the bad operation as one
        // problem of the asset.
        Graphs::GraphReader(Yarrik::StoryNodeTypes(), problems).Read(*nodes.value, graph, "");
        EXPECT_EQ(problems.problems().size(), 1u);
    }
}

// Beside a card, the node acts in the silent run that passes it and not
// again in the next one, which starts at the card.
TEST(CharacterSinControlNodeTest, ASilentRunActsOnlyOnce) {
    TestSupport::StoryParish f;
    f.game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&f.game);
    f.game.storyCharManager->InitializeSyncForCount({Character("Wife")}, "");
    // The first node links to both the control node and the card, so one run passes the control
    // node on its way to the card, where it stops.
    f.story->AddStage("Pool", TestSupport::MakeStage(R"([
        {"type": "AssignmentNode", "assignment": "n = 1", "links": {"next": [1, 2]}},
        {"type": "CharacterSinControlNode", "entries": [{"operation": 1, "person": "Wife"}]},
        {"type": "CardNode", "line": "Who is missing?"}])"));
    f.story->currentStage = "Pool";
    f.story->Initialize();
    f.story->Bind(&f.game);
    Vaskor::OccurenceDeck& pool = f.game.decks->confessions->story;
    const auto wife = f.game.storyCharManager->Get("Wife");
    pool.Append(wife);

    // The first run starts at the assignment and removes the wife. She is then put back by hand,
    // so a second removal would be visible; the next run starts at the card and must leave her in
    // the pool.
    f.card->Begin();
    EXPECT_FALSE(pool.Find([&](const auto& card) { return card == wife; }));
    pool.Append(wife);
    f.card->Begin();
    EXPECT_TRUE(pool.Find([&](const auto& card) { return card == wife; }));
    const Yarrik::Graph& stage = *f.story->GetStageGraph("Pool");
    EXPECT_EQ(stage.current(), stage.StoryNodeAt(2));
}

}  // namespace
