// The mission page over the shipped quest lines: the first discovered
// quest with a row per requirement and its done mark, the page filled again
// (old rows go), a wrongly linked requirement skipped with a warning, the
// page with every mission claimed or no missions at all, the close button
// (silent), and the back key left to the screen below.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BackStack.h"
#include "story/QuestGraph.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "ui/MissionView.h"
#include "VillagePageFixture.h"

namespace {

using Vaskor::MissionThumb;
using Vaskor::MissionView;

// Each test sets up the game first, opens the page over it with Open, and then reads the result
// back through the page's own widget references. Rows turns the requirement list into plain values
// that can be compared in one step, while ExpectAMission and ExpectNothingToDo check the page's
// two overall states. A page holds what was true when it was filled, so story progress made after
// Open shows only after another Populate.
class MissionViewTest : public TestSupport::VillagePageFixture {
protected:
    MissionViewTest() { game.uiTemplates->MissionViewTemplate.Load(); }

    // A failed EXPECT does not end the test, so a null page can still be returned; callers need
    // their own ASSERT_NE before using it.
    MissionView* Open() {
        MissionView* page = MissionView::Spawn(game, canvas);
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The requirement rows from top to bottom: description and done mark.
    struct Row {
        std::string description;
        bool done;
        friend bool operator==(const Row&, const Row&) = default;
    };
    // Walks the container's children in order, leaving out inactive ones and rows destroyed but
    // still in the list. Each remaining child must carry a MissionThumb, because the result is
    // used without a null check.
    static std::vector<Row> Rows(const MissionView& page) {
        std::vector<Row> rows;
        Engine::SceneObject& list = page.missionContainer.Get()->GetObject();
        for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
            Engine::SceneObject* row = list.GetChild(i);
            if (!row->IsActiveSelf() || row->IsDestroyed()) continue;
            const auto* thumb = row->GetComponent<MissionThumb>();
            rows.push_back({thumb->description.Get()->text, thumb->completed.Get()->IsOn()});
        }
        return rows;
    }
    // An empty reference counts as not shown, and so does an object whose own flag is on but which
    // sits under a hidden parent.
    static bool Shown(const Engine::WeakRef<Engine::SceneObject>& object) {
        return object && object.Get()->IsActiveInHierarchy();
    }
    static void ExpectAMission(const MissionView& page) {
        EXPECT_TRUE(Shown(page.scroller));
        EXPECT_FALSE(Shown(page.allQuestsDone));
        EXPECT_FALSE(Shown(page.mask));
        // Checks the template's own flag, so a hidden parent cannot make this pass.
        EXPECT_FALSE(page.missionThumbTemplate.Get()->GetObject().IsActiveSelf());
    }
    static void ExpectNothingToDo(const MissionView& page) {
        EXPECT_EQ(page.title.Get()->text, "Nothing to do!");
        EXPECT_FALSE(Shown(page.scroller));
        EXPECT_TRUE(Shown(page.allQuestsDone));
        EXPECT_FALSE(Shown(page.mask));
    }

    TestSupport::LogCapture logs;
};

TEST_F(MissionViewTest, AFreshGameShowsTheFirstMissionOfTheHamlet) {
    MissionView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.Get()->text, "The Nine Roofs");
    EXPECT_EQ(Rows(*page), (std::vector<Row>{{"Hear Hedda out at the end of your first day.", false}}));
    ExpectAMission(*page);
    EXPECT_EQ(logs.Warnings(), 0u);
}

TEST_F(MissionViewTest, EachRequirementIsMarkedWhenItIsMet) {
    // These two stories finish the first mission, and the recheck moves the game on to the next.
    // WashingDay then meets one of that mission's two requirements, which leaves one row of each
    // kind.
    for (const char* story : {"WifeTutorial", "Jack of Spades"}) CompleteStory("Tutorial", story);
    game.missions->Recheck(false);
    CompleteStory("Hamlet", "WashingDay");
    MissionView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.Get()->text, "Clean Linen, Honest Flour");
    EXPECT_EQ(Rows(*page),
              (std::vector<Row>{{"Settle washing day.", true}, {"Weigh the miller's conscience.", false}}));
    ExpectAMission(*page);

    // The page shows what held when it was filled; filling it again
    // replaces its rows.
    CompleteStory("Hamlet", "MillersThumb");
    EXPECT_FALSE(Rows(*page)[1].done);
    page->Populate(game);
    Frame();
    // The whole list is compared, so rows left over from the first filling would fail here as four
    // instead of two.
    EXPECT_EQ(Rows(*page), (std::vector<Row>{{"Settle washing day.", true}, {"Weigh the miller's conscience.", true}}));
}

TEST_F(MissionViewTest, WithEveryMissionClaimedOrNoneAtAllThereIsNothingToDo) {
    struct Case {
        const char* what;
        bool playedThrough;
    };
    // Both cases share one game, so their order matters: the second throws away the missions that
    // the first has claimed.
    for (const Case& c : {Case{"every mission claimed", true}, Case{"no missions", false}}) {
        SCOPED_TRACE(c.what);
        if (c.playedThrough) {
            ClaimEveryLine();
        } else {
            game.missions.reset();
        }
        MissionView* page = Open();
        ASSERT_NE(page, nullptr);
        ExpectNothingToDo(*page);
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(MissionViewTest, ARequirementLinkedToNothingIsSkippedWithAWarning) {
    // Links are indexes into the node list, counted from 0: "deck" leads to node 3, the
    // DeckRequirement, while "lost" has no entry under links. The broken port comes first, so the
    // test also proves that filling goes on after the skip.
    const std::string line = R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "title":"Loose Ends", "requirements":[{"portName":"lost"}, {"portName":"deck"}],
         "links":{"exit":[2], "deck":[3]}},
        {"type":"QuestLineEndNode"},
        {"type":"DeckRequirement", "deckName":"Tutorial"}
    ]})";
    game.missions = std::make_unique<Vaskor::Missions>(std::vector<std::shared_ptr<Yarrik::QuestGraph>>{
        Yarrik::QuestGraph::Read(line, "Loose.json", "Loose", Yarrik::StoryNodeTypes())});
    game.missions->Initialize(&game);
    MissionView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title.Get()->text, "Loose Ends");
    EXPECT_EQ(Rows(*page), (std::vector<Row>{{"Tutorial", true}}));
    EXPECT_TRUE(logs.Contains("[MissionView] Null quest requirement."));
}

// Stands for the screen below the page (the end-of-day menu).
class ScreenBelow : public Imbrel::BackKeyReceiver {
public:
    void AndroidBackKey() override { ++presses; }
    int presses = 0;
};

TEST_F(MissionViewTest, TheCloseButtonClosesThePageAndTheBackKeyPassesBelow) {
    // Created before the page opens, so that it lies beneath it on the back stack.
    ScreenBelow below;
    Vaskor::Sounds* sounds = Listen();
    ASSERT_NE(sounds, nullptr);
    MissionView* page = Open();
    ASSERT_NE(page, nullptr);
    // The handle outlives the page and turns false once the object is gone, whereas the page
    // pointer must not be used after closing.
    const Engine::SceneHandle handle = page->GetObject().GetHandle();

    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_EQ(below.presses, 1);
    ASSERT_TRUE(handle);

    Tap(page->closeBtn.Get()->GetObject());
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(Tapped(*sounds));  // it closes silently
    EXPECT_EQ(logs.Warnings(), 0u);
}

}  // namespace
