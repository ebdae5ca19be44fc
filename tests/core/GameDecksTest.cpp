/*
 * Checks how decks are built from table text, filled with people, put into play, unlocked, looked
 * up and saved. The parsing tests feed one cell to a lone deck definition and compare the entries
 * and the logged warning. The others mostly use a small parish, which reads its tables when
 * constructed and puts people and sins into play only on NewGame or a load. In it Tutorial is in
 * use from the start, Mill is locked and Trades is a selector. Story loaders and the shared random
 * source are static, so tests that install them must take them out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameDecks.h"
#include "engine/App.h"
#include "engine/RoutineHost.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/SinCardDealer.h"
#include "story/CardGraph.h"
#include "story/Story.h"
#include "support/LogCapture.h"
#include "support/SmallParish.h"

namespace Vaskor {

// Has to stand in the entry type's own namespace, because googletest finds it by
// argument-dependent lookup. It prints an entry the way a cell writes it, so a failed comparison
// reads as "Farmer(2/1)".
void PrintTo(const GameDeckDefinition::DemographicEntry& e, std::ostream* out) {
    *out << e.profession << "(" << e.maleCount << "/" << e.femaleCount << ")";
}

}  // namespace Vaskor

namespace {

using Vaskor::GameDeckDefinition;
using Entry = GameDeckDefinition::DemographicEntry;
using Wealth = IPerson::Wealth;

class FakeStory : public Yarrik::Story {
public:
    void Reset(bool /*hardReset*/) override {}
};

// Installs story and card-graph loaders that record the paths asked for and
// give a story for every name starting with "Story".
class RecordingLoaders {
public:
    // Both loaders append to the same list, so the list also shows the order in which they were
    // tried. The card-graph loader finds nothing, which forces each bare name on to the story
    // loader.
    RecordingLoaders() {
        Vaskor::CardGraph::SetLoader([this](const std::string& path) -> std::shared_ptr<Vaskor::CardGraph> {
            asked.push_back(path);
            return nullptr;
        });
        Yarrik::Story::SetLoader([this](const std::string& path) -> std::shared_ptr<Yarrik::Story> {
            asked.push_back(path);
            if (path.find("/Stories/Story") == std::string::npos) return nullptr;
            auto story = std::make_shared<FakeStory>();
            // The name is what follows the last slash: "Situations/Farm/Stories/StoryOfTheWell"
            // gives "StoryOfTheWell".
            story->name = path.substr(path.rfind('/') + 1);
            return story;
        });
    }
    // The installed loaders hold a pointer to this object, so they must be gone before it is; a
    // later load would otherwise write into a destroyed list.
    ~RecordingLoaders() {
        Vaskor::CardGraph::SetLoader(nullptr);
        Yarrik::Story::SetLoader(nullptr);
    }
    std::vector<std::string> asked;
};

// A cell holds one name(male/female) entry a line, and blank lines and carriage returns are
// dropped. A faulty line costs only itself: after "Smith(1/2/3)", with its three counts,
// Farmer(1/0) is still read. Text after the closing bracket counts as a further token, so
// "Smith(1/2)x" is refused with a token count of 3.
TEST(GameDecksTest, TierGrammar) {
    const struct {
        const char* cell;
        bool selector;
        std::vector<Entry> entries;
        const char* warning;
    } cases[] = {
        {"Farmer(2/1)\nSmith(0/3)", false, {{"Farmer", 2, 1}, {"Smith", 0, 3}}, nullptr},
        {"\n\nFarmer(2/1)\r\n\n", false, {{"Farmer", 2, 1}}, nullptr},
        {"", false, {}, nullptr},
        {"Carter", true, {{"Carter", 1, 1}}, nullptr},
        {"Smith(1/2/3)\nFarmer(1/0)", false, {{"Farmer", 1, 0}}, "Incorrect profession count tokens: 3"},
        {"Smith(1)", false, {}, "Incorrect profession count tokens: 1"},
        {"Smith(1/2)x", false, {}, "Incorrect token count: 3"},
        {"Smith(a/2)", false, {}, "Incorrect profession counts in deck D: Smith(a/2)"},
        {"Smith(-1/2)", false, {}, "Incorrect profession counts in deck D: Smith(-1/2)"},
        {"Ghost", false, {}, "Deck D cannot find custom card: Ghost"},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        GameDeckDefinition deck("D");
        // Must be set before the cell is read, as it decides what a bare name means. In a selector
        // "Carter" is a profession with one man and one woman; in another deck "Ghost" is looked
        // up as a custom card.
        deck.isSelector = c.selector;
        deck.LoadProfessions(c.cell, Wealth::Poor);
        EXPECT_EQ(deck.wealthTiers[Wealth::Poor], c.entries) << c.cell;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(std::string("[GameDeckDefinition] ") + c.warning)) << c.cell;
        } else {
            // A row without a warning text demands a silent parse, so an empty cell or stray blank
            // lines may not log anything.
            EXPECT_EQ(log.Warnings(), 0u) << c.cell;
        }
    }
}

TEST(GameDecksTest, BareNameIsACardGraphElseAStory) {
    TestSupport::LogCapture log;
    RecordingLoaders loaders;
    GameDeckDefinition deck("Farm");
    deck.LoadProfessions("StoryOfTheWell", Wealth::Poor);
    // Both paths in this order prove that the special card graph is tried first and the story is
    // only the fallback.
    EXPECT_EQ(loaders.asked, (std::vector<std::string>{"Situations/Farm/Special/StoryOfTheWell",
                                                       "Situations/Farm/Stories/StoryOfTheWell"}));
    ASSERT_EQ(deck.stories.size(), 1u);
    EXPECT_EQ(deck.stories[0]->deck, "Farm");
    // A name that turns out to be a story must not also be counted as a profession, or the deck
    // would create people for it.
    EXPECT_TRUE(deck.wealthTiers[Wealth::Poor].empty());
}

TEST(GameDecksTest, PeopleAreNumberedThroughTheDeck) {
    Engine::Random random(1);
    Engine::Random::SetShared(&random);
    // With a single name for each sex and a single family name, the random draw has one possible
    // result, so the names can be compared exactly below.
    NameManager names("Sex,Name\nMale,Odo\nFemale,Agna\n", "Name\nReed\n");
    GameDeckDefinition deck("D");
    // An empty tier uses up no ids, so the Poor tier's first person still gets id 0.
    deck.LoadProfessions("", Wealth::Beggar);
    deck.LoadProfessions("Farmer(2/1)\nSmith(0/3)", Wealth::Poor);
    deck.CreatePeople(names);
    // The shared pointer refers to a local, so it is cleared before the first ASSERT, which can
    // leave the test early and would otherwise let the pointer dangle.
    Engine::Random::SetShared(nullptr);

    // Ids follow the entries in cell order, men before women within each: Farmer(2/1) takes 0 to 2
    // and Smith(0/3) takes 3 to 5.
    const struct {
        IPerson::Gender gender;
        const char* profession;
    } expected[] = {
        {IPerson::Gender::Male, "Farmer"},  {IPerson::Gender::Male, "Farmer"},  {IPerson::Gender::Female, "Farmer"},
        {IPerson::Gender::Female, "Smith"}, {IPerson::Gender::Female, "Smith"}, {IPerson::Gender::Female, "Smith"},
    };
    ASSERT_EQ(deck.people.size(), 6u);
    for (std::size_t i = 0; i < deck.people.size(); ++i) {
        const PersonData& person = *deck.people[i];
        EXPECT_EQ(person.id, static_cast<int>(i));
        EXPECT_EQ(person.deck, "D");
        EXPECT_EQ(person.wealth, Wealth::Poor);
        EXPECT_EQ(person.gender, expected[i].gender);
        EXPECT_EQ(person.profession, expected[i].profession);
        EXPECT_EQ(person.firstName, person.gender == IPerson::Gender::Male ? "Odo" : "Agna");
        EXPECT_EQ(person.familyName, "Reed");
    }
    EXPECT_EQ(deck.ComputePeopleCount(), 6);
    EXPECT_TRUE(deck.HasProfession("Smith"));
    EXPECT_FALSE(deck.HasProfession("Miller"));
}

TEST(GameDecksTest, ReadsTheDecksTable) {
    TestSupport::SmallParish small;
    const auto& decks = small.game.decks->decks;
    ASSERT_EQ(decks.size(), 3u);
    EXPECT_EQ(decks[0]->name, "Tutorial");
    EXPECT_TRUE(decks[0]->isInUse);
    EXPECT_EQ(decks[0]->icon, "Decks/Icons/Box");
    EXPECT_FALSE(decks[0]->IsGrowthDeck());
    EXPECT_FALSE(decks[0]->unlockTriggersPopup);

    const GameDeckDefinition& mill = *decks[1];
    EXPECT_FALSE(mill.isInUse);
    EXPECT_EQ(mill.header, "Decks/headers/mill");
    EXPECT_TRUE(mill.IsGrowthDeck());
    EXPECT_TRUE(mill.unlockTriggersPopup);
    EXPECT_EQ(mill.unlockModifiers, "DeedPool 4");
    EXPECT_EQ(mill.singularSins.size(), 1u);

    EXPECT_TRUE(decks[2]->isSelector);
    EXPECT_TRUE(decks[2]->HasProfession("Carter"));

    // Tutorial's sin 1 alone, then the two rows of the group "hymn".
    ASSERT_EQ(decks[0]->singularSins.size(), 1u);
    // Rows that share a group become one group entry holding both sins, while a row without a
    // group stands alone.
    ASSERT_EQ(decks[0]->groupSins.size(), 1u);
    EXPECT_EQ(decks[0]->groupSins[0].id, "hymn");
    EXPECT_EQ(decks[0]->groupSins[0].sins.size(), 2u);
    // The game-wide list counts single rows and not groups: Tutorial gives 1 + 2 and Mill gives 1.
    EXPECT_EQ(small.game.sins->allSins.size(), 4u);
}

TEST(GameDecksTest, LaterRowReplacesTheEarlierInPlaceAndHamletIsNoGrowth) {
    TestSupport::LogCapture log;
    Vaskor::GameDecks decks;
    Vaskor::Game game;
    game.data.decks =
        "Deck,ImprovementName,isSelector,Beggar,Poor,Commoner,Decent,Wealthy,Royalty,Icon,banner,ProgressName,"
        "UnlockMessage,UnlockModifiers\n"
        "Hamlet,First,,,,,,,,,hamlet,,,\n"
        "Farm,,,,,,,,,,,,,\n"
        "Hamlet,Second,,,,,,,,,hamlet,,,\n";
    decks.ReadDataSync(&game);
    // Three rows give two decks. The second Hamlet row takes over the slot of the first instead of
    // being appended, so Hamlet stays ahead of Farm.
    ASSERT_EQ(decks.decks.size(), 2u);
    EXPECT_EQ(decks.decks[0]->improvementName, "Second");
    // An improvement name and a banner are both set here, and still do not make Hamlet a growth
    // deck.
    EXPECT_FALSE(decks.decks[0]->IsGrowthDeck());
}

TEST(GameDecksTest, BadSinTableLeavesThatDeckWithoutSins) {
    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    Vaskor::GameData data = TestSupport::SmallTables(content);
    // Written after SmallTables has filled the folder and before the parish reads it; in any other
    // order the good table would be the one loaded.
    content.Write("Decks/Tutorial.csv", std::string(TestSupport::kSinColumns) + "1,too,few\n");
    TestSupport::Parish parish(data);
    EXPECT_TRUE(log.Contains("[GameDeckDefinition] Cannot read the sins of deck Tutorial: Bad CSV format."));
    const auto& decks = parish.game.decks->decks;
    EXPECT_TRUE(decks[0]->singularSins.empty());
    EXPECT_TRUE(decks[0]->groupSins.empty());
    EXPECT_EQ(decks[1]->singularSins.size(), 1u);
    // The failure stays within one deck: of the usual four sins Tutorial's three are missing and
    // Mill's one is still read.
    EXPECT_EQ(parish.game.sins->allSins.size(), 1u);
}

// A parameter may follow a space or stand in brackets. A refused DeedPool number leaves the size
// at 15 and also keeps the Skin line after it from taking effect. A line with no parameter is
// merely skipped, so the Difficulty after the bare "Skin" still applies.
TEST(GameDecksTest, UnlockModifierGrammar) {
    const struct {
        const char* cell;
        int poolSize;
        const char* skin;
        Vaskor::BonusManager::Difficulty difficulty;
        const char* warning;
    } cases[] = {
        {"DeedPool 4", 4, "", Vaskor::BonusManager::Difficulty::Easy, nullptr},
        {"DeedPool(7)\nSkin(Abbey)\nDifficulty(Hard)", 7, "Abbey", Vaskor::BonusManager::Difficulty::Hard, nullptr},
        {"DeedPool x\nSkin Abbey", 15, "", Vaskor::BonusManager::Difficulty::Easy,
         "Incorrect parameter x for DeedPool modifier."},
        {"DeedPool -2", 15, "", Vaskor::BonusManager::Difficulty::Easy,
         "Incorrect parameter -2 for DeedPool modifier."},
        {"Skin\nDifficulty Medium", 15, "", Vaskor::BonusManager::Difficulty::Medium, "Broken line: Skin"},
        {"Dance(3)", 15, "", Vaskor::BonusManager::Difficulty::Easy, "Unhandled function: Dance"},
    };
    for (const auto& c : cases) {
        // Modifiers change the game and not the deck, so each case needs a fresh parish; otherwise
        // the pool size or skin of one row would carry over to the next.
        TestSupport::SmallParish small;
        small.parish.NewGame();
        small.log.Clear();
        GameDeckDefinition deck("D");
        deck.unlockModifiers = c.cell;
        deck.ApplyUnlockModifiers(&small.game);
        EXPECT_EQ(small.game.decks->confessions->size, c.poolSize) << c.cell;
        EXPECT_EQ(small.game.decks->requestedSkin, c.skin) << c.cell;
        EXPECT_EQ(small.game.bonuses->difficulty(), c.difficulty) << c.cell;
        if (c.warning) {
            EXPECT_TRUE(small.log.Contains(std::string("[GameDeckDefinition] ") + c.warning)) << c.cell;
        }
    }
}

TEST(GameDecksTest, NewGamePutsTheDecksInUseIntoPlay) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    Vaskor::GameDecks& decks = *small.game.decks;
    // Only Tutorial's two people can be drawn. Mill's three already exist but stay out of the pool
    // until that deck is unlocked.
    EXPECT_EQ(decks.confessions->random.Count(), 2);
    EXPECT_EQ(small.game.settlement->allPeople.size(), 2u);
    // Sin 1 and the group "hymn".
    EXPECT_EQ(decks.sins->sins.size(), 2u);
    EXPECT_EQ(decks.GetUnlockDeckCount(), 1);
    // Every deck has its people, in use or not.
    EXPECT_EQ(decks.decks[1]->people.size(), 3u);
}

TEST(GameDecksTest, UnlockingADeck) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    Vaskor::GameDecks& decks = *small.game.decks;

    decks.UnlockDeck("Mill");
    EXPECT_TRUE(decks.decks[1]->isInUse);
    // Tutorial's 2 people plus Mill's 3.
    EXPECT_EQ(decks.confessions->random.Count(), 5);
    EXPECT_EQ(decks.sins->sins.size(), 3u);
    EXPECT_EQ(decks.confessions->size, 4);  // the Mill's DeedPool modifier

    small.log.Clear();
    decks.UnlockDeck("Mill");
    EXPECT_TRUE(small.log.Contains("[GameDecks] Deck Mill already in use."));
    // A repeated unlock must stop at the warning; adding Mill's people again would bring the count
    // to 8.
    EXPECT_EQ(decks.confessions->random.Count(), 5);
    decks.UnlockDeck("Forge");
    EXPECT_TRUE(small.log.Contains("[GameDecks] Cannot find deck Forge to unlock."));
}

TEST(GameDecksTest, LookupsNeverCreateADeck) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    Vaskor::GameDecks& decks = *small.game.decks;
    small.log.Clear();

    EXPECT_EQ(decks.FindDeck("Forge"), nullptr);
    EXPECT_EQ(decks.GetPersonData("Forge:1"), nullptr);
    EXPECT_TRUE(small.log.Contains("[GameDecks] Cannot find PersonData by reference: Forge:1"));
    // The failed lookups of Forge above must leave the list as it was, since a deck made by a mere
    // query would also end up in the save.
    EXPECT_EQ(decks.decks.size(), 3u);

    ASSERT_NE(decks.GetPersonData("Tutorial:1"), nullptr);
    EXPECT_EQ(decks.GetPersonData("Tutorial:1")->gender, IPerson::Gender::Female);
    ASSERT_NE(decks.GetRandomPerson("Tutorial:1"), nullptr);
    // The person in play refers to the deck's own data record and not to a copy of it.
    EXPECT_EQ(decks.GetRandomPerson("Tutorial:1")->data, decks.GetPersonData("Tutorial:1"));
}

// A reference is a deck name and a number joined by one colon; other shapes are refused as
// invalid. Well-formed ones can still miss: Tutorial has only ids 0 and 1, and Mill's people are
// not in play while the deck is locked.
TEST(GameDecksTest, BadRandomPersonReferences) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    const struct {
        const char* ref;
        const char* warning;
    } cases[] = {
        {"Tutorial", "[GameDecks] Invalid RandomPerson reference id: Tutorial"},
        {"Tutorial:1:2", "[GameDecks] Invalid RandomPerson reference id: Tutorial:1:2"},
        {"Tutorial:one", "[GameDecks] Invalid RandomPerson reference id: Tutorial:one"},
        {"Tutorial:7", "[GameDecks] Cannot find RandomPerson by reference: Tutorial:7"},
        {"Mill:0", "[GameDecks] Cannot find RandomPerson by reference: Mill:0"},
    };
    for (const auto& c : cases) {
        small.log.Clear();
        EXPECT_EQ(small.game.decks->GetRandomPerson(c.ref), nullptr) << c.ref;
        EXPECT_TRUE(small.log.Contains(c.warning)) << c.ref;
    }
}

TEST(GameDecksTest, SaveOmitsSelectorDecks) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    const Engine::Json saved = small.game.decks->ToJSON();
    std::vector<std::string> keys;
    for (const auto& member : saved.Members()) keys.push_back(member.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"gameDecks", "sinDealer", "confessions", "scriptedPeople", "stories",
                                              "pendingGrowths"}));
    ASSERT_EQ(saved["gameDecks"].Count(), 2u);
    EXPECT_EQ(saved["gameDecks"][0]["name"].Text(), "Tutorial");
    EXPECT_EQ(saved["gameDecks"][1]["name"].Text(), "Mill");
    // A locked deck's people are saved too, since their names were drawn at random and would
    // otherwise differ after a reload.
    EXPECT_EQ(saved["gameDecks"][1]["people"].Count(), 3u);
}

TEST(GameDecksTest, SaveRoundTrip) {
    Engine::Json saved;
    {
        TestSupport::SmallParish small;
        small.parish.NewGame();
        small.game.decks->UnlockDeck("Mill");
        small.game.decks->pendingGrowths.push_back(small.game.decks->FindDeck("Mill"));
        // One situation is left without a decision and the next is decided, so the save holds a
        // game in progress and not just a fresh one.
        small.parish.Deal();
        small.parish.Deal()->OnPlayerDecision(true);
        saved = small.game.decks->ToJSON();
    }
    TestSupport::SmallParish small;
    // No NewGame comes first: the load alone has to put people and sins into play.
    small.game.decks->FromJSON(saved);
    small.game.decks->FromJSON(saved);  // an early load by a migration, then the section's own
    EXPECT_EQ(small.game.decks->ToJSON(), saved);
    // Loading twice must replace and not add: a second helping would give 10 people here and 2
    // pending growths below.
    EXPECT_EQ(small.game.decks->confessions->random.Count(), 5);
    EXPECT_EQ(small.game.settlement->allPeopleData.size(), 5u);
    EXPECT_EQ(small.game.decks->pendingGrowths.size(), 1u);
    EXPECT_EQ(small.game.decks->sins->sins.size(), 3u);
}

// Unlike a lookup, a load creates a deck that the tables do not know, provided the save describes
// it under gameDecks. Forge is therefore found as a pending growth, while Quarry, named only in
// that list, is dropped with a warning.
TEST(GameDecksTest, SaveNamingAnUnknownDeck) {
    TestSupport::SmallParish small;
    auto parsed = Engine::Json::ParseText(
        R"({"gameDecks":[{"name":"Forge","isInUse":true,"people":[{"id":0,"deck":"Forge","firstName":"Odo","gender":0,"wealth":1,"profession":"Smith"}]}],)"
        R"("pendingGrowths":["Forge","Quarry"]})");
    ASSERT_TRUE(parsed);
    small.game.decks->FromJSON(*parsed.value);
    Vaskor::DeckPtr forge = small.game.decks->FindDeck("Forge");
    ASSERT_NE(forge, nullptr);
    EXPECT_TRUE(forge->isInUse);
    ASSERT_EQ(forge->people.size(), 1u);
    EXPECT_EQ(forge->people[0]->profession, "Smith");
    EXPECT_EQ(small.game.decks->pendingGrowths.size(), 1u);
    EXPECT_TRUE(small.log.Contains("[GameDecks] Cannot find deck for pending growth: Quarry"));
}

TEST(GameDecksStartUpTest, ReadsOneDeckSinTablePerFrame) {
    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    Vaskor::Game game;
    game.data = TestSupport::SmallTables(content);
    // Has to exist before loading starts, because the routine adds each deck's sins to it.
    game.sins = std::make_unique<Vaskor::DeadlySins>();
    Vaskor::GameDecks decks;
    Engine::App app;
    Engine::RoutineHost host;

    Engine::RoutineHandle loading = host.Start(decks.Initialize(&game));
    // Start runs the routine up to its first wait, so the deck list is complete at once while no
    // sin table has been read yet.
    ASSERT_EQ(decks.decks.size(), 3u);
    EXPECT_TRUE(game.sins->allSins.empty());
    app.RunFrames(1);
    EXPECT_EQ(game.sins->allSins.size(), 3u);  // Tutorial
    app.RunFrames(1);
    EXPECT_EQ(game.sins->allSins.size(), 4u);  // Mill; Trades is a selector
    // The selector adds no sins, but the routine still needs this third frame to finish.
    app.RunFrames(1);
    EXPECT_TRUE(loading.IsDone());
}

}  // namespace
