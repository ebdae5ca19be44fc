/*
 * Checks how two kinds of story node act on a bound game: the preview of a card's effects, and
 * whether a random sin leads on to the next node. The tests fetch nodes from the story's graph and
 * cast them to set fields by hand. A new stage is added first, then the story is initialized and
 * bound, before a node is triggered or decides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/RandomSituation.h"
#include "rules/DeadlySins.h"
#include "rules/Sin.h"
#include "story/CardNode.h"
#include "story/RandomSinNode.h"
#include "support/StoryParish.h"

namespace {

using TestSupport::MakeStage;
using TestSupport::StoryParish;
using Vaskor::ISituation;
using Vaskor::StoryCard;
using Vaskor::StorySituation;

TEST(CardNodeTest, ModifiersPreviewByCategoryName) {
    StoryParish f;
    f.story->Bind(&f.game);
    auto& node = dynamic_cast<ContentNodes::CardNode&>(*f.story->stage()->StoryNodeAt(0));
    // Position 0 belongs to Lust and position 6 to Pride, but the preview is ordered by category
    // index, so 5 and -2 must land at the looked-up places. The last value, 30, must not appear in
    // the preview.
    node.rightModifiers = {5, 0, 0, 0, 0, 0, -2, 30};
    const int lust = f.game.sins->GetCategoryIndexByOldId("Lust");
    const int pride = f.game.sins->GetCategoryIndexByOldId("Pride");
    ASSERT_GE(lust, 0);
    ASSERT_GE(pride, 0);
    std::vector<int> expected(Vaskor::kDeadlySinCount, 0);
    expected[static_cast<std::size_t>(lust)] = 5;
    expected[static_cast<std::size_t>(pride)] = -2;
    EXPECT_EQ(node.GetMods(true), expected);
    EXPECT_EQ(node.GetMods(false), std::vector<int>(Vaskor::kDeadlySinCount, 0));
}

// The random sin of a story: a swipe goes on at "exit" unless it ended the
// priest's life.
TEST(RandomSinNodeTest, DecisionGoesOnUnlessTheGameEnded) {
    for (const bool ending : {false, true}) {
        SCOPED_TRACE(ending ? "ending" : "no ending");
        StoryParish f;
        auto stage = MakeStage(R"([{"type": "RandomSinNode", "links": {"exit": [1]}}, {"type": "CardNode"}])");
        // Taken before the move below, because `stage` gives up the graph there.
        Yarrik::Graph& graph = *stage;
        f.story->AddStage("Sin", std::move(stage));
        f.story->Initialize();
        f.story->Bind(&f.game);
        auto& node = dynamic_cast<ContentNodes::RandomSinNode&>(*graph.StoryNodeAt(0));
        std::shared_ptr<Vaskor::RandomSituation> dealt = f.parish.Deal();
        ASSERT_TRUE(dealt && dealt->GetSin());
        node.situation = std::make_shared<Vaskor::RandomSituation>(true);
        node.situation->Initialize(&f.game, dealt->person, dealt->deed);
        graph.SetCurrent(&node);
        EXPECT_EQ(node.GetMods(true).size(), node.situation->GetSin()->modifiers().size());
        if (ending) {
            // A meter the sin does not move stands at its virtue limit.
            for (const auto& modifier : node.situation->GetSin()->modifiers()) {
                // Only a meter that neither answer moves will do: the decision then leaves it at 0
                // and the ending still stands. One such meter is enough.
                if (modifier.category && modifier.onForgive == 0 && modifier.onPunish == 0) {
                    modifier.category->Set(0);
                    break;
                }
            }
            DeadlySinCategory* category = nullptr;
            // Proves that an ending is due before the decision; otherwise staying on node 0 would
            // show nothing.
            ASSERT_FALSE(f.game.sins->EndGameAvailable(category).empty());
        }
        node.OnDecision(true);
        EXPECT_EQ(graph.current(), graph.StoryNodeAt(ending ? 0 : 1));
    }
}

TEST(RandomSinNodeTest, WithoutACharacterItGoesOnWithAWarning) {
    StoryParish f;
    f.story->characters.clear();
    auto stage = MakeStage(R"([{"type": "RandomSinNode", "links": {"exit": [1]}}, {"type": "CardNode"}])");
    Yarrik::Graph& graph = *stage;
    f.story->AddStage("Sin", std::move(stage));
    f.story->Initialize();
    f.story->Bind(&f.game);
    graph.StoryNodeAt(0)->Trigger(false);
    EXPECT_TRUE(f.log.Contains("[RandomSinNode] Cannot fetch a random sin."));
    EXPECT_EQ(graph.current(), graph.StoryNodeAt(1));
}

}  // namespace
