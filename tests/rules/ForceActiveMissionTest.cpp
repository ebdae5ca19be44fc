// The developer shortcut to a mission: which decks end up in use, which
// stories count as done, the difficulty and skin of the first mission, the
// fresh start of the dealer, the confessionary and the working day, and
// the re-check that follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "core/IConfessionary.h"
#include "core/SituationDealer.h"
#include "rules/Missions.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "support/Parish.h"

namespace {

using Vaskor::BonusManager;
using Vaskor::Missions;

// Counts the resets; nobody ever comes in.
class CountingConfessionary : public Vaskor::IConfessionary {
public:
    void RegisterCallback(Callback callback) override { callback_ = std::move(callback); }
    const Callback& callback() const override { return callback_; }
    // Nobody is ever present, so callers must cope with a null person.
    std::shared_ptr<IPerson> current() const override { return nullptr; }
    void BringIn(std::shared_ptr<IPerson>) override {}
    void RemovePerson() override {}
    void Reset() override { ++resets; }

    int resets = 0;

private:
    Callback callback_;
};

// start -> one quest that needs the deck in use -> end.
std::shared_ptr<Yarrik::QuestGraph> LineNeeding(const std::string& deck) {
    // The numbers in links are positions in the nodes array: start leads to 1, the quest leaves to
    // 2, and its deck port reads the requirement at 3. The deck name is pasted in without
    // escaping, so it must hold no quotes or backslashes.
    const std::string text = R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "title":"Grow", "requirements":[{"portName":"deck"}], "links":{"exit":[2], "deck":[3]}},
        {"type":"QuestLineEndNode"},
        {"type":"DeckRequirement", "deckName":")" + deck + R"("}
    ]})";
    return Yarrik::QuestGraph::Read(text, deck + ".json", deck, Yarrik::StoryNodeTypes());
}

// start -> one quest that needs a deck in use and then unlocks another -> end.
std::shared_ptr<Yarrik::QuestGraph> LineUnlocking(const std::string& need, const std::string& unlock) {
    // As in LineNeeding, with a fifth node at position 4: the quest's "grow" trigger points there,
    // and running it puts the deck named by unlock in use.
    const std::string text = R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "title":"Grow", "requirements":[{"portName":"deck"}], "triggers":[{"portName":"grow"}],
         "links":{"exit":[2], "deck":[3], "grow":[4]}},
        {"type":"QuestLineEndNode"},
        {"type":"DeckRequirement", "deckName":")" + need + R"("},
        {"type":"DeckTrigger", "deckName":")" + unlock + R"("}
    ]})";
    return Yarrik::QuestGraph::Read(text, need + ".json", need, Yarrik::StoryNodeTypes());
}

// The shipped decks in a new game, with four mission lines: each line is
// done once the next macro deck is in use (the last one never).
struct MissionCheat : TestSupport::Parish {
    MissionCheat() {
        // The new game comes first; the dealer, the confessionary and the missions are then put in
        // by hand, and the dealer and missions are initialized with that game.
        NewGame();
        game.situations = std::make_unique<Vaskor::SituationDealer>();
        game.situations->Initialize(&game);
        game.confessionary = &confessionary;
        std::vector<std::shared_ptr<Yarrik::QuestGraph>> lines;
        for (const char* need : {"Church", "Town", "City", "Nowhere"}) lines.push_back(LineNeeding(need));
        game.missions = std::make_unique<Missions>(std::move(lines));
        game.missions->Initialize(&game);
        changes = game.bonuses->onBonusesChanged.Subscribe([this](BonusManager::Change c) { seen.push_back(c); });
    }
    // The game holds a plain pointer to a member of this struct. Members are destroyed before the
    // base that owns the game, so the pointer is cleared here to keep the game from being left
    // with a dangling one.
    ~MissionCheat() { game.confessionary = nullptr; }

    std::set<std::string> DecksInUse() const {
        std::set<std::string> names;
        for (const auto& deck : game.decks->decks) {
            if (deck->isInUse) names.insert(deck->name);
        }
        return names;
    }
    // Finds the owner by comparing addresses, not names, and gives null if no deck holds the
    // story.
    const Vaskor::GameDeckDefinition* DeckOf(const Yarrik::Story* story) const {
        for (const auto& deck : game.decks->decks) {
            for (const auto& own : deck->stories) {
                if (own.get() == story) return deck.get();
            }
        }
        return nullptr;
    }

    CountingConfessionary confessionary;
    std::vector<BonusManager::Change> seen;
    // Declared after seen, so it is destroyed first, while the vector that its callback writes to
    // still exists.
    Engine::Subscription changes;
};

TEST(ForceActiveMissionTest, EachMissionPutsItsDecksInUseMarksTheStoriesAndBecomesActive) {
    // The shipped table holds these of the shortcut's decks.
    const struct {
        int index;
        std::set<std::string> inUse;
    } cases[] = {
        {0, {"Tutorial", "Hamlet"}},
        {1, {"Tutorial", "Hamlet", "Chloroform", "Church"}},
        {2, {"Tutorial", "Hamlet", "Chloroform", "Church", "Town"}},
        {3, {"Tutorial", "Hamlet", "Chloroform", "Church", "Town", "City"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TestSupport::LogCapture logs;
        // A new parish for each row, because the shortcut changes decks and stories and the next
        // row must not start from them.
        MissionCheat parish;
        // One special event among the stories, to be left undone on the way to the town.
        parish.game.decks->FindDeck("Hamlet")->stories.front()->isSpecialEvent = true;
        parish.game.missions->ForceActiveMission(c.index);

        EXPECT_EQ(parish.DecksInUse(), c.inUse);
        EXPECT_EQ(parish.game.missions->activeQuestIdx(), c.index);
        const std::string macro = Missions::kMacroDecks[c.index];
        ASSERT_FALSE(parish.game.decks->stories.empty());
        for (const auto& card : parish.game.decks->stories) {
            const Vaskor::GameDeckDefinition* deck = parish.DeckOf(card->story.get());
            ASSERT_NE(deck, nullptr);
            // Mission 0 marks nothing. Later ones mark the stories of the decks on the way but not
            // those of the mission's own macro deck. At index 2 the special event in Hamlet also
            // stays undone, while at 1 and 3 it is marked like the rest.
            const bool done = c.index > 0 && deck->name != macro && !(c.index == 2 && card->story->isSpecialEvent);
            EXPECT_EQ(card->story->completed, done) << deck->name << " " << card->story->name;
        }
        EXPECT_FALSE(logs.Contains("Cannot find deck")) << "decks the table lacks are skipped quietly";
    }
}

TEST(ForceActiveMissionTest, TheFirstMissionBringsBackTheEasyDifficulty) {
    TestSupport::LogCapture logs;
    MissionCheat parish;
    parish.game.bonuses->SetDifficulty(BonusManager::Difficulty::Hard);
    // Setting the difficulty to Hard reports a change too; clearing the list leaves only what the
    // shortcut itself reports.
    parish.seen.clear();
    parish.game.missions->ForceActiveMission(0);
    EXPECT_EQ(parish.game.bonuses->difficulty(), BonusManager::Difficulty::Easy);
    EXPECT_NE(std::find(parish.seen.begin(), parish.seen.end(), BonusManager::Change::Difficulty), parish.seen.end());

    parish.game.bonuses->SetDifficulty(BonusManager::Difficulty::Hard);
    parish.game.missions->ForceActiveMission(2);
    EXPECT_NE(parish.game.bonuses->difficulty(), BonusManager::Difficulty::Easy) << "only the first mission";
}

TEST(ForceActiveMissionTest, TheDayStartsAfreshWithAnEmptyQueueAndTheSeasonGoesOn) {
    TestSupport::LogCapture logs;
    MissionCheat parish;
    Vaskor::GameTime& clock = *parish.game.time;
    clock.hours = 12;
    clock.accum = 720;
    clock.SetPaused(true);
    // The entry is a mere placeholder: the test needs a queue that is not empty, so that finding
    // it empty afterwards means something.
    parish.game.situations->situationBuffer().queue.push_back(nullptr);

    parish.game.missions->ForceActiveMission(1);

    EXPECT_EQ(clock.hours, 9);
    EXPECT_FALSE(clock.isPaused);
    EXPECT_TRUE(parish.game.situations->situationBuffer().queue.empty());
    // Exactly one reset, so the confessionary is not cleared twice on the way.
    EXPECT_EQ(parish.confessionary.resets, 1);
    ASSERT_NE(parish.game.decks->confessions, nullptr);
    EXPECT_GT(parish.game.decks->confessions->Count(), 0);
    EXPECT_FALSE(parish.game.IsAtSeasonEnd(false)) << "the season goes on after the shortcut";
}

TEST(ForceActiveMissionTest, TheFirstMissionClaimedOnTheWayRunsNoTriggersAndTheNextOnesDo) {
    TestSupport::LogCapture logs;
    MissionCheat parish;
    // The first two lines both need Church, so putting it in use completes both in one go and the
    // active index ends at 2, one past the mission asked for. The third can never be done and
    // stops the advance.
    std::vector<std::shared_ptr<Yarrik::QuestGraph>> lines{LineUnlocking("Church", "Town"),
                                                           LineUnlocking("Church", "City"), LineNeeding("Nowhere")};
    parish.game.missions = std::make_unique<Missions>(std::move(lines));
    parish.game.missions->Initialize(&parish.game);

    parish.game.missions->ForceActiveMission(1);

    EXPECT_EQ(parish.game.missions->activeQuestIdx(), 2);
    EXPECT_FALSE(parish.game.decks->FindDeck("Town")->isInUse) << "the first claim is the cheat's";
    EXPECT_TRUE(parish.game.decks->FindDeck("City")->isInUse);
}

TEST(ForceActiveMissionTest, AnIndexWithoutAMissionOnlyWarns) {
    // There are four lines, with indexes 0 to 3, so these are the nearest values outside on either
    // side.
    for (const int index : {-1, 4}) {
        TestSupport::LogCapture logs;
        MissionCheat parish;
        // Rechecked first, so that any change a plain re-check makes to the decks is already in
        // the set taken before the call.
        parish.game.missions->Recheck(false);
        const std::set<std::string> before = parish.DecksInUse();
        parish.game.missions->ForceActiveMission(index);
        EXPECT_TRUE(logs.Contains("[Missions] There is no mission " + std::to_string(index) + " to make active."));
        EXPECT_EQ(parish.DecksInUse(), before);
        EXPECT_EQ(parish.confessionary.resets, 0);
    }
}

}  // namespace
