// A save older than 1.2 (161) whose characters never heard of the decks
// already in use: the migration releases their rows of those decks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameDecks.h"
#include "core/migrations/Version_1_2_161_Handler.h"
#include "rules/ISin.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "support/SmallParish.h"

namespace {

const char* const kMillerSins =
    "ID,Deck Requirement,Sin,Whisper,Forgive,Punish,Category,Season Requirement,Forgive Sin Modifiers,"
    "Punish Sin Modifiers\n"
    "4,Mill,I ground stones.,Stones went.,Go.,Stop it.,Avarice,Any,Avarice(1),Avarice(-1)\n"
    "5,Hamlet,I sold wet flour.,Flour went.,Go.,Stop it.,Avarice,Any,Avarice(1),Avarice(-1)\n";

TEST(CharactersMigrationTest, CharactersLearnOfTheDecksInUse) {
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "1.2 (160)" : "1.2 (161)");
        TestSupport::SmallParish small;
        small.parish.NewGame();
        Vaskor::Game& game = small.game;
        game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&game);
        auto miller = std::make_shared<StoryPerson>();
        miller->name = "Old Miller";
        miller->sinDataPool = kMillerSins;
        game.storyCharManager->InitializeSyncForCount({miller}, "");

        // Saved with the Mill in use, but the miller told of nothing.
        Engine::Json save = Engine::Json::MakeObject();
        save.Set("version", "1.2");
        save.Set("buildNumber", older ? 160 : 161);
        save.Set("characters", game.storyCharManager->ToJSON());
        game.decks->UnlockDeck("Mill");
        save.Set("decks", game.decks->ToJSON());
        miller->Initialize(&game);
        ASSERT_EQ(miller->GetSin(), nullptr);

        Vaskor::Version_1_2_161_Handler migration(&game);
        EXPECT_TRUE(migration.Check({1, 2, older ? 160 : 161}, save));
        if (!older) {
            EXPECT_EQ(miller->GetSin(), nullptr);
            continue;
        }
        EXPECT_EQ(save["characters"], game.storyCharManager->ToJSON());
        // Only the Mill's row: the Hamlet is not in use.
        for (int draw = 0; draw < 3; ++draw) {
            const std::shared_ptr<Vaskor::ISin> sin = miller->GetSin();
            ASSERT_NE(sin, nullptr);
            EXPECT_EQ(sin->GetID(), "sin:4");
        }
    }
}

}  // namespace
