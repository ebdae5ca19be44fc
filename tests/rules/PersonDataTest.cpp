/*
 * Checks how a villager's record is saved and loaded, including its reference id, made of deck and
 * number, and its handling of bad enum values.
 */
#include <gtest/gtest.h>

#include "rules/PersonData.h"
#include "support/LogCapture.h"

namespace {

TEST(PersonDataTest, SaveFormAndRoundTrip) {
    PersonData data(12);
    data.deck = "Farm";
    data.firstName = "Agna";
    data.familyName = "Reed";
    data.gender = IPerson::Gender::Female;
    data.wealth = IPerson::Wealth::Decent;
    data.profession = "Weaver";
    EXPECT_EQ(data.GetRefID(), "Farm:12");
    const Engine::Json saved = data.ToJSON();
    // Enums are saved as numbers, here 1 for Female and 3 for Decent, so reordering either enum
    // would change the meaning of existing saves.
    EXPECT_EQ(
        saved.ToText(),
        R"({"id":12,"deck":"Farm","familyName":"Reed","firstName":"Agna","gender":1,"wealth":3,"profession":"Weaver"})");

    PersonData loaded;
    loaded.FromJSON(saved);
    EXPECT_EQ(loaded.ToJSON(), saved);
}

TEST(PersonDataTest, EmptyDeckIsNotWritten) {
    PersonData data(0);
    // The key is left out altogether when the deck is empty, not written as an empty string.
    EXPECT_FALSE(data.ToJSON().Has("deck"));
}

TEST(PersonDataTest, OutOfRangeEnumsWarnAndReadNeutral) {
    TestSupport::LogCapture log;
    auto parsed = Engine::Json::ParseText(R"({"id":1,"gender":9,"wealth":-1})");
    ASSERT_TRUE(parsed);
    PersonData data;
    data.FromJSON(*parsed.value);
    // Out-of-range numbers do not fail the load: gender 9 becomes Male and wealth -1 becomes
    // Wealthy, each with its own warning.
    EXPECT_EQ(data.gender, IPerson::Gender::Male);
    EXPECT_EQ(data.wealth, IPerson::Wealth::Wealthy);
    EXPECT_TRUE(log.Contains("[PersonData] Unknown gender 9"));
    EXPECT_TRUE(log.Contains("[PersonData] Unknown wealth -1"));
}

}  // namespace
