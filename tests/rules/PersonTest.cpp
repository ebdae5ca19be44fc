/*
 * Checks the people of the game: villagers, who read everything from a shared record, and story
 * characters, who can lay overrides on top of one. A person without a record answers with fixed
 * defaults. Villagers are saved by reference id alone, while story characters also save their
 * overrides, sin dealer and flags. The last tests cover a character's own sin table, whose rows
 * are dealt only after the deck they require is unlocked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game.h"
#include "rules/DeadlySins.h"
#include "rules/IPerson.h"
#include "rules/ISin.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/StoryPerson.h"
#include "support/LogCapture.h"

namespace {

using Gender = IPerson::Gender;
using Wealth = IPerson::Wealth;

// Id and names are fixed, so each such person is Odo Thatch with the reference id Farm:4; the
// tests vary only the arguments.
std::shared_ptr<PersonData> Record(Gender gender, Wealth wealth, std::string profession) {
    auto data = std::make_shared<PersonData>(4);
    data->deck = "Farm";
    data->firstName = "Odo";
    data->familyName = "Thatch";
    data->gender = gender;
    data->wealth = wealth;
    data->profession = std::move(profession);
    return data;
}

TEST(PersonTest, WithoutRecordReadsAsTheDefaults) {
    RandomPerson person;
    EXPECT_EQ(person.GetGender(), Gender::Male);
    EXPECT_EQ(person.GetWealth(), Wealth::Wealthy);
    EXPECT_EQ(person.GetFullName(), "Unknown");
    EXPECT_EQ(person.GetProfession(), "Mysterion");
    // The colour follows the default wealth: #CC0BCC is the code for Wealthy in the table tested
    // below.
    EXPECT_EQ(person.GetProfessionColored(), "<color=#CC0BCC>- Mysterion -</color>");
    EXPECT_EQ(person.GetPortrait(), "");
}

TEST(PersonTest, ReadsItsRecord) {
    RandomPerson person;
    person.InitializeData(Record(Gender::Female, Wealth::Poor, "Miller"));
    EXPECT_EQ(person.GetGender(), Gender::Female);
    EXPECT_EQ(person.GetWealth(), Wealth::Poor);
    EXPECT_EQ(person.GetFullName(), "Odo Thatch");
    EXPECT_EQ(person.GetProfessionColored(), "<color=#FAFAFA>- Miller -</color>");
}

// Royalty's colour doubles as the fallback, so Any, Invalid and a number outside the enum such as
// 42 all give #FAF719.
TEST(PersonTest, WealthColourCodes) {
    const struct {
        Wealth wealth;
        const char* code;
    } cases[] = {
        {Wealth::Beggar, "#A1A1A1"}, {Wealth::Poor, "#FAFAFA"},    {Wealth::Commoner, "#00B233"},
        {Wealth::Decent, "#0971B2"}, {Wealth::Wealthy, "#CC0BCC"}, {Wealth::Royalty, "#FAF719"},
        {Wealth::Any, "#FAF719"},    {Wealth::Invalid, "#FAF719"}, {static_cast<Wealth>(42), "#FAF719"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IPerson::GetWealthColorCode(c.wealth), c.code) << static_cast<int>(c.wealth);
    }
    EXPECT_EQ(IPerson::GetColoredByWealth("gold", Wealth::Commoner), "<color=#00B233>gold</color>");
}

TEST(PersonTest, GenderFromStringFallsBackToMaleWithAWarning) {
    TestSupport::LogCapture log;
    EXPECT_EQ(IPerson::GenderFromString("Male"), Gender::Male);
    EXPECT_EQ(IPerson::GenderFromString("Female"), Gender::Female);
    EXPECT_EQ(log.Warnings(), 0u);
    // Matching is case-sensitive, so the lower-case word counts as unknown and turns into Male.
    EXPECT_EQ(IPerson::GenderFromString("female"), Gender::Male);
    EXPECT_TRUE(log.Contains("[GenderFromString] Unknown gender: female. Fallback to Male."));
}

TEST(PersonTest, VillagerSavesItsReferenceId) {
    RandomPerson person;
    person.InitializeData(Record(Gender::Male, Wealth::Poor, "Miller"));
    EXPECT_EQ(person.ToJSON().ToText(), R"({"type":"person","id":"Farm:4"})");
}

TEST(PersonTest, VillagerWithoutGameCannotLoad) {
    RandomPerson person;
    Engine::Json node;
    node.Set("type", "person");
    node.Set("id", "Farm:4");
    try {
        // The id can only be resolved through a game, and this person was never given one, so
        // loading throws and names the id.
        person.FromJSON(node);
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find person with id Farm:4.");
    }
}

// An override hides the record's value without changing it, which is why Reset can bring back Poor
// and Miller just by clearing the overrides.
TEST(StoryPersonTest, OverridesReplaceTheRecordOnlyWhenSet) {
    StoryPerson character;
    character.InitializeData(Record(Gender::Male, Wealth::Poor, "Miller"));
    EXPECT_EQ(character.GetWealth(), Wealth::Poor);
    EXPECT_EQ(character.GetProfession(), "Miller");
    character.overrideWealth = Wealth::Royalty;
    character.overrideProfession = "Pretender";
    EXPECT_EQ(character.GetWealth(), Wealth::Royalty);
    EXPECT_EQ(character.GetProfession(), "Pretender");
    character.Reset();
    EXPECT_EQ(character.GetWealth(), Wealth::Poor);
    EXPECT_EQ(character.GetProfession(), "Miller");
}

TEST(StoryPersonTest, AchievementFollowsTheFlags) {
    StoryPerson character;
    character.achievementName = "The Widow";
    character.portrait = "Characters/Widow";
    EXPECT_EQ(character.GetTitle(), "The Widow");
    EXPECT_EQ(character.GetIcon(), "Characters/Widow");
    EXPECT_FALSE(character.IsUnlocked());
    // A character still locked counts as unseen too; the two flags are independent, and only
    // SetSeen clears this one.
    EXPECT_TRUE(character.IsUnseen());
    character.SetInUse();
    character.SetSeen();
    EXPECT_TRUE(character.IsUnlocked());
    EXPECT_FALSE(character.IsUnseen());
}

TEST(StoryPersonTest, SaveRoundTrip) {
    StoryPerson character;
    character.name = "Widow";
    character.overrideProfession = "Pretender";
    character.overrideWealth = Wealth::Decent;
    character.isInUse = true;
    const Engine::Json saved = character.ToJSON();
    EXPECT_EQ(
        saved.ToText(),
        R"({"type":"storyCharacter","id":"Widow","newProfession":"Pretender","newWealth":3,)"
        R"("sinDealer":{"minOccurences":0,"maxOccurences":0,"entries":[]},"isInUse":true,"achievementSeen":false})");

    StoryPerson loaded;
    // The name is the saved id, so the loaded character is given the same one before reading, as
    // the comparison of both saved forms needs it to match.
    loaded.name = "Widow";
    loaded.FromJSON(saved);
    EXPECT_EQ(loaded.ToJSON(), saved);
}

TEST(StoryPersonTest, UnknownSavedWealthMeansNoOverride) {
    TestSupport::LogCapture log;
    StoryPerson character;
    Engine::Json saved;
    saved.Set("newWealth", 12);
    character.FromJSON(saved);
    // Invalid is the value that stands for no override, so an unknown number leaves the record's
    // wealth in force.
    EXPECT_EQ(character.overrideWealth, Wealth::Invalid);
    EXPECT_TRUE(log.Contains("[StoryPerson] Unknown wealth override 12"));
}

TEST(StoryPersonTest, DeckRowsAreDealtOnlyOnceTheDeckIsInUse) {
    TestSupport::LogCapture log;
    Vaskor::Game game;
    game.sins = std::make_unique<Vaskor::DeadlySins>();
    StoryPerson widow;
    widow.name = "Widow";
    // Row 7 requires Farm and row 8 requires Mill. Only Farm is unlocked below, so row 8 is read
    // and can be looked up but never dealt.
    widow.sinDataPool =
        "ID,Deck Requirement,Sin,Whisper,Forgive,Punish,Category,Season Requirement,Forgive Sin Modifiers,"
        "Punish Sin Modifiers\n"
        "7,Farm,I sold his boots.,Boots went.,Go.,Buy them back.,Avarice,Any,Avarice(2),Avarice(-2)\n"
        "8,Mill,I kept his flour.,Flour went.,Go.,Give it back.,Avarice,Any,Avarice(1),Avarice(-1)\n";
    widow.Initialize(&game);
    EXPECT_EQ(widow.game, &game);
    ASSERT_NE(widow.GetSinData(8), nullptr);
    // A row's deck is the character's name, not the deck it requires. Together with the row id it
    // forms the saved reference, as in id 7 of Widow.
    EXPECT_EQ(widow.GetSinData(8)->deck, "Widow");
    EXPECT_EQ(widow.GetSinData(9), nullptr);

    EXPECT_EQ(widow.GetSin(), nullptr);
    widow.OnDeckUnlocked("Farm");
    std::shared_ptr<Vaskor::ISin> sin = widow.GetSin();
    ASSERT_NE(sin, nullptr);
    EXPECT_EQ(sin->GetID(), "sin:7");
    EXPECT_EQ(sin->ToJSON().ToText(), R"({"type":"sinStoryPerson","id":7,"deck":"Widow"})");
    // Extracting by id hands back the very object GetSin offered, not a second one built from the
    // same row.
    EXPECT_EQ(widow.ExtractSin(7), sin);
    EXPECT_EQ(widow.ExtractSin(8), nullptr);
}

TEST(StoryPersonTest, UnreadableSinTableGivesNoRows) {
    TestSupport::LogCapture log;
    StoryPerson widow;
    widow.name = "Widow";
    // The row has one field under a two-column header, so the table is refused as a whole and the
    // character is left without sins, but the call does not throw.
    widow.sinDataPool = "ID,Sin\n1\n";
    widow.Initialize(nullptr);
    EXPECT_TRUE(widow.sinData.empty());
    EXPECT_TRUE(log.Contains("[StoryPerson] Cannot read the sins of Widow: Bad CSV format."));
}

}  // namespace
