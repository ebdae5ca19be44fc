/*
 * Checks how a SituationID is written to JSON and read back, including absent texts and a type
 * number it does not know, and which situation types count as generic. Exact JSON text is
 * compared, so key order and the numbers behind the types are fixed here too.
 */
#include <gtest/gtest.h>

#include "core/ISituation.h"
#include "core/SituationID.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::ISituation;
using Vaskor::SituationID;

TEST(SituationIDTest, AbsentTextsAreNotWritten) {
    SituationID ref;
    ref.type = ISituation::Type::Story;
    ref.baseWeight = 5;
    EXPECT_EQ(ref.ToJSON().ToText(), R"({"type":2,"baseWeight":5})");
    SituationID loaded = SituationID::FromJSON(ref.ToJSON());
    EXPECT_FALSE(loaded.deckID);
    EXPECT_FALSE(loaded.id);
    EXPECT_FALSE(loaded.payload);
}

TEST(SituationIDTest, RoundTripKeepsEveryFieldInOrder) {
    SituationID ref{ISituation::Type::Challenge, "Thieves", "Farm:3", 20, "sin:4"};
    const Engine::Json saved = ref.ToJSON();
    EXPECT_EQ(saved.ToText(), R"({"type":3,"deckID":"Thieves","id":"Farm:3","baseWeight":20,"payload":"sin:4"})");
    // Compares the JSON of both sides, not the structs; with the exact text checked above, a field
    // lost in reading would show up as a missing or changed key.
    EXPECT_EQ(SituationID::FromJSON(saved).ToJSON(), saved);
    // An empty text is present, not absent.
    SituationID empty{ISituation::Type::Random, "", std::nullopt, 0, std::nullopt};
    EXPECT_EQ(SituationID::FromJSON(empty.ToJSON()).deckID, std::optional<std::string>(""));
}

TEST(SituationIDTest, UnknownTypeReadsAsRandom) {
    TestSupport::LogCapture log;
    auto parsed = Engine::Json::ParseText(R"({"type":6,"baseWeight":1})");
    EXPECT_EQ(SituationID::FromJSON(*parsed.value).type, ISituation::Type::Random);
    EXPECT_TRUE(log.Contains("[SituationID] Unknown situation type 6"));
}

TEST(SituationIDTest, GenericSituations) {
    using Type = ISituation::Type;
    EXPECT_TRUE(ISituation::IsGenericSituation(Type::Random));
    EXPECT_TRUE(ISituation::IsGenericSituation(Type::Challenge));
    EXPECT_TRUE(ISituation::IsGenericSituation(Type::Character));
    EXPECT_TRUE(ISituation::IsGenericSituation(Type::Deed));
    EXPECT_FALSE(ISituation::IsGenericSituation(Type::Scripted));
    EXPECT_FALSE(ISituation::IsGenericSituation(Type::Story));
    // The cast makes a value that reading JSON also treats as unknown; it must not fall through to
    // true.
    EXPECT_FALSE(ISituation::IsGenericSituation(static_cast<Type>(6)));
}

}  // namespace
