// Unlocking a deck during play deals its stories and special persons from
// then on: each enters the dealer's bucket with its own weight.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameDecks.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "support/SmallParish.h"

namespace {

using Vaskor::ISituation;

// The small parish, with the Mill also naming the story "Well" (weight 7),
// the story "Stone" (weight 0) and the special person "Crier" (weight 3).
struct MillWithStories {
    MillWithStories() {
        for (const char* story : {"Well", "Stone"}) {
            content.Write(std::string("Situations/Mill/Stories/") + story + ".json",
                          std::string(R"({"weight": )") + (story == std::string("Well") ? "7" : "0") +
                              R"(, "stages": [{"name": "Initial", "nodes": [{"type": "CardNode"}]}]})");
        }
        content.Write("Situations/Mill/Special/Crier.json", R"({"initialWeight": 3, "nodes": [{"type": "CardNode"}]})");
        Vaskor::GameData data = TestSupport::SmallTables(content);
        const std::string plain = ",Miller(2/0),";
        data.decks.replace(data.decks.find(plain), plain.size(), ",\"Miller(2/0)\nWell\nStone\nCrier\",");
        parish.emplace(std::move(data));
        parish->NewGame();
        game().tutorials = std::make_unique<Vaskor::Tutorials>();
        game().situations = std::make_unique<Vaskor::SituationDealer>();
        game().situations->Initialize(&game());
        game().situations->RecreateBucket(false);
    }
    Vaskor::Game& game() { return parish->game; }
    // The weight of the bucket's entry of that type and id; -1: none.
    int Weight(ISituation::Type type, const std::string& id) {
        return game().situations->bucket().GetWeight([&](const Vaskor::SituationRef& r) {
            return r->type == type && r->deckID == "Mill" && r->id == id;
        });
    }

    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    std::optional<TestSupport::Parish> parish;
};

TEST(DeckUnlockBucketTest, TheUnlockedDecksStoriesAndPersonsJoinTheBucket) {
    MillWithStories f;
    ASSERT_EQ(f.Weight(ISituation::Type::Story, "Well"), -1);
    ASSERT_EQ(f.Weight(ISituation::Type::Scripted, "Crier"), -1);
    f.game().decks->UnlockDeck("Mill");
    EXPECT_EQ(f.Weight(ISituation::Type::Story, "Well"), 7);
    EXPECT_EQ(f.Weight(ISituation::Type::Scripted, "Crier"), 3);
    // A weight of 0 is not dealt.
    EXPECT_EQ(f.Weight(ISituation::Type::Story, "Stone"), -1);
    // Unlocked again, nothing is added twice.
    const std::size_t entries = f.game().situations->bucket().Data().size();
    f.game().decks->UnlockDeck("Mill");
    EXPECT_EQ(f.game().situations->bucket().Data().size(), entries);
}

}  // namespace
