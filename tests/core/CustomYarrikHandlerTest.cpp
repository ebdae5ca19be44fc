#include "core/CustomYarrikHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "core/IConfessionCard.h"
#include "core/IConfessionary.h"
#include "core/IFlowSituation.h"
#include "core/ISituationHandler.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "core/StorySituation.h"
#include "rules/DeadlySinCategory.h"
#include "rules/StoryPerson.h"
#include "story/CardNode.h"
#include "story/CastNodes.h"
#include "story/ContentEvents.h"
#include "story/Graph.h"
#include "story/PromiseEvent.h"
#include "story/QuestNodes.h"
#include "story/RandomSinNode.h"
#include "story/ScriptEvents.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SmallParish.h"

namespace {

using Vaskor::GameEventInterrupt;
using Point = Vaskor::LoopInterruptPoint;
using GeType = ScriptNodes::GameEventNode::Type;
using SituationType = Vaskor::ISituation::Type;

// A confession card that records its decision listener.
class ListenerCard : public Vaskor::IConfessionCard {
public:
    // The host holds one card for the whole program, and the destructor empties it whichever card
    // is set. Two of these must not live at once, or the end of one would take the other out of
    // the host.
    ListenerCard() { Vaskor::ConfessionCardHost::Set(this); }
    ~ListenerCard() override { Vaskor::ConfessionCardHost::Set(nullptr); }
    // Clearing the listener also comes through here with an empty callback, so `sets` counts
    // clearings as well as registrations.
    void SetCallback(Callback callback) override {
        listener = std::move(callback);
        ++sets;
    }
    void Show(Vaskor::SinDataPtr, const std::string&, std::shared_ptr<IPerson>) override {}
    void Show(ContentNodes::CardNode&, std::shared_ptr<IPerson>) override {}
    void ShowBlocked(const std::string&, std::shared_ptr<IPerson>) override {}
    void SetActiveDecision(Yarrik::Nodes::IDecisionNode*) override {}
    void Reset() override {}
    Engine::Routine WaitCycle() override { return {}; }

    Callback listener;
    int sets = 0;
};

// A scripted situation playing its person's card graph. It can hold its end
// back (its person still busy) and answers named events with
// `customAnswer`.
class FlowSituation : public Vaskor::ISituation, public Vaskor::IFlowSituation {
public:
    explicit FlowSituation(const Yarrik::Graph* graph) : ISituation(Type::Scripted), graph(graph) {}

    std::optional<std::string> GetID() const override { return "Tutorial:WifeTutorial"; }
    void Play() override {}
    std::shared_ptr<IPerson> GetPerson() const override { return nullptr; }
    void OnPlayerDecision(bool) override {}
    Vaskor::SituationID AsSituationID() const override { return {}; }
    void FromSituationID(const Vaskor::SituationID&) override {}
    IPerson::AudioClip GetMumble() const override { return {}; }

    // Only the graph decides; the story passed along is ignored, as this situation plays a bare
    // card graph.
    bool PlaysFlow(const Yarrik::Graph* g, const Yarrik::Story*) const override { return g == graph; }
    // `done` is what carries the resolution on. With `holdEnd` it is kept in `held` until the test
    // calls it, so the time between the end of the flow and the resolution can be looked at.
    void EndFlow(std::function<void()> done) override {
        ++endings;
        if (holdEnd)
            held = std::move(done);
        else
            done();
    }
    // Hands back whatever the test put in `customAnswer`, which starts out empty, and notes the
    // name in `asked` to show that the question got here.
    std::optional<bool> HandleCustomEvent(const std::string& id) override {
        asked.push_back(id);
        return customAnswer;
    }

    // Not owned: the graph must outlive the situation, and it is compared by address only.
    const Yarrik::Graph* graph;
    bool holdEnd = false;
    std::function<void()> held;
    int endings = 0;
    std::optional<bool> customAnswer;
    std::vector<std::string> asked;
};

// Counts the resolutions it is told of (and forgets the active situation,
// as every handler does).
class CountingHandler : public Vaskor::ISituationHandler {
public:
    // The new listener is registered during the call, as a following situation would do it. A game
    // that cleared the listener after this call instead of before would wipe it out, and the tests
    // would see an empty one.
    void OnSituationResolved(Vaskor::ISituation* situation) override {
        resolved.push_back(situation);
        // The next situation registers its own listener at once.
        if (Vaskor::IConfessionCard* card = Vaskor::ConfessionCardHost::Get()) card->SetCallback([](bool) {});
        ISituationHandler::OnSituationResolved(situation);
    }
    std::vector<Vaskor::ISituation*> resolved;
};

// A game with a dealer, a situation handler and a confession card; what it
// logs is collected in `log`.
struct StoryParish {
    // The dealer and the handler are both initialized with the game before any event is raised.
    // The subscription captures `this`, so a StoryParish must stay where it was built and not be
    // copied or moved.
    StoryParish() {
        game.situations = std::make_unique<Vaskor::SituationDealer>();
        game.situations->Initialize(&game);
        handler.Initialize(&game);
        game.situationHandler = &handler;
        done = game.onSituationDone.Subscribe([this](Vaskor::ISituation* s) { doneFor.push_back(s); });
    }

    // A scripted situation over `graph`, or a story situation over `story`,
    // made the active one with a decision listener of its own.
    std::shared_ptr<FlowSituation> ActivateScripted() { return Activate(std::make_shared<FlowSituation>(&graph)); }
    // The situation refers to the parish's own `story`, so a flow end naming `story.get()` is
    // about this situation and one naming another story is not.
    std::shared_ptr<Vaskor::StorySituation> ActivateStory() {
        auto situation = std::make_shared<Vaskor::StorySituation>();
        situation->story = std::make_shared<Vaskor::StoryCard>();
        situation->story->story = story;
        return Activate(situation);
    }
    // Works for both kinds of situation and returns the precise type, so a test can still reach
    // fields such as `holdEnd`. The count is set to 0 after the listener is registered: `sets`
    // then tells only what the event did.
    template <typename Situation>
    std::shared_ptr<Situation> Activate(std::shared_ptr<Situation> situation) {
        handler.active = situation;
        card.SetCallback([](bool) {});
        card.sets = 0;
        return situation;
    }

    bool Raise(Yarrik::IYarrikEvent& event) { return game.OnEvent(event); }

    TestSupport::LogCapture log;
    TestSupport::MetersGame parish;
    Vaskor::Game& game = parish.game;
    CountingHandler handler;
    ListenerCard card;
    std::vector<Vaskor::ISituation*> doneFor;
    Engine::Subscription done;
    Yarrik::Graph graph;
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
};

// Each test gets a parish of its own and uses its members directly.
class StoryEvents : public ::testing::Test, protected StoryParish {};

// The dispatch table: each kind of event, what it does to the game and the
// answer the node gets.
TEST(StoryEventDispatch, EachEventKindActsOnTheGameAndAnswers) {
    // Events are built by a function because each row makes a different class, owned through the
    // base pointer. `answer` is what OnEvent must return, and `check` looks at the parish
    // afterwards.
    struct Case {
        std::string name;
        std::function<std::unique_ptr<Yarrik::IYarrikEvent>()> make;
        bool answer;
        std::function<void(StoryParish&)> check;
    };
    GameEventInterrupt letter{GeType::Letter, "letter_mother", false, ""};
    const Case cases[] = {
        {"a letter is queued at its point",
         [&] { return std::make_unique<ScriptNodes::GameEventEvent>(letter, Point::SituationEnd, nullptr); }, true,
         [](StoryParish& t) { EXPECT_EQ(t.game.loop->interrupts.PeekRoutineCount(Point::SituationEnd), 1); }},
        {"a promise goes to the dealer",
         [] {
             auto ref = std::make_shared<Vaskor::SituationID>();
             ref->type = SituationType::Story;
             return std::make_unique<FlowNodes::PromiseEvent>(std::make_shared<Vaskor::DayPromise>(ref, 2, 10));
         },
         true, [](StoryParish& t) { EXPECT_EQ(t.game.situations->promises().promises.size(), 1u); }},
        {"the clock resumes", [] { return std::make_unique<ScriptNodes::TimeEvent>(false); }, true,
         [](StoryParish& t) { EXPECT_FALSE(t.game.time->isPaused); }},
        {"the insight level grows", [] { return std::make_unique<ScriptNodes::StringEvent>("advanceInsightLevel"); },
         true, [](StoryParish& t) { EXPECT_EQ(static_cast<int>(t.game.bonuses->insight()), 1); }},
        {"five doses of chloroform", [] { return std::make_unique<ScriptNodes::StringEvent>("buyChloroform"); }, true,
         [](StoryParish& t) { EXPECT_EQ(t.game.purse->chloroform, 5); }},
        {"the gauge swap without a gauge panel",
         [] { return std::make_unique<ScriptNodes::StringEvent>("tutorialSwapBalance"); }, true,
         [](StoryParish&) {}},
        {"an unknown name without a scripted person", [] { return std::make_unique<ScriptNodes::StringEvent>("dance"); },
         false, [](StoryParish&) {}},
        {"an unknown kind of event", [] { return std::make_unique<Yarrik::IYarrikEvent>(); }, false,
         [](StoryParish&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parish for each row keeps the totals plain: 5 doses or 1 queued letter can only
        // come from that row's event.
        StoryParish fresh;
        auto event = c.make();
        EXPECT_EQ(fresh.Raise(*event), c.answer);
        c.check(fresh);
    }
}

TEST_F(StoryEvents, UnknownNamesAndKindsAreLogged) {
    ScriptNodes::StringEvent dance("dance");
    EXPECT_FALSE(Raise(dance));
    EXPECT_TRUE(log.Contains("[CustomYarrikHandler] Unhandled event: dance"));
    Yarrik::IYarrikEvent bare;
    EXPECT_FALSE(Raise(bare));
    EXPECT_TRUE(log.Contains("[CustomYarrikHandler] Unhandled type of event: "));
}

TEST_F(StoryEvents, AQueuedEventContinuesTheStoryAndAnEndOfDayDoesNot) {
    int continued = 0;
    // The letter waits for the start of a day, yet the story does not wait for the letter: the
    // callback has already run when Raise returns.
    ScriptNodes::GameEventEvent letter({GeType::Letter, "letter_mother", false, ""}, Point::BeforeDayStart,
                                       [&] { ++continued; });
    EXPECT_TRUE(Raise(letter));
    EXPECT_EQ(continued, 1);
    // No player is installed: the end of day is only logged.
    ScriptNodes::GameEventEvent endDay({GeType::EndDay, "", false, ""}, Point::SituationEnd, [&] { ++continued; });
    // The event is still answered with true, but its callback is not called, so the count stays at
    // 1 from the letter.
    EXPECT_TRUE(Raise(endDay));
    EXPECT_EQ(continued, 1);
}

TEST_F(StoryEvents, HeartsPaymentBooksTheCostAndSetsEveryMeterToFifty) {
    game.bonuses->heartsCelebrationCost = 12;
    // Starts away from 50, so that a meter left untouched would fail the last check.
    for (const auto& category : game.sins->categories()) category->Set(71);
    const int gold = game.purse->goldCoins;
    ScriptNodes::StringEvent hearts("heartsPayment");
    EXPECT_TRUE(Raise(hearts));
    EXPECT_EQ(game.purse->goldCoins, gold - 12);
    // This name hides the fixture's captured log for the rest of the test; here it is the purse's
    // list of bookings, whose newest entry is at the back.
    const auto& log = game.purse->GetLastDayLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().description, "Celebration of Hearts");
    EXPECT_EQ(log.back().delta, -12);
    for (const auto& category : game.sins->categories()) EXPECT_EQ(category->value(), 50);
}

TEST_F(StoryEvents, UnknownNamesInAScriptedSituationAreThePersonsToAnswer) {
    // Both answers are tried to show that the person's reply is passed on as it is. Each round
    // activates a new situation, so `asked` holds one name and not two.
    for (bool answer : {true, false}) {
        auto scripted = ActivateScripted();
        scripted->customAnswer = answer;
        ScriptNodes::StringEvent wave("wave");
        EXPECT_EQ(Raise(wave), answer);
        EXPECT_EQ(scripted->asked, std::vector<std::string>{"wave"});
    }
}

// A flow's end: whose situation it ends, and the listener's fate.
TEST_F(StoryEvents, AFlowEndResolvesOnlyTheActiveSituationPlayingThatFlow) {
    // They are never played by any situation; their addresses alone make an end a foreign one.
    Yarrik::Story otherStory;
    Yarrik::Graph otherGraph;
    struct Case {
        std::string name;
        bool byStory;       // a story situation (else a scripted one)
        bool endOfOwnFlow;  // the event names the situation's own flow
        int resolutions;
    };
    const Case cases[] = {
        {"its story ended", true, true, 1},
        {"another story's silent run ended", true, false, 0},
        {"its card graph ended", false, true, 1},
        {"another graph ended", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one parish, so what the previous row recorded has to go first.
        handler.resolved.clear();
        doneFor.clear();
        std::shared_ptr<Vaskor::ISituation> situation;
        if (c.byStory)
            situation = ActivateStory();
        else
            situation = ActivateScripted();
        // A story situation is ended with both graph and story, a scripted one with a graph and no
        // story. For the second row this gives `otherGraph` and `otherStory`, which the active
        // situation does not play, so nothing resolves.
        Yarrik::FlowEndEvent end(c.endOfOwnFlow ? &graph : &otherGraph,
                                 c.byStory ? (c.endOfOwnFlow ? story.get() : &otherStory) : nullptr, true);
        EXPECT_TRUE(Raise(end));
        EXPECT_EQ(static_cast<int>(handler.resolved.size()), c.resolutions);
        EXPECT_EQ(static_cast<int>(doneFor.size()), c.resolutions);
        // A foreign end leaves the situation in play and its listener alone.
        EXPECT_EQ(card.sets, c.resolutions == 1 ? 2 : 0);
        // True in all four rows, but not for the same reason: after a foreign end it is the
        // listener from Activate, after an own end the one CountingHandler registered.
        EXPECT_TRUE(static_cast<bool>(card.listener));
        EXPECT_EQ(handler.active == nullptr, c.resolutions == 1);
    }
}

TEST_F(StoryEvents, TheListenerIsClearedBeforeTheNextSituationRegistersItsOwn) {
    ActivateStory();
    // The situation is active and plays this very story, so the end goes all the way to the
    // handler within the call.
    Yarrik::FlowEndEvent end(&graph, story.get(), false);
    Raise(end);
    ASSERT_EQ(handler.resolved.size(), 1u);
    // Cleared, then the next situation's listener: that one survives.
    EXPECT_EQ(card.sets, 2);
    EXPECT_TRUE(static_cast<bool>(card.listener));
}

TEST_F(StoryEvents, AFlowEndReportedTwiceResolvesOnce) {
    auto scripted = ActivateScripted();
    scripted->holdEnd = true;  // the person is still busy: the resolution waits
    Yarrik::FlowEndEvent end(&graph, nullptr, false);
    Raise(end);
    // The situation is still active here, because its resolution is held back. The second report
    // must not end the flow again, or the same situation would later be resolved twice.
    Raise(end);
    EXPECT_EQ(scripted->endings, 1);
    EXPECT_TRUE(handler.resolved.empty());
    // The done signal does not wait for the person: it has been sent once while the resolution is
    // still pending.
    EXPECT_EQ(doneFor.size(), 1u);
    // Stays empty in the meantime, because the handler registers the next listener only when it
    // hears of the resolution.
    EXPECT_FALSE(static_cast<bool>(card.listener));
    // Called and dropped, as the person does when its task is over.
    std::function<void()> finish = std::move(scripted->held);
    finish();
    ASSERT_EQ(handler.resolved.size(), 1u);
    // Comparing the address is sound because `scripted` still keeps the situation alive.
    EXPECT_EQ(handler.resolved[0], scripted.get());
}

TEST_F(StoryEvents, AFlowEndWithNoActiveSituationOnlyClearsTheListener) {
    // Set directly on the card, without Activate, so that there is a listener to clear but no
    // situation to resolve.
    card.SetCallback([](bool) {});
    Yarrik::FlowEndEvent end(&graph, story.get(), false);
    EXPECT_TRUE(Raise(end));
    EXPECT_FALSE(static_cast<bool>(card.listener));
    EXPECT_TRUE(handler.resolved.empty());
    EXPECT_TRUE(doneFor.empty());
}

}  // namespace

namespace {

// Spreads a few position and value pairs over a full list of zeros, for example {6, -3} puts -3 at
// index 6. Positions are not checked and must lie from 0 to kModifierCount - 1; if one is given
// twice, the later value wins.
std::vector<int> Modifiers(std::initializer_list<std::pair<int, int>> values) {
    std::vector<int> mods(ContentNodes::CardNode::kModifierCount, 0);
    for (auto [position, value] : values) mods[position] = value;
    return mods;
}

TEST_F(StoryEvents, ACardsEffectsMoveTheMetersAndBookTheGold) {
    const int gold = game.purse->goldCoins;
    // Positions 0 and 6 are Lust and Pride, position 7 is gold. The meters start at 50 and move by
    // the delta adjusted for difficulty, while the gold changes by exactly -10.
    const std::vector<int> mods = Modifiers({{0, 5}, {6, -3}, {7, -10}});
    ContentNodes::CardNodeEvent effects(mods, "Alms for the well");
    EXPECT_TRUE(Raise(effects));
    auto meter = [&](const char* name) { return game.sins->GetCategoryByOldId(name)->value(); };
    EXPECT_EQ(meter("Lust"), 50 + DeadlySinCategory::ComputeDifficultyAdjustedDelta(5));
    EXPECT_EQ(meter("Pride"), 50 + DeadlySinCategory::ComputeDifficultyAdjustedDelta(-3));
    EXPECT_EQ(meter("Wrath"), 50);
    EXPECT_EQ(game.purse->goldCoins, gold - 10);
    EXPECT_EQ(game.purse->GetLastDayLog().back().description, "Alms for the well");

    // A card without effects is still answered with true, so the story goes on, and the purse
    // keeps its 10 coins less.
    const std::vector<int> none = Modifiers({});
    ContentNodes::CardNodeEvent nothing(none, "");
    EXPECT_TRUE(Raise(nothing));
    EXPECT_EQ(game.purse->goldCoins, gold - 10);
}

TEST_F(StoryEvents, ACardThatBringsAnEndingAboutRefusesToGoOn) {
    // 500 on Gluttony is far more than needed to bring an ending about. The gold stands at a later
    // position, so it shows whether the values after the fatal one are still applied.
    const std::vector<int> mods = Modifiers({{1, 500}, {7, 4}});
    ContentNodes::CardNodeEvent effects(mods, "Feast");
    const int gold = game.purse->goldCoins;
    EXPECT_FALSE(Raise(effects));
    // Every value was applied before the ending was seen.
    EXPECT_EQ(game.purse->goldCoins, gold + 4);
    // Asks only for a rise, as the exact value would depend on the adjustment and on any limit of
    // the meter.
    EXPECT_GT(game.sins->GetCategoryByOldId("Gluttony")->value(), 50);
}

TEST_F(StoryEvents, ARandomSinNodeWithoutASinIsWarnedAbout) {
    // The node is never given a situation, so there is no sin to show. The event is answered with
    // true all the same, and the warning is the only trace.
    ContentNodes::RandomSinNode node;
    ContentNodes::ConfessionViewEvent show(nullptr, &node, nullptr);
    EXPECT_TRUE(Raise(show));
    EXPECT_TRUE(log.Contains("[CustomYarrikHandler] RandomSituation doesn't have sin."));
}

// Deck unlocks over the small parish: Tutorial in use, Mill a growth deck,
// Trades another deck, and a "Hamlet" added here.
TEST(StoryDeckEvents, UnlocksAnnounceGrowthAndImprovementButNotHamlet) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    Vaskor::Game& game = small.game;
    game.decks->decks.push_back(std::make_shared<Vaskor::GameDeckDefinition>("Hamlet"));
    using Action = QuestNodes::DeckTrigger::DeckAction;
    // An empty `announced` means that nothing may be queued, and an empty `warning` that the log
    // is not looked at. All rows expect true: a deck in use or an unknown one is warned about but
    // does not stop the story.
    struct Case {
        std::string deck;
        bool answer;
        std::optional<GeType> announced;
        std::string warning;
    };
    const Case cases[] = {
        {"Mill", true, GeType::ParishUpgrade, ""},
        {"Trades", true, GeType::Improvement, ""},
        {"Hamlet", true, std::nullopt, ""},
        {"Tutorial", true, std::nullopt, "[CustomYarrikHandler] Deck Tutorial already in use."},
        {"Forge", true, std::nullopt, "[GameDecks] Cannot find deck Forge to unlock."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        small.log.Clear();
        // The rows share one game, so the queue is emptied here; otherwise the letter queued for
        // Mill would still be counted for Trades.
        game.loop->interrupts.FromJSON(Engine::Json());
        QuestNodes::DeckEvent unlock(c.deck, Action::Add);
        EXPECT_EQ(game.OnEvent(unlock), c.answer);
        const int queued = game.loop->interrupts.PeekRoutineCount(Point::SituationEnd);
        EXPECT_EQ(queued, c.announced ? 1 : 0);
        // No deck is found for Forge, so the check is left out in that row. The other four must be
        // in use, including Tutorial, which was so before.
        if (auto deck = game.decks->FindDeck(c.deck)) {
            EXPECT_TRUE(deck->isInUse);
        }
        if (!c.warning.empty()) {
            EXPECT_TRUE(small.log.Contains(c.warning));
        }
    }
    // Mill is in use by now, but that is not why this fails: Add on a deck in use is answered with
    // true, as for Tutorial. It is the other action that gets false.
    QuestNodes::DeckEvent other("Mill", static_cast<Action>(1));
    EXPECT_FALSE(game.OnEvent(other));
}

}  // namespace

namespace {

// A confessionary whose entrances the test ends by hand.
class HandConfessionary : public Vaskor::IConfessionary {
public:
    void RegisterCallback(Callback callback) override { callback_ = std::move(callback); }
    const Callback& callback() const override { return callback_; }
    std::shared_ptr<IPerson> current() const override { return current_; }
    // Sets the person without sending an event, so a test can look at the moment before the
    // entrance is over.
    void BringIn(std::shared_ptr<IPerson> person) override { current_ = std::move(person); }
    void RemovePerson() override { current_ = nullptr; }
    void Reset() override { current_ = nullptr; }

    // Calls a copy, because a listener may register another one while it runs, which would replace
    // the function being executed. Without a listener nothing happens.
    void Raise(Event event) {
        Callback copy = callback_;
        if (copy) copy(event);
    }

private:
    Callback callback_;
    std::shared_ptr<IPerson> current_;
};

// Counts the flow ends of the graph it hosts: the node went on after it.
class EndCounter : public Yarrik::IYarrikContext {
public:
    // Answers true to every event, so the hosted graph is never held up by its host.
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (dynamic_cast<Yarrik::FlowEndEvent*>(&event)) ++ends;
        return true;
    }
    int ends = 0;
};

// A stage of a two-person story holding one impersonation node.
struct CastStage {
    // The node has no link to follow, so going on from it ends the flow, which `host` counts. The
    // graph is bound without being a stage of the story; `parentStory` alone tells the node whose
    // cast it belongs to.
    CastStage() {
        for (const char* name : {"Wife", "Husband"}) story->characters.push_back({name, std::make_shared<StoryPerson>()});
        graph.parentStory = story.get();
        auto added = std::make_unique<ContentNodes::ImpersonateNode>();
        node = added.get();
        graph.AddNode(std::move(added));
        graph.Bind(&host);
    }

    // Declared before the graph, which only keeps a plain pointer to it, so the story is destroyed
    // after the graph.
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
    Yarrik::Graph graph;
    EndCounter host;
    // The graph owns the node; this pointer is valid only as long as the graph is.
    ContentNodes::ImpersonateNode* node = nullptr;
};

TEST_F(StoryEvents, ImpersonationSwitchesTheNodesOwnStoryAndGoesOnOnceThePersonEntered) {
    HandConfessionary scene;
    game.confessionary = &scene;
    int keptHeard = 0;
    // Stands for a listener that was there before. The impersonation has to put it aside during
    // the entrance and bring it back afterwards.
    scene.RegisterCallback([&](Vaskor::IConfessionary::Event) { ++keptHeard; });
    // The situation in play plays another story than the node's.
    auto playing = ActivateStory();
    CastStage stage;
    stage.node->characterIdx = 1;

    ContentNodes::ImpersonateEvent switchTo(stage.node);
    EXPECT_TRUE(Raise(switchTo));
    // Index 1 is the Husband of the node's story. The active situation's story stays at 0, which
    // shows that the node and not the situation decides whose cast is switched.
    EXPECT_EQ(stage.story->currentCharacter, 1);
    EXPECT_EQ(story->currentCharacter, 0);
    EXPECT_EQ(scene.current(), stage.story->characters[1].person);

    // The departure of the previous person is not the awaited event: the node stays where it is,
    // and the earlier listener does not hear of it either.
    scene.Raise(Vaskor::IConfessionary::Event::PersonLeft);
    EXPECT_EQ(stage.host.ends, 0);
    EXPECT_EQ(keptHeard, 0);
    scene.Raise(Vaskor::IConfessionary::Event::PersonEntered);
    EXPECT_EQ(stage.host.ends, 1);
    // The listener found in place hears what comes next.
    scene.Raise(Vaskor::IConfessionary::Event::PersonLeft);
    // A total of 1 also shows that the PersonEntered before it was not passed to this listener.
    EXPECT_EQ(keptHeard, 1);
    // `scene` is a local of this test and ends before the fixture's game, so the game must let go
    // of it first.
    game.confessionary = nullptr;
}

TEST_F(StoryEvents, ImpersonationOutsideTheCastChangesNothing) {
    CastStage stage;
    // The cast has two people, so valid indices are 0 and 1; -1 and 2 lie just outside on either
    // side.
    for (int index : {-1, 2}) {
        stage.node->characterIdx = index;
        ContentNodes::ImpersonateEvent switchTo(stage.node);
        // The event counts as handled although nothing is switched, and the node does not go on by
        // itself.
        EXPECT_TRUE(Raise(switchTo));
        EXPECT_EQ(stage.story->currentCharacter, 0);
        EXPECT_EQ(stage.host.ends, 0);
    }
    EXPECT_TRUE(log.Contains("[CustomYarrikHandler] Cannot impersonate"));
}

}  // namespace
