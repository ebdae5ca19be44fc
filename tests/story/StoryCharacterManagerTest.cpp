/*
 * Fills a character registry by hand or from asset text and checks its order, its lookups and its
 * saved record. InitializeSyncForCount takes loaded characters and a CSV table: the table decides
 * the order and supplies the achievement texts, and characters it does not name follow. ToJSON and
 * FromJSON are tried between two registries, because the saved set and the loaded set may differ.
 * ReadAsset is checked by itself, on one sound asset and several broken ones.
 */
#include "story/StoryCharacterManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/RandomStoryPerson.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

using Vaskor::StoryCharacterManager;
using Character = StoryCharacterManager::Character;
using Strings = std::vector<std::string>;

// The template argument picks the person type, so the same helper makes fixed characters and
// random roles. Each call makes its own data object, so no two characters share one.
template <class T = StoryPerson>
Character Make(const std::string& name, const std::string& deck = "Farm") {
    auto character = std::make_shared<T>();
    character->name = name;
    auto data = std::make_shared<PersonData>();
    data->deck = deck;
    character->InitializeData(data);
    return character;
}

Strings Names(const std::vector<Character>& characters) {
    Strings names;
    for (const Character& character : characters) names.push_back(character->name);
    return names;
}

// C stands before A, against both the alphabet and the load order, so a registry that ignored the
// table would show. B is left out on purpose.
constexpr const char* kTable = "ID,Display Name,Description\nC,Cecil,The miller\nA,Ada,The widow\n";

TEST(StoryCharacterManagerTest, TheTableOrdersTheRegistryAndTheRestFollowInLoadOrder) {
    StoryCharacterManager registry(nullptr);
    LogCapture log;
    // The extra row names nobody who was loaded; it must give a warning and no entry.
    registry.InitializeSyncForCount({Make("A"), Make("B"), Make("C")},
                                    std::string(kTable) + "Gone,Ghost,Nobody\n");
    EXPECT_EQ(Names(registry.characters()), (Strings{"C", "A", "B"}));
    EXPECT_TRUE(log.Contains("[StoryCharacterManager] Cannot find person with id: Gone"));

    const Character c = registry.Get("C");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->achievementEnabled);
    EXPECT_EQ(c->achievementName, "Cecil");
    EXPECT_EQ(c->achievementDescription, "The miller");
    EXPECT_TRUE(registry.Get("A")->achievementEnabled);
    // B has no row in the table, so it stays registered but without an achievement.
    EXPECT_FALSE(registry.Get("B")->achievementEnabled);
    EXPECT_EQ(registry.Get("Gone"), nullptr);
    for (const Character& character : registry.characters()) EXPECT_TRUE(character->sinDealer) << character->name;
}

TEST(StoryCharacterManagerTest, GetForDeckKeepsRegistryOrder) {
    StoryCharacterManager registry(nullptr);
    registry.InitializeSyncForCount({Make("A", "Farm"), Make("B", "Town"), Make("C", "Farm")}, kTable);
    // The characters are passed in as A, B, C, but the deck's list follows the registry, so C
    // comes before A.
    EXPECT_EQ(Names(registry.GetForDeck("Farm")), (Strings{"C", "A"}));
    EXPECT_TRUE(registry.GetForDeck("City").empty());
}

TEST(StoryCharacterManagerTest, RecordsAreRestoredByIdNotByPosition) {
    StoryCharacterManager saved(nullptr);
    saved.InitializeSyncForCount({Make("A"), Make("B"), Make("C")}, "");
    // Every character gets a value that carries its own name, so a record restored to the wrong
    // one can be told at once.
    for (const Character& character : saved.characters()) character->overrideProfession = "was " + character->name;
    saved.Get("B")->isInUse = true;
    const Engine::Json record = saved.ToJSON();
    ASSERT_EQ(record["characters"].Count(), 3u);

    // A later build lost A and gained D, which sorts first.
    StoryCharacterManager loaded(nullptr);
    // With an empty table the load order stands: D, C, B against the saved A, B, C. Matched by
    // position, D would get "was A", C "was B" and B "was C".
    loaded.InitializeSyncForCount({Make("D"), Make("C"), Make("B")}, "");
    LogCapture log;
    loaded.FromJSON(record);
    EXPECT_EQ(loaded.Get("B")->overrideProfession, "was B");
    EXPECT_TRUE(loaded.Get("B")->isInUse);
    EXPECT_EQ(loaded.Get("C")->overrideProfession, "was C");
    EXPECT_FALSE(loaded.Get("C")->isInUse);
    // D is not in the record, so it keeps its fresh state.
    EXPECT_EQ(loaded.Get("D")->overrideProfession, "");
    EXPECT_TRUE(log.Contains("[StoryCharacterManager] Saved character A is not registered; skipped."));
}

TEST(StoryCharacterManagerTest, AStraightRoundTripGivesTheSameSection) {
    StoryCharacterManager saved(nullptr);
    saved.InitializeSyncForCount({Make("A"), Make("B")}, kTable);
    saved.Get("A")->achievementSeen = true;
    saved.Get("B")->overrideWealth = IPerson::Wealth::Royalty;
    const Engine::Json record = saved.ToJSON();

    StoryCharacterManager loaded(nullptr);
    loaded.InitializeSyncForCount({Make("A"), Make("B")}, kTable);
    loaded.FromJSON(record);
    // Comparing the whole section also covers the fields this test does not set.
    EXPECT_EQ(loaded.ToJSON(), record);
    loaded.FromJSON(Engine::Json());  // a missing section changes nothing
    EXPECT_EQ(loaded.ToJSON(), record);
}

TEST(StoryCharacterManagerTest, TheSyncRegistrationKeepsRandomRoles) {
    StoryCharacterManager registry(nullptr);
    registry.InitializeSyncForCount({Make<RandomStoryPerson>("Stranger"), Make("A")}, kTable);
    // A comes first because the table names it; the random role is not in the table but must be
    // kept all the same, at the end.
    EXPECT_EQ(Names(registry.characters()), (Strings{"A", "Stranger"}));
}

TEST(StoryCharacterManagerTest, CharacterAssetsAreReadAndChecked) {
    // The name comes from the last argument, not from the text. The path is used for messages, as
    // the broken cases below show.
    const Character character = StoryCharacterManager::ReadAsset(
        R"({"firstName": "Ada", "familyName": "Moss", "gender": 1, "wealth": 1, "profession": "Widow",
            "deck": "Hamlet", "portrait": "Portraits/Ada", "faction": 3})",
        "Characters/Ada.json", "Ada");
    ASSERT_TRUE(character);
    EXPECT_EQ(character->name, "Ada");
    ASSERT_TRUE(character->data);
    EXPECT_EQ(character->data->firstName, "Ada");
    EXPECT_EQ(character->data->gender, IPerson::Gender::Female);
    EXPECT_EQ(character->data->deck, "Hamlet");
    EXPECT_EQ(character->portrait, "Portraits/Ada");
    EXPECT_EQ(character->faction, Faction::Clubs);
    // The text names no sin table, which is allowed and leaves the pool empty; naming one that
    // does not exist is an error, as below.
    EXPECT_TRUE(character->sinDataPool.empty());

    // Wealth 6 is one too many for a character asset, although a role in a story's cast may go up
    // to 6.
    const struct {
        const char* name;
        const char* text;
        const char* problem;
    } broken[] = {
        {"wealth out of range", R"({"wealth": 6})", "wealth"},
        {"unknown key", R"({"colour": "red"})", "colour"},
        {"missing sin table", R"({"sins": "Characters/Sins/Nobody"})", "no sin table"},
        {"not JSON", "{", "not valid JSON"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A broken asset gives null, and the log holds both the cause and the closing line that
        // the file is skipped.
        EXPECT_FALSE(StoryCharacterManager::ReadAsset(c.text, "Characters/Bad.json", "Bad"));
        EXPECT_TRUE(log.Contains(c.problem));
        EXPECT_TRUE(log.Contains("[StoryCharacterManager] Characters/Bad.json is skipped."));
    }
}

}  // namespace
