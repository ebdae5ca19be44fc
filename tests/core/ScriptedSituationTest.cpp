/*
 * Checks how a scripted situation turns a saved reference back into a person from the decks, and
 * how it ends a flow when no task is set.
 */
#include "core/ScriptedSituation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/SituationID.h"
#include "rules/ScriptedPerson.h"
#include "story/CardGraph.h"

namespace {

using Vaskor::ScriptedSituation;
using Vaskor::SituationID;

// The deck name is stored on the graph, not on the person, so a lookup by deck has to go through
// the graph.
std::shared_ptr<ScriptedPerson> Person(const std::string& deck, const std::string& name) {
    auto graph = std::make_shared<Vaskor::CardGraph>();
    graph->name = name;
    graph->SetOwnerDeck(deck);
    graph->initialWeight = 6;
    auto person = std::make_shared<ScriptedPerson>();
    person->graph = graph;
    return person;
}

struct ScriptedGame {
    ScriptedGame() {
        game.decks = std::make_unique<Vaskor::GameDecks>();
        // Both graphs are named "Crier", so a search that ignored the deck would stop at index 0
        // instead of finding the Farm one at index 1.
        game.decks->scriptedPeople = {Person("Town", "Crier"), Person("Farm", "Crier")};
    }
    Vaskor::Game game;
};

SituationID Ref(const char* deck, const char* id) {
    SituationID ref;
    ref.type = Vaskor::ISituation::Type::Scripted;
    ref.deckID = deck;
    ref.id = id;
    return ref;
}

TEST(ScriptedSituationTest, TheReferenceFindsThePersonByDeckAndGraphName) {
    ScriptedGame f;
    ScriptedSituation situation;
    // The lookup goes through the game's decks, so the game is handed over before the reference is
    // resolved.
    situation.Initialize(&f.game);
    situation.FromSituationID(Ref("Farm", "Crier"));
    ASSERT_EQ(situation.person, f.game.decks->scriptedPeople[1]);
    EXPECT_EQ(situation.GetID(), "Crier");
    EXPECT_EQ(situation.result, Vaskor::ISituation::Result::SpecialEvent);
    const SituationID saved = situation.AsSituationID();
    EXPECT_EQ(saved.type, Vaskor::ISituation::Type::Scripted);
    EXPECT_EQ(saved.deckID, "Farm");
    // Ref sets no base weight, so the 6 comes from the graph's initialWeight.
    EXPECT_EQ(saved.baseWeight, 6);
    EXPECT_TRUE(situation.PlaysFlow(situation.person->graph.get(), nullptr));
    EXPECT_FALSE(situation.PlaysFlow(f.game.decks->scriptedPeople[0]->graph.get(), nullptr));

    // One reference has a wrong deck and the other a wrong name. Neither half is enough for a
    // match, and a miss throws.
    for (const SituationID& missing : {Ref("City", "Crier"), Ref("Farm", "Killer")}) {
        ScriptedSituation other;
        other.Initialize(&f.game);
        try {
            other.FromSituationID(missing);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "[SituationDealer] Cannot find ScriptedPerson: " + *missing.id);
        }
    }
}

TEST(ScriptedSituationTest, EndFlowWithoutATaskCallsTheContinuationAtOnce) {
    ScriptedSituation situation;
    bool done = false;
    situation.EndFlow([&done] { done = true; });
    EXPECT_TRUE(done);
    situation.EndFlow(nullptr);  // no continuation: nothing to call
}

}  // namespace
