// The story handler's side of the callback cards, the purse subscriptions
// and the order of a situation's end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CustomYarrikHandler.h"
#include "core/IConfessionCard.h"
#include "core/ISituationHandler.h"
#include "core/StorySituation.h"
#include "engine/App.h"
#include "rules/Purse.h"
#include "rules/StoryPerson.h"
#include "story/CallbackCardNode.h"
#include "story/Graph.h"
#include "story/PurseSubscriptionNode.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/StoryParish.h"

namespace {

// Records the blocked lines it shows.
class BlockedCard : public Vaskor::IConfessionCard {
public:
    BlockedCard() { Vaskor::ConfessionCardHost::Set(this); }
    ~BlockedCard() override { Vaskor::ConfessionCardHost::Set(nullptr); }
    void SetCallback(Callback) override {}
    void Show(Vaskor::SinDataPtr, const std::string&, std::shared_ptr<IPerson>) override {}
    void Show(ContentNodes::CardNode&, std::shared_ptr<IPerson>) override {}
    void ShowBlocked(const std::string& text, std::shared_ptr<IPerson> person) override {
        lines.push_back(text);
        people.push_back(std::move(person));
    }
    void SetActiveDecision(Yarrik::Nodes::IDecisionNode*) override {}
    void Reset() override {}
    Engine::Routine WaitCycle() override { return {}; }

    std::vector<std::string> lines;
    std::vector<std::shared_ptr<IPerson>> people;
};

// A game with a 60 fps frame loop, a confession card and an active story
// situation confessed by "Vixen"; its story's stage is a callback card
// followed by a card.
struct CallbackGame {
    explicit CallbackGame(const std::string& callbackID) {
        story->name = "Lesson";
        story->characters.push_back({"pupil", vixen});
        story->AddStage("Only", TestSupport::MakeStage(R"([{"type": "CallbackCardNode", "line": "Tap, {fatherName}.",
            "callbackID": ")" + callbackID + R"(", "links": {"exit": [1]}}, {"type": "CardNode"}])"));
        story->currentStage = "Only";
        story->Initialize();
        story->Bind(&game);
        auto situation = std::make_shared<Vaskor::StorySituation>();
        situation->story = std::make_shared<Vaskor::StoryCard>();
        situation->story->story = story;
        handler.Initialize(&game);
        handler.active = situation;
        game.situationHandler = &handler;
        log.Clear();
    }
    ContentNodes::CallbackCardNode& node() const {
        return dynamic_cast<ContentNodes::CallbackCardNode&>(*story->stage()->StoryNodeAt(0));
    }

    Engine::App app;
    TestSupport::MetersGame parish;
    Vaskor::Game& game = parish.game;
    TestSupport::LogCapture log;
    BlockedCard card;
    Vaskor::ISituationHandler handler;
    std::shared_ptr<StoryPerson> vixen = std::make_shared<StoryPerson>();
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
};

// The line is shown as written, blocked, for the active person; a known
// wait answers true and later takes the flow on; any other id is warned
// about and answered false, and the story stays on the callback card.
TEST(CallbackCardEventTest, ShowsTheLineBlockedThenStartsTheWait) {
    const struct {
        const char* id;
        bool known;
    } cases[] = {{"balanceTutorial", true}, {"balanceTutorial2", true}, {"clockTutorial", true},
                 {"danceTutorial", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CallbackGame f(c.id);
        CallbackCardEvent event(&f.node());
        EXPECT_EQ(f.game.OnEvent(event), c.known);
        EXPECT_EQ(f.card.lines, std::vector<std::string>({"Tap, {fatherName}."}));
        ASSERT_EQ(f.card.people.size(), 1u);
        EXPECT_EQ(f.card.people.front(), f.vixen);
        EXPECT_EQ(f.log.Contains(std::string("[CustomYarrikHandler] Unhandled callback call: ") + c.id), !c.known);
        f.app.RunFrames(120);
        Yarrik::Graph& stage = *f.story->stage();
        EXPECT_EQ(stage.current(), stage.StoryNodeAt(c.known ? 1 : 0));
    }
}

// The purse takes a copy of the subscription; a bad period is the purse's
// to refuse, and the node may still go on.
TEST(SubscriptionEventTest, ThePurseTakesTheSubscription) {
    for (const int period : {2, 0}) {
        SCOPED_TRACE(period);
        TestSupport::MetersGame parish;
        TestSupport::LogCapture log;
        Vaskor::RecurrentTransaction tithe;
        tithe.name = "Tithe";
        tithe.delta = -3;
        tithe.period = period;
        ContentNodes::SubscriptionEvent event(tithe);
        EXPECT_TRUE(parish.game.OnEvent(event));
        const auto& taken = parish.game.purse->subscriptions();
        ASSERT_EQ(taken.size(), period > 0 ? 1u : 0u);
        if (period > 0) {
            EXPECT_EQ(taken.front().name, "Tithe");
            EXPECT_EQ(taken.front().delta, -3);
            EXPECT_EQ(taken.front().period, 2);
        } else {
            EXPECT_TRUE(log.Contains("[Purse] Invalid subscription period: 0"));
        }
    }
}

// Resolving may save at once: the listeners of the situation's end have
// counted it by then.
TEST(FlowEndEventTest, TheSituationIsToldDoneBeforeItIsResolved) {
    class OrderHandler : public Vaskor::ISituationHandler {
    public:
        void OnSituationResolved(Vaskor::ISituation* situation) override {
            order->push_back("resolved");
            ISituationHandler::OnSituationResolved(situation);
        }
        std::vector<std::string>* order = nullptr;
    };
    CallbackGame f("clockTutorial");
    std::vector<std::string> order;
    OrderHandler handler;
    handler.order = &order;
    handler.Initialize(&f.game);
    handler.active = f.handler.active;
    f.game.situationHandler = &handler;
    const Engine::Subscription done = f.game.onSituationDone.Subscribe([&](Vaskor::ISituation*) {
        order.push_back("done");
    });
    Yarrik::FlowEndEvent end(f.story->stage(), f.story.get(), false);
    EXPECT_TRUE(f.game.OnEvent(end));
    EXPECT_EQ(order, std::vector<std::string>({"done", "resolved"}));
}

}  // namespace
