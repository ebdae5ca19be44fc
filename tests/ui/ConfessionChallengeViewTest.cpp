// The confession challenge banner: what it says after each answer, how it
// opens and goes, and the interrupt that shows it dropping a decided
// challenge.

#include "ui/ConfessionChallengeView.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Game.h"
#include "core/GameEventInterrupt.h"
#include "core/LoopInterrupts.h"
#include "engine/scene/Template.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "story/ChallengeNodes.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::ConfessionChallenge;
using Vaskor::ConfessionChallengeView;

// Expected subtitle colours of a decided challenge, green when fulfilled and red when failed.
// While it is undecided the banner carries no colour.
const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kRed{1, 0, 0, 1};

// The number of confessions in the challenge, and how many of them must be forgiven and punished.
struct Requirements {
    int count, forgive, punish;
};

// A challenge of the node's requirements with these counts and outcome.
std::shared_ptr<ConfessionChallenge> Challenge(ContentNodes::ConfessionChallengeNode& node, Requirements r,
                                               int forgiven, int punished, bool lastForgive, bool finished = false,
                                               bool succeeded = false) {
    // The requirements are written into the caller's node, so a second call with the same node
    // also changes any challenge made from it earlier.
    node.confessionCount = r.count;
    node.forgiveRequirement = r.forgive;
    node.punishRequirement = r.punish;
    node.forgiveMessage = "Mercy.";
    node.punishMessage = "Rigour.";
    auto challenge = std::make_shared<ConfessionChallenge>(nullptr);
    challenge->id = "Trial";
    // Only the node's address is stored, so the node has to live as long as the challenge is read.
    challenge->node = &node;
    challenge->forgiveness = forgiven;
    challenge->punishment = punished;
    challenge->lastDecision = lastForgive;
    // The outcome is set by hand and not worked out from the counts, so a caller must pass flags
    // that fit them.
    challenge->isFinished = finished;
    challenge->succeeded = succeeded;
    return challenge;
}

TEST(ConfessionChallengeBannerTest, TheBannerTellsHowTheChallengeStands) {
    // The title follows the last answer and the subtitle the standing. With 7 confessions and 5 to
    // forgive, 7 - 5 = 2 punishments fail the challenge, so after one punishment 2 - 1 = 1 more
    // leads to failure. With 6, 5 and 1, forgiving all six leaves the required punishment unmet
    // and fails at the last.
    const struct {
        const char* name;
        Requirements requirements;
        int forgiven, punished;
        bool lastForgive, finished, succeeded;
        const char* title;
        const char* subtitle;
        std::optional<Engine::Color> color;
    } cases[] = {
        {"a forgive towards five", {7, 5, 0}, 3, 0, true, false, false, "Mercy.", "- 2 more towards fulfilment -", {}},
        {"a punish against five", {7, 5, 0}, 0, 1, false, false, false, "Rigour.", "- 1 more towards failure -", {}},
        {"the fifth forgive", {7, 5, 0}, 5, 0, true, true, true, "Mercy.", "- Promise Fulfilled -", kGreen},
        {"the second punish", {7, 5, 0}, 0, 2, false, true, false, "Rigour.", "- Promise Failed -", kRed},
        {"five forgiven, a punish still asked", {6, 5, 1}, 5, 0, true, false, false, "Mercy.",
         "- 1 more towards fulfilment -", {}},
        {"the punish asked completes it", {6, 5, 1}, 5, 1, false, true, true, "Rigour.", "- Promise Fulfilled -",
         kGreen},
        {"always forgiven fails at the last", {6, 5, 1}, 6, 0, true, true, false, "Mercy.", "- Promise Failed -",
         kRed},
        {"a punish towards a punishing target", {3, 0, 2}, 0, 1, false, false, false, "Rigour.",
         "- 1 more towards fulfilment -", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContentNodes::ConfessionChallengeNode node;
        const auto challenge =
            Challenge(node, c.requirements, c.forgiven, c.punished, c.lastForgive, c.finished, c.succeeded);
        // The banner is built from the challenge alone, so this test needs no scene, game or
        // template.
        const ConfessionChallengeView::Banner banner = ConfessionChallengeView::BannerFor(*challenge);
        EXPECT_EQ(banner.title, c.title);
        EXPECT_EQ(banner.subtitle, c.subtitle);
        EXPECT_EQ(banner.subtitleColor, c.color);
    }
}

class ConfessionChallengeViewTest : public TestSupport::SceneFixture {
protected:
    // Components are registered and the template cache is emptied before the banner's template is
    // loaded. The game points at the fixture's canvas, which becomes the parent of spawned
    // banners.
    ConfessionChallengeViewTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->ConfessionChallengeViewTemplate.Load();
        game.challenges = std::make_unique<Vaskor::ChallengeManager>(&game);
    }
    ~ConfessionChallengeViewTest() override {
        // Children are destroyed from the last to the first, so the indices still to be visited
        // stay valid even if the list shrinks. The frame that follows runs while the game and the
        // templates still exist, because members are destroyed after this body.
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    TestSupport::LogCapture log;
    Vaskor::Game game;
    ContentNodes::ConfessionChallengeNode node;
};

TEST_F(ConfessionChallengeViewTest, ItShowsItsTextsThenGoes) {
    game.challenges->activeConfessionChallenges.push_back(Challenge(node, {7, 5, 0}, 5, 0, true, true, true));
    ConfessionChallengeView* view = ConfessionChallengeView::Spawn(game, "Trial");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetObject().GetParent(), &canvas);
    EXPECT_EQ(view->title.Get()->text, "Mercy.");
    EXPECT_EQ(view->subtitle.Get()->text, "- Promise Fulfilled -");
    EXPECT_EQ(view->subtitle.Get()->color, kGreen);
    EXPECT_EQ(view->animator.Get()->GetCurrentStateName(), ConfessionChallengeView::kBaseState);
    // Spawning leaves the manager as it was.
    EXPECT_EQ(game.challenges->activeConfessionChallenges.size(), 1u);
    // The banner removes itself, after which the plain pointer must not be used. The weak
    // reference can still be asked and then gives null.
    const Engine::WeakRef<ConfessionChallengeView> alive(view);
    // Within these 240 frames the banner must open, stay and go without any further call.
    for (int i = 0; i < 60 * 4; ++i) Frame();
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(ConfessionChallengeViewTest, AnUnknownChallengeShowsNothing) {
    EXPECT_EQ(ConfessionChallengeView::Spawn(game, "Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("[ConfessionChallengeView] Cannot find challenge of id: Nowhere"));
    // The lookup fails before anything is added to the canvas, so no empty banner is left behind.
    EXPECT_EQ(canvas.GetChildCount(), 0u);
}

// The banner's interrupt drops the challenge once it is decided, and only then.
TEST_F(ConfessionChallengeViewTest, TheInterruptDropsADecidedChallenge) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        // The list is replaced on each pass, because the undecided challenge of the first pass is
        // expected to stay in it.
        game.challenges->activeConfessionChallenges = {Challenge(node, {7, 5, 0}, 1, 0, true, finished)};
        Vaskor::LoopInterrupts interrupts(&game);
        Vaskor::GameEventInterrupt banner;
        banner.type = ScriptNodes::GameEventNode::Type::ConfessionChallengeBanner;
        banner.id = "Trial";
        game.Start(interrupts.PlayEvent(banner));
        // No frame is stepped after Start, so the drop must already have happened when it returns.
        // The list is empty exactly when the challenge was finished: it keeps its one entry on the
        // first pass and loses it on the second.
        EXPECT_EQ(game.challenges->activeConfessionChallenges.empty(), finished);
    }
}

}  // namespace
