/*
 * Checks confessions of story characters from the saved reference to the booked decision. A
 * reference names the character, who is looked up in the registry, and may name one of its sins;
 * without one the character deals its next. A decision books gold in the purse and tells the
 * game's situation handler. Saved cards and sins are also resolved through the registry, so a
 * character stays one shared object. Sins can be drawn only after their deck has been unlocked.
 */
#include "core/CharacterSituation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/ISituationHandler.h"
#include "core/SituationID.h"
#include "rules/DeadlySins.h"
#include "rules/Factory.h"
#include "rules/PersonData.h"
#include "rules/Purse.h"
#include "rules/Sin.h"
#include "rules/StoryPerson.h"
#include "rules/StoryPersonSin.h"
#include "story/StoryCharacterManager.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;
using Vaskor::CharacterSituation;
using Vaskor::SituationID;

// Both rows require the Farm, so unlocking that one deck releases both sins, 7 and 12.
constexpr const char* kWidowSins =
    "ID,Deck Requirement,Sin,Whisper,Forgive,Punish,Category,Season Requirement,Forgive Sin Modifiers,"
    "Punish Sin Modifiers\n"
    "7,Farm,I sold his boots.,Boots went.,Go.,Buy them back.,Avarice,Any,Avarice(2),Avarice(-2)\n"
    "12,Farm,I kept his flour.,Flour went.,Go.,Give it back.,Avarice,Any,Avarice(1),Avarice(-1)\n";

// A root with a clock, a purse, the meters and a registry holding the
// widow, whose Farm sins are released.
struct WidowGame {
    // The order matters at the end: the widow must be registered before the Farm is unlocked,
    // since the registry passes the unlocking on to the characters it holds.
    WidowGame() {
        game.time = std::make_unique<Vaskor::GameTime>();
        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&game);
        auto widow = std::make_shared<StoryPerson>();
        widow->name = "Widow";
        widow->sinDataPool = kWidowSins;
        auto data = std::make_shared<PersonData>();
        data->firstName = "Ada";
        data->familyName = "Moss";
        widow->InitializeData(data);
        game.storyCharManager->InitializeSyncForCount({widow}, "");
        game.storyCharManager->OnDeckUnlocked("Farm");
    }
    std::shared_ptr<StoryPerson> widow() const { return game.storyCharManager->Get("Widow"); }
    Vaskor::Game game;
};

// The deck id is left unset, so the character is found by its id alone; the saved reference fills
// in both.
SituationID Ref(const char* id, const char* payload) {
    SituationID ref;
    ref.type = Vaskor::ISituation::Type::Character;
    ref.id = id;
    ref.payload = payload;
    return ref;
}

TEST(CharacterSituationTest, TheReferenceNamesTheCharacterAndItsOwnSin) {
    WidowGame f;
    const struct {
        const char* payload;
        int sin;
    } cases[] = {{"sin:12", 12}, {"sin:7", 7}, {"", 0}};  // 0: the dealer's next, one of hers
    // All cases draw from the same widow, so a sin named by its id must be found whatever was
    // dealt before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        CharacterSituation situation;
        situation.Initialize(&f.game);
        situation.FromSituationID(Ref("Widow", c.payload));
        ASSERT_EQ(situation.person, f.widow());
        ASSERT_TRUE(situation.deed);
        // With an empty payload the id that was drawn is taken as the expected one. The check that
        // it is 7 or 12 then does the work, and the saved payload must name that same sin.
        const int sin = c.sin ? c.sin : situation.deed->data->id;
        EXPECT_TRUE(sin == 7 || sin == 12) << sin;
        EXPECT_EQ(situation.deed->data->id, sin);

        const SituationID saved = situation.AsSituationID();
        EXPECT_EQ(saved.type, Vaskor::ISituation::Type::Character);
        EXPECT_EQ(saved.id, "Widow");
        EXPECT_EQ(saved.deckID, "Widow");
        EXPECT_EQ(saved.payload, "sin:" + std::to_string(sin));
    }
}

TEST(CharacterSituationTest, AMissingCharacterOrSinIsRaisedToTheCaller) {
    WidowGame f;
    const struct {
        const char* id;
        bool releaseNothing;
        const char* error;
    } cases[] = {
        {"Ghost", false, "[CharacterSituation] No character to draw."},
        {"Widow", true, "[CharacterSituation] No sin to draw for Ada Moss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Initializing the widow again forgets the released decks, so she is found but has nothing
        // to confess. This case comes last because it changes the game that both cases share.
        if (c.releaseNothing) f.widow()->Initialize(&f.game);
        CharacterSituation situation;
        situation.Initialize(&f.game);
        try {
            situation.FromSituationID(Ref(c.id, ""));
            // Reached only when nothing was thrown; a missing card must not pass silently.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

// Counts the call and then hands it on to the base handler, so the normal handling still takes
// place.
struct RecordingHandler : Vaskor::ISituationHandler {
    void OnSituationResolved(Vaskor::ISituation* situation) override {
        ++resolved;
        ISituationHandler::OnSituationResolved(situation);
    }
    int resolved = 0;
};

TEST(CharacterSituationTest, ADecisionBooksTheGoldAndResolvesOnce) {
    const struct {
        bool forgive;
        int booked;
        Vaskor::ISituation::Result result;
    } cases[] = {
        {false, -3, Vaskor::ISituation::Result::Punished},
        {true, 5, Vaskor::ISituation::Result::Forgiven},
    };
    for (const auto& c : cases) {
        WidowGame f;
        RecordingHandler handler;
        f.game.situationHandler = &handler;
        // The person and the deed are set by hand, with no reference read, so the gold amounts
        // come from this row and not from the widow's table. Forgiving books +5, punishing books
        // -3.
        Vaskor::SinData row;
        row.id = 1;
        row.deck = "Widow";
        row.forgiveGoldMod = 5;
        row.punishGoldMod = -3;
        CharacterSituation situation;
        situation.Initialize(&f.game);
        situation.person = f.widow();
        situation.deed = std::make_shared<Vaskor::Sin>(&f.game, std::make_shared<const Vaskor::SinData>(row));
        // The difference is compared, so the gold the purse starts with does not matter.
        const int before = f.game.purse->goldCoins;
        situation.OnPlayerDecision(c.forgive);
        EXPECT_EQ(situation.result, c.result);
        EXPECT_EQ(f.game.purse->goldCoins - before, c.booked);
        const auto& log = f.game.purse->GetLastDayLog();
        ASSERT_FALSE(log.empty());
        // The entry carries the character's full name from its person data, not the id "Widow"
        // that references use.
        EXPECT_EQ(log.back().description, "Confession of Ada Moss");
        EXPECT_EQ(log.back().category, "Bribe");
        EXPECT_EQ(handler.resolved, 1);
    }
}

TEST(CharacterSituationTest, SavedCardsFindTheirCharacterInTheRegistry) {
    WidowGame f;
    // Changed on the registered widow before she is saved. Loading must return that same object,
    // not a copy, and must leave the changed profession on it.
    f.widow()->overrideProfession = "Pretender";
    auto loaded = Factory::CardFromJSON(f.widow()->ToJSON());
    EXPECT_EQ(loaded, f.widow());
    EXPECT_EQ(f.widow()->overrideProfession, "Pretender");

    // The sin's row is looked up in the table of the character that "deck" names. Id 12 is in the
    // widow's table; 99 is not, so loading it must throw instead of leaving a sin without data.
    Vaskor::StoryPersonSin sin(&f.game);
    sin.FromJSON(Engine::Json::ParseText(R"({"type":"sinStoryPerson","id":12,"deck":"Widow"})").value.value());
    ASSERT_TRUE(sin.data);
    EXPECT_EQ(sin.data->id, 12);
    EXPECT_THROW(
        sin.FromJSON(Engine::Json::ParseText(R"({"type":"sinStoryPerson","id":99,"deck":"Widow"})").value.value()),
        std::runtime_error);
}

}  // namespace
