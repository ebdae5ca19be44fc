/*
 * Looks up sins and sin groups from a text id and a deck name, against a small set of rows added
 * by hand. The id names a kind and a key, and both the key and the deck must match. A reference
 * that finds nothing gives null without a word, while an unhandled kind gives null and one
 * warning.
 */
#include "rules/ISinUtility.h"

#include <gtest/gtest.h>

#include "rules/Sin.h"
#include "rules/SinGroup.h"
#include "support/LogCapture.h"
#include "support/SinFixtures.h"

namespace {

class FindSinReference : public ::testing::Test {
protected:
    // Id 12 is in two decks, so a hit shows that the deck was compared too. Rows go to Hamlet
    // unless a deck is named. The decks are appended to the shared sins list after the rows are
    // in.
    FindSinReference() {
        parish.AddRow({.id = 12});
        parish.AddRow({.id = 12}, "Town");
        parish.AddRow({.id = 5, .group = "debts"});
        for (const auto& deck : parish.game.decks->decks) parish.game.decks->sins->Append(*deck);
    }

    TestSupport::SinGame parish;
};

TEST_F(FindSinReference, Cases) {
    struct Case {
        const char* id;
        const char* deck;
        const char* found;  // the GetID and GetDeck of the card found, or null
        bool warns;
    };
    // Extra colons are skipped, so "::sin::12" reads as "sin:12". A missing or non-numeric key is
    // simply not found, without a warning.
    const Case cases[] = {
        {"sin:12", "Hamlet", "sin:12 Hamlet", false},
        {"sin:12", "Town", "sin:12 Town", false},
        {"sin:12", "City", nullptr, false},
        {"sin:13", "Hamlet", nullptr, false},
        {"::sin::12", "Town", "sin:12 Town", false},
        {"group:debts", "Hamlet", "group:debts Hamlet", false},
        {"group:debts", "Town", nullptr, false},
        {"", "Hamlet", nullptr, false},
        {"sin", "Hamlet", nullptr, false},
        {"sin:abc", "Hamlet", nullptr, false},
        {"group", "Hamlet", nullptr, false},
        {"story:3", "Hamlet", nullptr, true},
        {"stream:1", "Hamlet", nullptr, true},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const Vaskor::SinPtr sin = Vaskor::ISinUtility::Find(c.id, c.deck, &parish.game);
        if (c.found) {
            ASSERT_NE(sin, nullptr) << c.id << " in " << c.deck;
            EXPECT_EQ(sin->GetID() + " " + sin->GetDeck(), c.found);
        } else {
            EXPECT_EQ(sin, nullptr) << c.id << " in " << c.deck;
        }
        EXPECT_EQ(log.Warnings(), c.warns ? 1u : 0u) << c.id;
    }
    TestSupport::LogCapture log;
    Vaskor::ISinUtility::Find("story:3", "Hamlet", &parish.game);
    EXPECT_TRUE(log.Contains("[ISinUtility] Unhandled type: story"));
}

TEST(FindSinReferenceWithoutDecks, GivesNothing) {
    // This game has had no decks set up; both it and a null game must give null instead of being
    // dereferenced further.
    Vaskor::Game game;
    EXPECT_EQ(Vaskor::ISinUtility::Find("sin:1", "Hamlet", &game), nullptr);
    EXPECT_EQ(Vaskor::ISinUtility::Find("sin:1", "Hamlet", nullptr), nullptr);
}

}  // namespace
