/*
 * Checks how a JSON description becomes a card, both through Factory directly and through the
 * library's CardFactory. Each test builds a small parish and calls NewGame before it asks for a
 * card. The type string picks the loader, and a bad input ends in one of two ways: a null card
 * with a logged warning, or a std::runtime_error that passes through to the caller. The later
 * tests watch what a load leaves behind, in the settlement's list of people and in the installed
 * builder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/CardFactory.h"
#include "rules/Factory.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/SinGroup.h"
#include "support/LogCapture.h"
#include "support/SmallParish.h"

namespace {

using Imbrel::Cards::CardPtr;

// Bad text fails the running test with the parser's message but does not stop it; an empty Json
// comes back so that the missing value is never dereferenced.
Engine::Json Parse(const std::string& text) {
    auto parsed = Engine::Json::ParseText(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Engine::Json();
}

// A null card gives false, because dynamic_cast of a null pointer is null. The checks below rely
// on that: their static_cast is reached only after this test has passed.
template <typename T>
bool Is(const CardPtr& card) {
    return dynamic_cast<const T*>(card.get()) != nullptr;
}

TEST(FactoryTest, DispatchesOnTheType) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    // A null warning means the log is not looked at for that row, not that the log must be empty.
    const struct {
        const char* json;
        std::function<bool(const CardPtr&)> check;
        const char* warning;
    } cases[] = {
        {R"({"id":1})", [](const CardPtr& c) { return !c; }, "[Factory] Null type for IGameCard."},
        {R"({"type":"unicorn"})", [](const CardPtr& c) { return !c; },
         "[Factory] Unhandled type of IGameCard: unicorn"},
        {R"({"type":"sin","id":1,"deck":"Tutorial"})",
         [](const CardPtr& c) { return Is<Vaskor::Sin>(c) && static_cast<Vaskor::Sin&>(*c).data->id == 1; }, nullptr},
        {R"({"type":"sinGroup","id":"hymn"})",
         [](const CardPtr& c) {
             return Is<Vaskor::SinGroup>(c) && static_cast<Vaskor::SinGroup&>(*c).sins.size() == 2;
         },
         nullptr},
        {R"({"type":"person","id":"Tutorial:1"})",
         [](const CardPtr& c) {
             return Is<RandomPerson>(c) && static_cast<RandomPerson&>(*c).GetFullName() != "Unknown";
         },
         nullptr},
        {R"({"type":"story","name":"Harvest"})", [](const CardPtr& c) { return !c; },
         "[StoryCard] Could not load story card."},
        {R"({"type":"storyCharacter","id":"Widow"})", [](const CardPtr& c) { return !c; },
         "[Factory] Cannot find story character: Widow"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row, so that a warning from an earlier row cannot satisfy a
        // later one.
        TestSupport::LogCapture log;
        CardPtr card = Factory::CardFromJSON(Parse(c.json));
        EXPECT_TRUE(c.check(card)) << c.json;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.json;
        }
    }
}

TEST(FactoryTest, LoadingErrorsReachTheCaller) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    TestSupport::LogCapture log;
    EXPECT_THROW(Factory::CardFromJSON(Parse(R"({"type":"sin","id":77,"deck":"Tutorial"})")), std::runtime_error);
    EXPECT_THROW(Factory::CardFromJSON(Parse(R"({"type":"sinStream","id":5,"caret":0})")), std::runtime_error);
    EXPECT_THROW(Factory::CardFromJSON(Parse(R"({"type":"specialPerson","graph":{"specialID":"Ghost"}})")),
                 std::runtime_error);
}

TEST(FactoryTest, VillagerJoinsTheSettlementOnlyOnceLoaded) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    auto& villagers = small.game.settlement->allPeople;
    const std::size_t before = villagers.size();

    // Person 99 is not in the deck, so the load throws. The list must keep its old size, which
    // shows that a villager is added after loading and not before.
    TestSupport::LogCapture log;
    try {
        Factory::CardFromJSON(Parse(R"({"type":"person","id":"Tutorial:99"})"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find person with id Tutorial:99.");
    }
    EXPECT_EQ(villagers.size(), before);

    CardPtr card = Factory::CardFromJSON(Parse(R"({"type":"person","id":"Tutorial:0"})"));
    ASSERT_EQ(villagers.size(), before + 1);
    EXPECT_EQ(villagers.back(), card);
}

TEST(FactoryTest, InstalledAsTheLibraryCardBuilder) {
    TestSupport::SmallParish small;
    small.parish.NewGame();
    CardPtr card = Imbrel::Cards::CardFactory::Build(Parse(R"({"type":"sin","id":1,"deck":"Tutorial"})"));
    EXPECT_TRUE(Is<Vaskor::Sin>(card));

    TestSupport::LogCapture log;
    // Taking the game away also takes the builder away: the JSON that gave a sin a moment ago now
    // gives null and a warning.
    Factory::SetGame(nullptr);
    EXPECT_EQ(Imbrel::Cards::CardFactory::Build(Parse(R"({"type":"sin","id":1,"deck":"Tutorial"})")), nullptr);
    EXPECT_TRUE(log.Contains("[CardFactory] No card builder is set"));
}

}  // namespace
