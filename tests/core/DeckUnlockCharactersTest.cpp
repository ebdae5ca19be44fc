/*
 * Registers a story person whose only sin row requires the Mill deck, then unlocks that deck
 * through the game's decks and expects the person to offer exactly that row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "rules/ISin.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "support/SmallParish.h"

namespace {

// Unlocking a deck releases the story characters' own sins of that deck.
TEST(DeckUnlockCharactersTest, UnlockingADeckReleasesTheCharactersRowsOfIt) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    Vaskor::Game& game = small.game;
    game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&game);
    auto miller = std::make_shared<StoryPerson>();
    miller->name = "Old Miller";
    miller->sinDataPool =
        "ID,Deck Requirement,Sin,Whisper,Forgive,Punish,Category,Season Requirement,Forgive Sin Modifiers,"
        "Punish Sin Modifiers\n"
        "4,Mill,I ground stones.,Stones went.,Go.,Stop it.,Avarice,Any,Avarice(1),Avarice(-1)\n";
    game.storyCharManager->InitializeSyncForCount({miller}, "");
    // The pool is read while Mill is still locked, so no sin may be on offer yet. Without this
    // check, a row released too early by loading would look the same as one released by the
    // unlock.
    ASSERT_EQ(miller->GetSin(), nullptr);

    game.decks->UnlockDeck("Mill");
    const std::shared_ptr<Vaskor::ISin> sin = miller->GetSin();
    ASSERT_NE(sin, nullptr);
    EXPECT_EQ(sin->GetID(), "sin:4");
}

}  // namespace
