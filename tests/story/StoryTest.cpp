/*
 * Checks how a story keeps its stages, characters and variables in step through reset, lookup,
 * binding to a host and the end of the flow. All tests but the one without stages start from the
 * same played story, call an operation and compare what is left. The stage graphs are read from
 * JSON text, and a recording host stands in for the game, so what the story reports can be read
 * back.
 */
#include "story/Story.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rules/StoryPerson.h"
#include "story/FlowRun.h"
#include "story/TextPreprocessor.h"
#include "story/StoryTestNodes.h"

namespace {

using StoryTest::Host;
using StoryTest::MakeGraph;

// A story of two stages, A (a card) and B (a card), in play at B with a
// second character confessing, a variable set and both stages played.
struct PlayedStory {
    PlayedStory() {
        story.name = "Fox";
        story.AddStage("A", MakeGraph(R"([{"type":"Card","label":"a"}])"));
        story.AddStage("B", MakeGraph(R"([{"type":"Card","label":"b","links":{"right":[1]}}, {"type":"Pass"}])"));
        for (const char* role : {"hunter", "fox"}) {
            auto person = std::make_shared<StoryPerson>();
            person->overrideProfession = "Baker";
            story.characters.push_back({role, person});
        }
        // The values from here on differ from what a hard reset leaves, such as 3 plays against 0
        // and a null cursor against the root, so a field that Reset skips fails a check.
        story.currentStage = "B";
        story.currentCharacter = 1;
        story.completed = true;
        story.evaluator.SetVariable("trust", 2);
        for (Yarrik::Story::Stage& stage : story.stages) {
            stage.graph->timesPlayed = 3;
            stage.graph->evaluator.SetVariable("local", 1);
            stage.graph->SetCurrent(nullptr);
        }
    }
    Yarrik::Story story;
};

TEST(StoryTest, ResetReturnsTheStoryAsFarAsItsKindAsks) {
    const struct {
        const char* name;
        bool hard;
        bool resetStoryStage;
        const char* stage;
        bool completed;
        int timesPlayed;
        const char* profession;
    } cases[] = {
        {"soft", false, false, "B", true, 3, "Baker"},
        {"soft with resetStoryStage", false, true, "A", false, 3, "Baker"},
        {"hard", true, false, "A", false, 0, ""},
    };
    // A soft reset keeps stage B, the completed flag, the 3 plays and the profession. With
    // resetStoryStage it also returns to A and clears the flag; a hard reset does so even without
    // that setting, and drops plays and profession too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedStory played;
        Yarrik::Story& story = played.story;
        story.resetStoryStage = c.resetStoryStage;
        story.Reset(c.hard);
        EXPECT_EQ(story.currentStage, c.stage);
        EXPECT_EQ(story.completed, c.completed);
        // The character index, the variables and the cursors have no column in the table because
        // every kind of reset returns them alike.
        EXPECT_EQ(story.currentCharacter, 0);
        EXPECT_EQ(story.evaluator.GetVariable("trust"), nullptr);
        EXPECT_EQ(story.characters[1].person->overrideProfession, c.profession);
        for (const Yarrik::Story::Stage& stage : story.stages) {
            EXPECT_EQ(stage.graph->timesPlayed, c.timesPlayed);
            EXPECT_EQ(stage.graph->current(), stage.graph->root());
            EXPECT_EQ(stage.graph->evaluator.GetVariable("local"), nullptr);
            ASSERT_NE(stage.graph->preprocessor(), nullptr);
            EXPECT_TRUE(stage.graph->preprocessor()->wildcards.empty());
        }
    }
}

TEST(StoryTest, AStoryWithoutStagesResetsToNoStage) {
    Yarrik::Story story;
    // With no first stage to return to, a stale name must give way to the empty one.
    story.currentStage = "Gone";
    story.Reset(true);
    EXPECT_EQ(story.currentStage, "");
    EXPECT_EQ(story.stage(), nullptr);
}

TEST(StoryTest, StageAndCharacterAreNullWhenTheyNameNothing) {
    PlayedStory played;
    Yarrik::Story& story = played.story;
    EXPECT_EQ(story.stage(), story.stages[1].graph.get());
    EXPECT_EQ(story.character(), story.characters[1].person);
    story.currentStage = "C";
    EXPECT_EQ(story.stage(), nullptr);
    // The story has two characters, so -1 and 2 lie just outside the valid indexes 0 and 1.
    for (const int index : {-1, 2}) {
        story.currentCharacter = index;
        EXPECT_EQ(story.character(), nullptr);
    }
    EXPECT_EQ(story.GetStageName(story.stages[0].graph.get()), "A");
    EXPECT_EQ(story.GetStageName(nullptr), std::nullopt);
    EXPECT_EQ(story.GetStageGraph("B"), story.stages[1].graph.get());
    EXPECT_EQ(story.GetStageGraph("C"), nullptr);
}

TEST(StoryTest, StagesUseTheStoryContextTheStoryHoldsNow) {
    PlayedStory played;
    Yarrik::Story& story = played.story;
    Host host;
    story.Bind(&host);
    EXPECT_EQ(story.context, &host);
    Yarrik::Graph& stage = *story.stages[0].graph;
    EXPECT_EQ(story.evaluator.Evaluate("Coins"), 7);
    EXPECT_EQ(stage.evaluator.GetVariable("Coins"), nullptr);
    EXPECT_EQ(&stage.NodeEvaluator(), &story.evaluator);
    EXPECT_EQ(stage.preprocessor()->Run("$trust$"), "2");

    story.Initialize();
    // Set after Initialize, yet the stage's text shows 5 and not the earlier 2: the variable is
    // looked up when Run is called.
    story.evaluator.SetVariable("trust", 5);
    EXPECT_EQ(stage.preprocessor()->Run("$who$ trusts $trust$"), "Anna trusts 5");
}

TEST(StoryTest, TheFlowOfAStoryEndsOnceInARunWhicheverStageEnds) {
    PlayedStory played;
    Yarrik::Story& story = played.story;
    Host host;
    story.Bind(&host);
    story.Initialize();
    {
        // Both reports must fall within the lifetime of this scope to count as one run; the host
        // then hears only of the first, from stage B.
        Yarrik::FlowRun::Scope run;
        story.stages[1].graph->ReportFlowEnd(false);
        story.stages[0].graph->ReportFlowEnd(false);
    }
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_EQ(host.ends[0].story, &story);
    EXPECT_EQ(host.ends[0].graph, story.stages[1].graph.get());
}

TEST(StoryTest, BeginAndEndAreTracedThroughTheHost) {
    PlayedStory played;
    // Begin must also work with no host bound. The single start line expected below comes from the
    // second call.
    played.story.Begin();
    Host host;
    played.story.Bind(&host);
    played.story.Begin();
    played.story.OnFlowEnded();
    EXPECT_EQ(host.engineLines, (std::vector<std::string>{"[Story] Started at stage: B", "[Story Ended]"}));
}

}  // namespace
