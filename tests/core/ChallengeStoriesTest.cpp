// The shipped stories that set the priest a challenge come back after its
// result: while it waits the story is not dealt; then it is put first in the dealer's bucket, waits at the card
// of the exit taken, and is dealt with that card.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ChallengeSituation.h"
#include "core/GameLoop.h"
#include "core/StorySituation.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "story/CardNode.h"
#include "story/ChallengeNodes.h"
#include "story/Graph.h"
#include "story/StoryCard.h"
#include "support/DealerParish.h"

namespace {

using TestSupport::Ref;
using Vaskor::ISituation;

// A shipped story of the City deck, bound to the game and dealt once, so it
// has its card among the decks' stories.
struct ShippedStory : TestSupport::DealerParish {
    explicit ShippedStory(const std::string& name) {
        story = game.decks->GetStoryById(name, "City");
        EXPECT_NE(story, nullptr);
        if (!story) return;
        game.decks->stories.push_back(Vaskor::StoryCard::Create(&game, story));
        story->Bind(&game);
        dealer().AddSituation(Ref(ISituation::Type::Story, story->deck, story->name, story->weight), story->weight);
        graph = story->stage();
    }
    // The stage's first node of that kind, and its place.
    template <typename Node>
    Node* Find(int* index) const {
        for (int i = 0; graph && graph->StoryNodeAt(i); ++i) {
            if (auto* node = dynamic_cast<Node*>(graph->StoryNodeAt(i))) {
                *index = i;
                return node;
            }
        }
        return nullptr;
    }
    // Waiting for its challenge, the story is not in the bucket.
    void ExpectWaiting() { EXPECT_EQ(WeightOf(ISituation::Type::Story, story->name), -1); }
    // First in the bucket, waiting at the card of the exit taken (both
    // shipped stories put "failed" right after the challenge node and
    // "success" after that), and dealt.
    void ExpectBackAt(bool success, int challengeIndex) {
        const int weight = dealer().bucket().GetWeight([&](const Vaskor::SituationRef& entry) {
            return entry->type == ISituation::Type::Story && entry->id == story->name;
        });
        EXPECT_EQ(weight, Vaskor::SituationDealer::instantSituationWeight);
        EXPECT_EQ(graph->current(), graph->StoryNodeAt(challengeIndex + (success ? 2 : 1)));
        EXPECT_NE(dynamic_cast<const ContentNodes::CardNode*>(graph->current()), nullptr);
        EXPECT_NE(dealer().CreateSituation(Ref(ISituation::Type::Story, story->deck, story->name, story->weight)),
                  nullptr);
    }

    std::shared_ptr<Yarrik::Story> story;
    Yarrik::Graph* graph = nullptr;
};

TEST(ChallengeStoriesTest, TheDebtorsWagerComesBackAfterFiveForgiven) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        ShippedStory f("DebtorsWager");
        int at = -1;
        auto* node = f.Find<ContentNodes::ConfessionChallengeNode>(&at);
        ASSERT_NE(node, nullptr);
        node->Trigger(false);
        f.ExpectWaiting();
        ASSERT_EQ(f.game.challenges->activeConfessionChallenges.size(), 1u);
        const auto challenge = f.game.challenges->activeConfessionChallenges.front();
        for (int answer = 0; answer < 7 && !challenge->isFinished; ++answer) {
            auto situation = std::dynamic_pointer_cast<Vaskor::ChallengeSituation>(
                f.dealer().CreateSituation(Ref(ISituation::Type::Challenge, node->challengeId)));
            ASSERT_NE(situation, nullptr);
            situation->OnPlayerDecision(win);
        }
        ASSERT_TRUE(challenge->isFinished);
        EXPECT_EQ(challenge->succeeded, win);
        EXPECT_EQ(challenge->GetConfessed(), win ? 5 : 2);
        f.ExpectBackAt(win, at);
        EXPECT_EQ(f.dealer().CreateSituation(Ref(ISituation::Type::Challenge, node->challengeId)), nullptr);
    }
}

TEST(ChallengeStoriesTest, TheGreatCandleComesBackAfterItsDays) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        ShippedStory f("GreatCandle");
        int at = -1;
        auto* node = f.Find<ContentNodes::CategoryCapChallengeNode>(&at);
        ASSERT_NE(node, nullptr);
        node->Trigger(false);
        f.ExpectWaiting();
        ASSERT_EQ(f.game.challenges->categoryCaps.size(), 1u);
        if (!win) f.game.sins->GetCategoryByType(node->category)->Set(node->threshold + 1);
        for (int day = 0; day < node->duration; ++day) {
            f.game.challenges->OnTimeEvent(Vaskor::GameTime::Event::OnDayEnded);
        }
        EXPECT_TRUE(f.game.challenges->categoryCaps.empty());
        f.ExpectBackAt(win, at);
    }
}

}  // namespace
