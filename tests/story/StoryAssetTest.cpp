/*
 * Loads story assets from the folder beside the test and checks what the reader makes of them: the
 * settings, the cast, the stages, the ports and their links. The fixture moves the global content
 * root for as long as a test runs, and LoadTest reads through the test registry, so node types
 * come from there and not from the game. Good assets are compared field by field. Broken ones must
 * give no story, with a warning for each problem and a closing one for the file. The last test
 * goes through the story's own loader, which is also global and must be put back.
 */
#include "story/StoryAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "rules/RandomStoryPerson.h"
#include "story/Story.h"
#include "story/StreamNode.h"
#include "support/LogCapture.h"
#include "story/StoryTestNodes.h"

namespace {

using Graphs::Port;
using StoryTest::CardNode;
using StoryTest::NodeAt;

// The assets beside this test are the content root while it lives.
class TestAssets {
public:
    // The folder is derived from this source file's path, so the tests find their assets whatever
    // the working directory is, as long as the sources are still where they were compiled.
    TestAssets() { Engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path() / "assets"); }
    // An ASSERT that fails returns from the test early; the destructor still runs then, so the
    // root does not leak into the next test.
    ~TestAssets() { Engine::Resources::SetContentRoot({}); }
};

// Gives null when the asset is missing or broken, so callers assert on the result before they use
// it.
std::shared_ptr<Yarrik::Story> LoadTest(const std::string& path) {
    return Yarrik::StoryAsset::Load(path, StoryTest::Registry());
}

// Where the connection leads: "node.port".
std::string Far(const Port* port, int i) {
    // Here i is a position in the port's own list of connections, not a node index; a position
    // without a connection reads "none".
    const Port* far = port->GetConnection(i);
    return far ? std::to_string(far->node()->index()) + "." + far->name() : "none";
}

TEST(StoryAssetTest, AStoryAssetGivesItsSettingsCastAndStages) {
    TestAssets assets;
    TestSupport::LogCapture log;
    const std::shared_ptr<Yarrik::Story> story = LoadTest("Situations/Test/Stories/Fox");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(log.Warnings(), 0u);
    EXPECT_EQ(story->name, "Fox");
    EXPECT_EQ(story->weight, 8);
    EXPECT_TRUE(story->resetStoryStage);
    EXPECT_FALSE(story->incrementWeight);
    EXPECT_TRUE(story->isSpecialEvent);
    EXPECT_FALSE(story->isTutorial);

    ASSERT_EQ(story->characters.size(), 2u);
    EXPECT_EQ(story->characters[0].name, "hunter");
    EXPECT_EQ(story->characters[0].character, "Hunter");
    // This cast entry names a character asset, so the reader leaves its person empty; the entry
    // after it describes a role and gets a person to be cast.
    EXPECT_EQ(story->characters[0].person, nullptr);
    const auto role = std::dynamic_pointer_cast<RandomStoryPerson>(story->characters[1].person);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->requirements.gender, IPerson::Gender::Female);
    EXPECT_EQ(role->requirements.wealth, IPerson::Wealth::Commoner);
    EXPECT_EQ(role->requirements.profession, "Miller");

    ASSERT_EQ(story->stages.size(), 2u);
    EXPECT_EQ(story->currentStage, "Den");
    EXPECT_EQ(story->stages[1].name, "Chase");
    Yarrik::Graph& den = *story->stages[0].graph;
    // The stage's graph points back to the story that holds it, so the pointer must be this very
    // story and not a copy.
    EXPECT_EQ(den.parentStory, story.get());
    EXPECT_EQ(den.NodeCount(), 5);
}

// The order of ports and links is part of the content, so the checks compare positions and not
// just membership.
TEST(StoryAssetTest, PortsAndConnectionsKeepTheirAuthoredOrder) {
    TestAssets assets;
    const std::shared_ptr<Yarrik::Story> story = LoadTest("Situations/Test/Stories/Fox");
    ASSERT_NE(story, nullptr);
    Yarrik::Graph& den = *story->stages[0].graph;

    const auto& stream = NodeAt<ContentNodes::StreamNode>(den, 0);
    EXPECT_EQ(stream.displayName(), "Stream");
    std::vector<std::string> outputs;
    // A star marks a port that the asset added to the node, which tells it from the ports the node
    // type declares itself.
    for (const Port* port : stream.Outputs()) outputs.push_back(port->name() + (port->IsDynamic() ? "*" : ""));
    EXPECT_EQ(outputs, (std::vector<std::string>{"exit", "first*", "second*"}));

    const auto& card = NodeAt<CardNode>(den, 1);
    EXPECT_EQ(card.look, CardNode::Look::Story);
    EXPECT_EQ(card.rightModifiers, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, -10}));
    EXPECT_EQ(card.leftModifiers, std::vector<int>(8, 0));
    const Port* right = card.GetOutputPort("right");
    // Output links keep the order in the asset even when it is not ascending: node 3 comes before
    // node 2.
    EXPECT_EQ(Far(right, 0), "3.enter");
    EXPECT_EQ(Far(right, 1), "2.enter");
    // Inputs list their connections as the links were read: node by node.
    const Port* denEnter = den.NodeAt(2)->GetInputPort("enter");
    // Node 0 is read before node 1, so its port "second" stands first in the list and "right" of
    // node 1 follows.
    EXPECT_EQ(Far(denEnter, 0), "0.second");
    EXPECT_EQ(Far(denEnter, 1), "1.right");
    EXPECT_EQ(Far(den.NodeAt(4)->GetInputPort("seen"), 0), "1.value");

    // The entry node is looked up by Initialize, so the root is asked for only afterwards.
    den.Initialize();
    EXPECT_EQ(den.root(), &stream);
}

TEST(StoryAssetTest, ABrokenAssetIsReportedWithFileAndNodeAndSkipped) {
    // The broken assets have one stage.
    const std::string start = "stage \"Start\", ";
    // Each row names a broken asset and all the problems it must report, without the file prefix
    // that the loop adds.
    const struct {
        const char* name;
        std::vector<std::string> problems;
    } cases[] = {
        {"UnknownType",
         {start + "node 1 (Dragon): unknown node type \"Dragon\"",
          start + "node 0 (Pass), links \"next\": node 1 (Dragon) has no input port"}},
        {"BadLinks",
         {start + "node 0 (Pass), links \"next\": node 5 does not exist (the graph has 3 nodes)",
          start + "node 0 (Pass): links: \"enter\" is an input port; links start at output ports",
          start + "node 0 (Pass): links: \"onward\" is not a port of the node",
          start + "node 1 (Card), links \"left\": \"door\" is not an input port of node 0 (Pass)",
          start + "node 1 (Card), links \"right\": node 2 (Text) has no input port"}},
        {"BadFields",
         {start + "node 0 (Card): \"leftModifiers\" must hold exactly 8 values, not 7",
          start + "node 0 (Card): \"look\" must be from 0 to 2, not 3",
          start + "node 1 (Card): \"label\" must be a text",
          start + "node 1 (Card): \"rightModifiers[4]\" must be a whole number",
          start + "node 1 (Card): unknown key \"colour\"",
          start + "node 2 (Logic): \"outputs[0].valueSet\" must hold exactly 2 values, one for each entry of \"inputs\", not 1",
          start + "node 2 (Logic): port name \"a\" is used twice"}},
        {"BadStory",
         {"\"weight\" must be a whole number",
          "\"characters[0].wealth\" must be from 0 to 6, not 9",
          "characters[0]: a role needs a \"name\"",
          "stages[1]: unknown key \"extra\"",
          "stages[1]: stage name \"Start\" is used twice"}},
        {"NotJson", {"not valid JSON"}},
        {"NoStages", {"\"stages\" must be a list of at least one stage"}},
    };
    TestAssets assets;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        const std::string file = std::string("Situations/Broken/Stories/") + c.name + ".json";
        EXPECT_EQ(LoadTest(std::string("Situations/Broken/Stories/") + c.name), nullptr);
        // The extra warning is the closing "is skipped" line: BadLinks has five problems and so
        // logs six warnings. The exact count also catches a problem that is reported twice or that
        // the row does not list.
        EXPECT_EQ(log.Warnings(), c.problems.size() + 1);
        std::string logged;
        for (const auto& entry : log.entries) logged += entry.message + "\n";
        for (const std::string& problem : c.problems) {
            // The order of the warnings is not checked; the whole log is printed on failure to
            // show what was said instead.
            EXPECT_TRUE(log.Contains("[StoryAsset] " + file + ": " + problem)) << problem << "\nlogged:\n" << logged;
        }
        EXPECT_TRUE(log.Contains("[StoryAsset] " + file + " is skipped"));
    }
}

// A missing file is a plain null, unlike a broken one, so callers may try a path without filling
// the log.
TEST(StoryAssetTest, AMissingAssetIsNoStoryAndNoWarning) {
    TestAssets assets;
    TestSupport::LogCapture log;
    EXPECT_EQ(LoadTest("Situations/Test/Stories/Nobody"), nullptr);
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST(StoryAssetTest, StoriesLoadFromTheirAssetsUnlessALoaderIsSet) {
    TestAssets assets;
    const std::shared_ptr<Yarrik::Story> read = Yarrik::Story::Load("Situations/Test/Stories/Streams");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->stages[0].graph->NodeCount(), 2);

    auto own = std::make_shared<Yarrik::Story>();
    // The loader is shared by all stories and takes over for any path, even one whose asset
    // exists.
    Yarrik::Story::SetLoader([own](const std::string&) { return own; });
    EXPECT_EQ(Yarrik::Story::Load("Situations/Test/Stories/Streams"), own);
    // Null brings back reading from assets, and it keeps this test's loader from serving the tests
    // that run after it.
    Yarrik::Story::SetLoader(nullptr);
    EXPECT_NE(Yarrik::Story::Load("Situations/Test/Stories/Streams"), own);
}

}  // namespace
