// A story whose silent run jumps to another stage with a promise is not
// played in the deal that ran it: the promise brings it back in that stage.

#include <gtest/gtest.h>

#include "core/Promises.h"
#include "support/StoryParish.h"

namespace {

TEST(PromisedJumpDealTest, TheDealIsNotPlayedAndThePromiseHoldsTheStory) {
    TestSupport::StoryParish f;
    f.story->AddStage("Road", TestSupport::MakeStage(R"([
        {"type": "AssignmentNode", "assignment": "left = 1", "links": {"next": [1]}},
        {"type": "JumpNode", "jumpIdx": 3, "usePromise": true, "promise": {"type": 1, "daysRemaining": 2}}])"));
    f.story->currentStage = "Road";
    f.story->Initialize();

    EXPECT_EQ(f.dealer().CreateSituation(TestSupport::Ref(Vaskor::ISituation::Type::Story, f.story->deck, "Fox")),
              nullptr);
    EXPECT_EQ(f.dealer().promises().promises.size(), 1u);
    EXPECT_EQ(f.story->currentStage, "Field");
    const Yarrik::Graph& field = *f.story->GetStageGraph("Field");
    EXPECT_EQ(field.current(), field.root());

    // Kept, the promise deals the story in its new stage, at its first card.
    const Vaskor::SituationPtr kept =
        f.dealer().CreateSituation(TestSupport::Ref(Vaskor::ISituation::Type::Story, f.story->deck, "Fox"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(field.current(), field.StoryNodeAt(0));
}

}  // namespace
