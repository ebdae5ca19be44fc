/*
 * Checks that a story node reference leads to the live node inside a game's decks, and that each
 * lookup failure gives null and logs its reason. The fixture puts one small story into a deck; the
 * JSON test needs no game, since it never resolves its reference.
 */
#include "story/StoryNodeRef.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/GameDecks.h"
#include "story/Story.h"
#include "support/LogCapture.h"
#include "support/SmallParish.h"
#include "story/StoryTestNodes.h"

namespace {

// The small parish with a story "Fox" in its Tutorial deck: stage "Den"
// holds a card at 0 and a bare node at 1.
struct ParishWithAStory {
    ParishWithAStory() {
        story->name = "Fox";
        story->SetOwnerDeck("Tutorial");
        story->AddStage("Den", StoryTest::MakeGraph(R"([{"type":"Card","label":"c"}])"));
        // Index 1 is in range but holds no story node, so it must fail with the same reason as
        // index 7, which is past the end.
        story->stages[0].graph->AddNode(std::make_unique<Graphs::Node>());
        small.game.decks->FindDeck("Tutorial")->stories.push_back(story);
    }
    TestSupport::SmallParish small;
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
};

TEST(StoryNodeRefTest, AReferenceFindsItsNodeOrSaysWhyNot) {
    ParishWithAStory parish;
    const struct {
        const char* story;
        const char* stage;
        int nodeIdx;
        const char* why;  // empty: found
    } cases[] = {
        {"Fox", "Den", 0, ""},
        {"Wolf", "Den", 0, "no such story"},
        {"Fox", "Lair", 0, "no such stage"},
        {"Fox", "Den", 1, "no story node at that position"},
        {"Fox", "Den", 7, "no story node at that position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Yarrik::StoryNodeRef ref{"Tutorial", c.story, c.stage, c.nodeIdx};
        // A new capture per case, so a message logged by an earlier row can't satisfy this one.
        TestSupport::LogCapture log;
        Yarrik::Nodes::INode* node = ref.Resolve(&parish.small.game);
        if (*c.why) {
            EXPECT_EQ(node, nullptr);
            EXPECT_TRUE(log.Contains(std::string("[StoryNodeRef] Cannot resolve reference: ") + c.why));
        } else {
            // Compares addresses: the result must be the graph's own node, not an equal copy.
            EXPECT_EQ(node, parish.story->stages[0].graph->NodeAt(0));
        }
    }
    TestSupport::LogCapture log;
    // A null game must be reported, not dereferenced.
    EXPECT_EQ(Yarrik::StoryNodeRef{}.Resolve(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("no game decks"));
}

TEST(StoryNodeRefTest, ARecordComesBackAsTheSameReference) {
    const Yarrik::StoryNodeRef ref{"Mill", "Fox", "Den", 4};
    const Engine::Json record = ref.ToJSON();
    // Pins key names and order, which the round trip below would not notice changing.
    EXPECT_EQ(record.ToText(), R"({"deck":"Mill","story":"Fox","stage":"Den","nodeIdx":4})");
    Yarrik::StoryNodeRef restored;
    restored.FromJSON(record);
    EXPECT_EQ(restored.ToJSON(), record);
}

}  // namespace
