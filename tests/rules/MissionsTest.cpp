/*
 * Checks how a chain of quest lines, one for each macro deck a test asks for, is claimed as decks
 * come into use. The fixture fills a game with the macro decks, flags some as in use and builds
 * one small quest graph per needed deck. A recheck then walks the lines from the active index and
 * moves that index past each quest whose deck is in use. The other tests cover plain reads, the
 * saved record and the reset, all against the same index.
 */
#include "rules/Missions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"

namespace {

using Vaskor::Missions;
using State = QuestNodes::QuestNode::State;

// start -> one quest that needs the deck in use -> end.
std::shared_ptr<Yarrik::QuestGraph> LineNeeding(const std::string& deck) {
    // Links hold zero-based positions in the nodes array: start leads to node 1, the quest; its
    // exit to node 2, the end; its deck port to node 3, the requirement. Moving a node means
    // renumbering the links. The deck name is pasted in unescaped, so it must not contain quotes
    // or backslashes.
    const std::string text = R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "title":"Grow", "requirements":[{"portName":"deck"}], "links":{"exit":[2], "deck":[3]}},
        {"type":"QuestLineEndNode"},
        {"type":"DeckRequirement", "deckName":")" + deck + R"("}
    ]})";
    return Yarrik::QuestGraph::Read(text, deck + ".json", deck, Yarrik::StoryNodeTypes());
}

// The four macro decks, those named in use.
struct MissionParish : TestSupport::MetersGame {
    // Adds every macro deck, in use or not, so an unmet requirement here means a deck that is
    // present but idle, not one that is absent.
    explicit MissionParish(const std::vector<std::string>& inUse) {
        game.decks = std::make_unique<Vaskor::GameDecks>();
        for (const char* name : Missions::kMacroDecks) {
            auto deck = std::make_shared<Vaskor::GameDeckDefinition>(name);
            deck->name = name;
            deck->isInUse = std::find(inUse.begin(), inUse.end(), name) != inUse.end();
            game.decks->decks.push_back(deck);
        }
    }
    // List the needs in the order of kMacroDecks, because the tests compare line i with macro deck
    // i.
    Missions MakeMissions(const std::vector<std::string>& needs) {
        std::vector<std::shared_ptr<Yarrik::QuestGraph>> lines;
        for (const std::string& need : needs) lines.push_back(LineNeeding(need));
        Missions missions(std::move(lines));
        missions.Initialize(&game);
        return missions;
    }
};

TEST(MissionsTest, ARecheckClaimsEveryMetQuestInOrderAndStopsAtTheFirstUnmet) {
    const struct {
        std::vector<std::string> inUse;
        int activeAfter;
    } cases[] = {
        {{}, 0},
        {{"Hamlet"}, 1},
        {{"Hamlet", "Church"}, 2},
        {{"Church"}, 0},  // the lines are claimed in order only
        {{"Hamlet", "Church", "Town", "City"}, 4},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture logs;
        MissionParish parish(c.inUse);
        Missions missions = parish.MakeMissions({"Hamlet", "Church", "Town", "City"});
        missions.Recheck(false);
        EXPECT_EQ(missions.activeQuestIdx(), c.activeAfter) << c.inUse.size();
        if (c.activeAfter < 4) {
            EXPECT_EQ(missions.GetActiveMacroDeck()->name, Missions::kMacroDecks[c.activeAfter]);
            ASSERT_NE(missions.GetCurrentQuest(), nullptr);
            EXPECT_EQ(missions.GetCurrentQuest(), missions.quests()[c.activeAfter]->GetQuest());
        } else {
            // Past the last line there is neither a deck nor a quest, so callers must expect null
            // once all four are claimed.
            EXPECT_EQ(missions.GetActiveMacroDeck(), nullptr);
            EXPECT_EQ(missions.GetCurrentQuest(), nullptr);
        }
    }
}

TEST(MissionsTest, ReadingTheActiveDeckClaimsNothing) {
    TestSupport::LogCapture logs;
    MissionParish parish({"Hamlet"});
    Missions missions = parish.MakeMissions({"Hamlet", "Church"});
    // Hamlet is in use, so its quest could be claimed already, yet the getter leaves it
    // Discovered; only the recheck moves the index.
    EXPECT_EQ(missions.GetActiveMacroDeck()->name, "Hamlet");
    EXPECT_EQ(missions.quests()[0]->GetQuest()->state, State::Discovered);
    EXPECT_EQ(missions.GetPreviousMacroDeck(), nullptr);
    missions.Recheck(false);
    EXPECT_EQ(missions.GetPreviousMacroDeck()->name, "Hamlet");
    // Valid deck indexes run from 0 to 3; either side of that gives null.
    EXPECT_EQ(missions.GetDeckForIndex(4), nullptr);
    EXPECT_EQ(missions.GetDeckForIndex(-1), nullptr);
}

TEST(MissionsTest, TheRecordRestoresTheLinesAndRefusesWhatDoesNotFit) {
    TestSupport::LogCapture logs;
    MissionParish parish({"Hamlet"});
    Missions played = parish.MakeMissions({"Hamlet", "Church"});
    played.Recheck(false);
    Engine::Json record = played.ToJSON();

    Missions loaded = parish.MakeMissions({"Hamlet", "Church"});
    loaded.FromJSON(record);
    EXPECT_EQ(loaded.activeQuestIdx(), 1);
    EXPECT_EQ(loaded.quests()[0]->GetQuest(), nullptr);  // the line is at its end
    EXPECT_EQ(logs.Warnings(), 0u);

    // More lines than the game has, and an index beyond them.
    record.At("quests").Add(record["quests"][0]);
    // The altered record has three lines for a game with two, and index 7. Both are refused with a
    // warning and the index falls back to 0.
    record.Set("activeQuestIdx", 7);
    Missions stray = parish.MakeMissions({"Hamlet", "Church"});
    stray.FromJSON(record);
    EXPECT_EQ(stray.activeQuestIdx(), 0);
    EXPECT_TRUE(logs.Contains("[Missions] The saved mission 7 is out of range"));
    EXPECT_TRUE(logs.Contains("[Missions] The save holds more quest lines than the game"));
}

TEST(MissionsTest, ResetReturnsEveryLineToItsStart) {
    TestSupport::LogCapture logs;
    MissionParish parish({"Hamlet", "Church"});
    Missions missions = parish.MakeMissions({"Hamlet", "Church"});
    missions.Recheck(false);
    ASSERT_EQ(missions.activeQuestIdx(), 2);
    missions.Reset();
    // Both decks are still in use, so an index of 0 also shows that the reset does not claim the
    // lines again by itself.
    EXPECT_EQ(missions.activeQuestIdx(), 0);
    ASSERT_NE(missions.quests()[0]->GetQuest(), nullptr);
    EXPECT_NE(missions.quests()[0]->GetQuest()->state, State::Claimed);
}

}  // namespace
