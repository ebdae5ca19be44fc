/*
 * Checks a card that stands for several sins of one group and plays whichever member suits the
 * person. The caller first asks for the index of the first suitable member and then passes it to
 * Forgive or Punish, which change that member's category values. Saving writes only the group's
 * id, so loading looks the members up in the game's decks again.
 */
#include "rules/SinGroup.h"

#include <gtest/gtest.h>

#include "rules/DeadlySins.h"
#include "support/SinFixtures.h"

namespace {

using Vaskor::DeadlySin;
using Vaskor::SinGroup;
using TestSupport::MakeVillager;

class SinGroupCard : public ::testing::Test {
protected:
    // Member 0 asks for a woman and member 1 for a baker. A male baker thus suits only member 1, a
    // female baker both, and a male smith neither.
    SinGroupCard() {
        parish.AddRow({.id = 1, .category = "Lust", .forgive = "Lust(4)", .gender = "Female", .group = "debts"});
        parish.AddRow({.id = 2, .category = "Avarice", .forgive = "Avarice(3)", .profession = "Baker", .group = "debts"});
    }

    int Value(DeadlySin sin) const { return parish.game.sins->GetCategoryByType(sin)->value(); }
    const Vaskor::SinGroupData& Debts() { return parish.Deck("Hamlet").groupSins.at(0); }

    TestSupport::SinGame parish;
};

TEST_F(SinGroupCard, PlaysItsFirstMemberThatSuitsThePerson) {
    SinGroup group(&parish.game, Debts());
    const auto baker = MakeVillager("Baker", IPerson::Gender::Male);
    EXPECT_EQ(group.GetID(), "group:debts");
    EXPECT_EQ(group.GetDeck(), "Hamlet");
    EXPECT_EQ(group.GetDeadlySin(), DeadlySin::Lust);  // the first member's
    EXPECT_TRUE(group.IsCompatible(*baker));
    ASSERT_EQ(group.GetFirstAvailableIdx(*baker), 1);

    group.Forgive(group.GetFirstAvailableIdx(*baker));
    EXPECT_EQ(Value(DeadlySin::Lust), 50);
    // Only the second member is played: its Avarice(3) raises that value above the starting 50,
    // while the first member's Lust stays at 50.
    EXPECT_GT(Value(DeadlySin::Avarice), 50);
}

TEST_F(SinGroupCard, TheFirstMemberWinsWhenBothSuit) {
    const SinGroup group(&parish.game, Debts());
    EXPECT_EQ(group.GetFirstAvailableIdx(*MakeVillager("Baker", IPerson::Gender::Female)), 0);
}

TEST_F(SinGroupCard, NoSuitableMember) {
    SinGroup group(&parish.game, Debts());
    const auto smith = MakeVillager("Smith", IPerson::Gender::Male);
    EXPECT_FALSE(group.IsCompatible(*smith));
    EXPECT_EQ(group.GetFirstAvailableIdx(*smith), -1);
    EXPECT_EQ(group.GetSin(-1), nullptr);
    EXPECT_EQ(group.GetSin(2), nullptr);
    // With two members the valid indexes are 0 and 1. Others are ignored, so the -1 from a failed
    // search can be passed on without changing anything.
    group.Forgive(-1);
    group.Punish(2);
    EXPECT_EQ(Value(DeadlySin::Avarice), 50);
}

TEST_F(SinGroupCard, ThePlainAnswersAndDealingDoNothing) {
    SinGroup group(&parish.game, Debts());
    group.OnWillUse(*MakeVillager("Baker"));
    // Without an index the group cannot tell which member is meant, so these calls leave the
    // values alone. OnWillUse does not count a draw either, unlike that of a single sin.
    group.Forgive();
    group.Punish();
    EXPECT_EQ(Value(DeadlySin::Lust), 50);
    EXPECT_EQ(Value(DeadlySin::Avarice), 50);
    EXPECT_EQ(parish.game.sins->occurences()[static_cast<int>(DeadlySin::Lust)], 0);
}

TEST_F(SinGroupCard, SaveRoundTrip) {
    const SinGroup saved(&parish.game, Debts());
    const Engine::Json json = saved.ToJSON();
    EXPECT_EQ(json.ToText(), R"({"type":"sinGroup","id":"debts"})");

    SinGroup loaded(&parish.game);
    loaded.FromJSON(json);
    ASSERT_EQ(loaded.sins.size(), 2u);
    // The loaded members refer to the deck's own rows, which is why the saved node needs no sin
    // data.
    EXPECT_EQ(loaded.sins[0]->data, Debts().sins[0]);
    EXPECT_EQ(loaded.sins[1]->data, Debts().sins[1]);
    EXPECT_EQ(loaded.ToJSON(), json);
}

TEST_F(SinGroupCard, AGroupIdInTwoDecksLoadsTheFirstDecksGroup) {
    parish.AddRow({.id = 9, .group = "debts"}, "Town");
    SinGroup loaded(&parish.game);
    // The saved node carries no deck name, so the id alone decides and the deck searched first
    // wins; the Town group with its single member is not reached.
    loaded.FromJSON(SinGroup(&parish.game, Debts()).ToJSON());
    ASSERT_EQ(loaded.sins.size(), 2u);
    EXPECT_EQ(loaded.GetDeck(), "Hamlet");
}

TEST_F(SinGroupCard, LoadingAMissingGroupThrows) {
    SinGroup loaded(&parish.game);
    // Written as try and catch because the message is checked too, which EXPECT_THROW does not do.
    // Without FAIL the test would pass if nothing were thrown.
    try {
        loaded.FromJSON(Engine::Json::ParseText(R"({"type":"sinGroup","id":"gone"})").value.value());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find sin group data for id: gone");
    }
}

}  // namespace
