/*
 * Runs the family through its table, its nights, its upkeep and its save. Rows of CSV text become
 * members, and the first three start out joined. Advance is a routine that works through the
 * joined members in table order, adding a neglect point to one without allowance and slowly taking
 * points away from one with it. The points decide the state, and reaching Critical or Dead shows a
 * message or ends the game. Most tests set a member's fields by hand, play some nights with
 * RunNight and read the fields back.
 */
#include "rules/Family.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/RoutineHost.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"

namespace {

using Vaskor::Family;
using Vaskor::FamilyMember;
using MemberID = Family::MemberID;
using State = FamilyMember::State;

// Rows must follow this column order. In "A,Ada,2,letter,a_crit,AEnd,,a_join,Female" the empty
// seventh field is DeathNoEnding, so this member dies with the ending AEnd.
constexpr const char* kHeader =
    "ID,DisplayName,Upkeep,CriticalEffect,CriticalString,DeathEnding,DeathNoEnding,JoinDescription,Gender\n";

// A family table of the given rows (after the header).
Vaskor::GameData FamilyData(const std::string& rows) {
    Vaskor::GameData data = TestSupport::ShippedData();
    data.family = kHeader + rows;
    return data;
}

// Runs one night's advance to its end; returns the frames it took.
int RunNight(TestSupport::MetersGame& parish, Engine::App& app) {
    // The night is a routine that may wait for a popup, so frames are stepped until it finishes.
    // The cap of 1000 turns a night that never ends into a failed IsDone check instead of a hang.
    Engine::RoutineHost host;
    const Engine::RoutineHandle night = host.Start(parish.game.family->Advance());
    int frames = 0;
    while (night.IsRunning() && frames < 1000) {
        app.Step(app.TargetFrameTime());
        ++frames;
    }
    EXPECT_TRUE(night.IsDone());
    return frames;
}

// Dereferences without a check, so the id must have a row in the table; GetMember gives null for
// Invalid and for a member whose row is absent.
FamilyMember& Member(TestSupport::MetersGame& parish, MemberID id) { return *parish.game.family->GetMember(id); }

// ---- Table -----------------------------------------------------------------

TEST(Family, ShippedTableHasTheSixMembersInOrder) {
    const Vaskor::GameData& data = TestSupport::ShippedData();
    TestSupport::LogCapture log;
    TestSupport::MetersGame parish(data);
    EXPECT_EQ(log.Warnings(), 0u);

    const Family& family = *parish.game.family;
    const char* ids[] = {"Self", "Spouse", "Daughter", "Infant", "MotherInLaw", "SonInLaw"};
    ASSERT_EQ(family.members().size(), 6u);
    for (int i = 0; i < Family::kMemberCount; ++i) {
        const FamilyMember& member = family.members()[i];
        EXPECT_EQ(member.id, ids[i]);
        EXPECT_FALSE(member.name.empty());
        EXPECT_GT(member.cost, 0);
        EXPECT_NE(member.criticalEffectType, FamilyMember::EffectType::None) << member.id;
        EXPECT_FALSE(member.criticalEffectString.empty());
        // Comparing the two empty() results for inequality works as an exclusive or: exactly one
        // of the two texts must be filled in.
        EXPECT_NE(member.criticalEffectEnding.empty(), member.criticalEffectNoEnding.empty())
            << member.id << " dies either with an ending or with a message";
        EXPECT_FALSE(member.joinMessageID.empty());
        EXPECT_EQ(member.active, i < 3);
        EXPECT_TRUE(member.hasAllowance);
    }
    // nextMember is the index of the next one to join, so with indexes 0 to 2 active it is 3, and
    // lastMember is the one just before it.
    EXPECT_EQ(family.nextMember(), 3);
    EXPECT_EQ(parish.game.family->lastMember(), &Member(parish, MemberID::Daughter));
    EXPECT_EQ(parish.game.family->GetMember(MemberID::Invalid), nullptr);
}

TEST(Family, FromCSVReadsEffectsAndGender) {
    TestSupport::LogCapture log;
    // The third row carries two unknown words. The effect "shout" falls back to None, and the
    // gender "Other" falls back to Male with a warning.
    TestSupport::MetersGame parish(FamilyData("A,Ada,2,letter,a_crit,AEnd,,a_join,Female\n"
                                              "B,Bo,1,popup,b_crit,,b_dead,b_join,Male\n"
                                              "C,Cy,0,shout,c_crit,,,c_join,Other\n"));
    const auto& members = parish.game.family->members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].criticalEffectType, FamilyMember::EffectType::Letter);
    EXPECT_EQ(members[0].gender, IPerson::Gender::Female);
    EXPECT_EQ(members[0].criticalEffectEnding, "AEnd");
    EXPECT_EQ(members[1].criticalEffectType, FamilyMember::EffectType::Popup);
    EXPECT_EQ(members[1].criticalEffectNoEnding, "b_dead");
    EXPECT_EQ(members[2].criticalEffectType, FamilyMember::EffectType::None);
    EXPECT_EQ(members[2].gender, IPerson::Gender::Male);
    EXPECT_TRUE(log.Contains("[GenderFromString] Unknown gender: Other"));
}

TEST(Family, TableWithFewerRowsWarnsAndLeavesTheRestAbsent) {
    TestSupport::LogCapture log;
    TestSupport::MetersGame parish(FamilyData("Self,You,1,popup,s,Starved,,j,Male\n"
                                              "Spouse,Hedda,2,popup,p,,q,j,Female\n"));
    EXPECT_TRUE(log.Contains("[Family] The family table must have 6 rows, one per member; it has 2."));

    Family& family = *parish.game.family;
    EXPECT_EQ(family.members().size(), 2u);
    EXPECT_EQ(family.nextMember(), 2);
    EXPECT_EQ(family.GetMember(MemberID::Daughter), nullptr);
    EXPECT_EQ(family.lastMember(), family.GetMember(MemberID::Spouse));
    // The next index is 2, but there is no row 2, so nobody can join and the result is null. The
    // upkeep is then the two rows' costs, 1 + 2 = 3.
    EXPECT_EQ(family.TryIncreaseUpkeep(), nullptr);
    EXPECT_EQ(family.ComputeUpkeep(), 3);
    // at() throws on a missing key, so this also shows that a member without a row still has an
    // upkeep entry, of zero.
    EXPECT_EQ(parish.game.bonuses->familyUpkeeps.at(MemberID::SonInLaw), 0);

    Engine::App app;
    RunNight(parish, app);
    // Neither a night nor a save and load may step past the two rows; the next index stays at 2
    // instead of returning to the usual 3.
    family.FromJSON(family.ToJSON());
    EXPECT_EQ(family.nextMember(), 2);
}

TEST(Family, TableWithMoreRowsKeepsTheFirstSix) {
    TestSupport::LogCapture log;
    std::string rows;
    // Builds rows M0 to M6, one more than there are members; the last is dropped and the warning
    // gives the full count of 7.
    for (int i = 0; i < 7; ++i) rows += "M" + std::to_string(i) + ",N,1,popup,k,,d,j,Male\n";
    TestSupport::MetersGame parish(FamilyData(rows));
    EXPECT_EQ(parish.game.family->members().size(), 6u);
    EXPECT_TRUE(log.Contains("it has 7."));
}

TEST(Family, UnreadableTablesLeaveNoMembers) {
    // The first table has a row shorter than its header, and the second a well-formed row but too
    // few columns. Both must leave an empty family that can still be asked for its upkeep and last
    // member.
    for (const char* table : {"ID,DisplayName\nSelf\n", "ID,DisplayName\nSelf,You\n", ""}) {
        TestSupport::LogCapture log;
        Vaskor::GameData data = TestSupport::ShippedData();
        data.family = table;
        TestSupport::MetersGame parish(data);
        EXPECT_TRUE(parish.game.family->members().empty()) << table;
        EXPECT_EQ(parish.game.family->lastMember(), nullptr);
        EXPECT_GE(log.Warnings(), 1u) << table;
        EXPECT_EQ(parish.game.family->ComputeUpkeep(), 0);
    }
}

// ---- Nights ----------------------------------------------------------------

class NeglectedMember : public ::testing::TestWithParam<MemberID> {};

TEST_P(NeglectedMember, ShowsItsCriticalEffectOnTheThirdNightAndDiesOnTheFourth) {
    TestSupport::MetersGame parish;
    Engine::App app;
    FamilyMember& member = Member(parish, GetParam());
    // The later members have not joined at the start and would be skipped, so the member is made
    // active by hand. The others keep their allowance and gather no points, so whatever is shown
    // comes from this one.
    member.active = true;
    member.hasAllowance = false;

    // One point is added each night: 1 and 2 are Tense, 3 is Critical and 4 is Dead. Index night -
    // 1 holds the state expected after that night.
    const std::vector<State> states = {State::Tense, State::Tense, State::Critical, State::Dead};
    for (int night = 1; night <= 4; ++night) {
        RunNight(parish, app);
        EXPECT_EQ(member.neglectPoints, night);
        EXPECT_EQ(member.lastState(), states[night - 1]) << "night " << night;
        if (night < 3) {
            EXPECT_TRUE(parish.presentation->shown.empty());
        }
        if (night == 3) {
            const std::string& key = member.criticalEffectString;
            // A letter is shown as three keys in one call, built from the critical string with
            // "_header" and "_signature" added around it; a popup shows the bare key.
            const std::vector<std::vector<std::string>> expected =
                member.criticalEffectType == FamilyMember::EffectType::Letter
                    ? std::vector<std::vector<std::string>>{{key + "_header", key, key + "_signature"}}
                    : std::vector<std::vector<std::string>>{{key}};
            EXPECT_EQ(parish.presentation->shown, expected);
            EXPECT_EQ(parish.game.loop->endGameCount, 0);
        }
    }
    // The fourth night takes one of two paths. Without an ending id the game goes on and the death
    // message is the last thing shown; with one the game ends once, with no category, and the
    // current try is cleared.
    if (member.criticalEffectEnding.empty()) {
        EXPECT_EQ(parish.game.loop->endGameCount, 0);
        EXPECT_EQ(parish.presentation->shown.back(), std::vector<std::string>{member.criticalEffectNoEnding});
    } else {
        EXPECT_EQ(parish.game.loop->endGameCount, 1);
        EXPECT_EQ(parish.game.loop->lastEndingId, member.criticalEffectEnding);
        EXPECT_EQ(parish.game.loop->lastEndingCategory, nullptr);
        EXPECT_FALSE(parish.game.time->currentTry.has_value());
    }

    // The dead stay dead: no further nights, allowance or not.
    parish.game.time->currentTry = GameHistory::Entry{"Peter"};
    // The current try was filled in again because an ending clears it. Restoring the allowance as
    // well shows that a dead member gains no points and loses none: the count stays at 4.
    member.hasAllowance = true;
    RunNight(parish, app);
    EXPECT_EQ(member.neglectPoints, 4);
    EXPECT_EQ(member.lastState(), State::Dead);
}

INSTANTIATE_TEST_SUITE_P(EveryMember, NeglectedMember,
                         ::testing::Values(MemberID::Self, MemberID::Spouse, MemberID::Daughter, MemberID::Infant,
                                           MemberID::MotherInLaw, MemberID::SonInLaw));

TEST(FamilyNights, AnEndingStopsTheLaterMembersThatNight) {
    TestSupport::MetersGame parish;
    Engine::App app;
    FamilyMember& self = Member(parish, MemberID::Self);
    FamilyMember& daughter = Member(parish, MemberID::Daughter);
    // The case depends on Self dying with an ending, since a death that only shows a message would
    // not cut the night short.
    ASSERT_FALSE(self.criticalEffectEnding.empty());
    self.hasAllowance = false;
    daughter.hasAllowance = false;
    for (int night = 0; night < 4; ++night) RunNight(parish, app);

    EXPECT_EQ(parish.game.loop->lastEndingId, self.criticalEffectEnding);
    EXPECT_EQ(self.neglectPoints, 4);
    // Both reach 3 points on the third night. On the fourth, Self comes first and ends the game,
    // so the Daughter's turn never comes and she stays at 3, Critical.
    EXPECT_EQ(daughter.neglectPoints, 3);
    EXPECT_EQ(daughter.lastState(), State::Critical);
}

TEST(FamilyNights, AllowanceTakesAPointAwayEverySecondNight) {
    TestSupport::MetersGame parish;
    Engine::App app;
    FamilyMember& spouse = Member(parish, MemberID::Spouse);
    spouse.neglectPoints = 2;

    struct Night {
        int points;
        int counter;
        State state;
    };
    // With allowance the counter goes from 0 to 1 on one night; on the next it returns to 0 and a
    // point is taken. Two points therefore need four nights, and the state stays Tense until the
    // last point is gone.
    const Night expected[] = {{2, 1, State::Tense}, {1, 0, State::Tense}, {1, 1, State::Tense}, {0, 0, State::Normal}};
    for (const Night& night : expected) {
        RunNight(parish, app);
        EXPECT_EQ(spouse.neglectPoints, night.points);
        EXPECT_EQ(spouse.decayAccum, night.counter);
        EXPECT_EQ(spouse.lastState(), night.state);
    }
    RunNight(parish, app);
    EXPECT_EQ(spouse.decayAccum, 0);  // nothing left to decay
}

TEST(FamilyNights, NeglectRestartsTheDecayCounter) {
    TestSupport::MetersGame parish;
    Engine::App app;
    FamilyMember& daughter = Member(parish, MemberID::Daughter);
    daughter.neglectPoints = 1;
    // One night with allowance brings the counter to 1, halfway to losing a point. The neglected
    // night then adds a point, 1 + 1 = 2, and sets the counter to 0, so the earlier good night no
    // longer counts.
    RunNight(parish, app);
    EXPECT_EQ(daughter.decayAccum, 1);
    daughter.hasAllowance = false;
    RunNight(parish, app);
    EXPECT_EQ(daughter.neglectPoints, 2);
    EXPECT_EQ(daughter.decayAccum, 0);
}

TEST(FamilyNights, MembersNotJoinedDoNotAdvance) {
    TestSupport::MetersGame parish;
    Engine::App app;
    FamilyMember& infant = Member(parish, MemberID::Infant);
    // Without allowance a joined member would gain a point here; the Infant is not active yet and
    // stays at 0.
    infant.hasAllowance = false;
    RunNight(parish, app);
    EXPECT_EQ(infant.neglectPoints, 0);
}

TEST(FamilyNights, TheNightWaitsUntilThePopupIsClosed) {
    TestSupport::MetersGame parish;
    Engine::App app;
    parish.presentation->popupFrames = 5;
    FamilyMember& self = Member(parish, MemberID::Self);
    FamilyMember& spouse = Member(parish, MemberID::Spouse);
    // Two points and a night without allowance bring Self to 3, which opens the critical popup.
    // The Spouse comes later in the order, so her decay counter shows whether the night has moved
    // on.
    self.neglectPoints = 2;
    self.hasAllowance = false;
    spouse.neglectPoints = 1;

    Engine::RoutineHost host;
    const Engine::RoutineHandle night = host.Start(parish.game.family->Advance());
    EXPECT_TRUE(night.IsRunning());
    EXPECT_EQ(spouse.decayAccum, 0);  // still waiting on the Self popup
    // The popup stays open for 5 frames, so a limit of 20 leaves room to finish, and the count of
    // at least 5 below shows that the night really waited.
    EXPECT_TRUE(app.RunUntil([&] { return night.IsDone(); }, 20));
    EXPECT_EQ(spouse.decayAccum, 1);
    EXPECT_GE(app.FrameCount(), 5);
}

TEST(FamilyNights, ToleranceComesFromTheBonuses) {
    TestSupport::MetersGame parish;
    Engine::App app;
    // The bonus moves both limits by 2, so Critical comes at 3 + 2 = 5 points and Dead at 4 + 2 =
    // 6.
    parish.game.bonuses->AddBonus("FamilyTolerance(Spouse,2)");
    FamilyMember& spouse = Member(parish, MemberID::Spouse);
    spouse.hasAllowance = false;
    for (int night = 0; night < 5; ++night) RunNight(parish, app);
    EXPECT_EQ(spouse.lastState(), State::Critical);
    EXPECT_EQ(parish.presentation->shown.size(), 1u);  // the critical effect, on the fifth night
    RunNight(parish, app);
    EXPECT_EQ(spouse.lastState(), State::Dead);
    EXPECT_EQ(parish.game.loop->lastEndingId, spouse.criticalEffectEnding);
}

// ---- Upkeep ----------------------------------------------------------------

TEST(FamilyUpkeep, SumsTheJoinedMembersWithAllowance) {
    TestSupport::MetersGame parish;
    Family& family = *parish.game.family;
    // A reference, not a copy, so the sums below use the upkeeps as they stand after the bonus is
    // added.
    auto& upkeeps = parish.game.bonuses->familyUpkeeps;
    Member(parish, MemberID::Spouse).hasAllowance = false;
    EXPECT_EQ(family.ComputeUpkeep(), upkeeps.at(MemberID::Self) + upkeeps.at(MemberID::Daughter));

    parish.game.bonuses->AddBonus("FamilyUpkeep(Daughter,2)");
    EXPECT_EQ(family.ComputeUpkeep(), upkeeps.at(MemberID::Self) + upkeeps.at(MemberID::Daughter));
    // The coins are read before the charge because ChargeUpkeep changes them; the booking must
    // take exactly the sum that ComputeUpkeep reports.
    const int before = parish.game.purse->goldCoins;
    family.ChargeUpkeep();
    EXPECT_EQ(parish.game.purse->goldCoins, before - family.ComputeUpkeep());
    const Vaskor::Transaction& line = parish.game.purse->GetLastDayLog().back();
    EXPECT_EQ(line.description, "Family Upkeep");
    EXPECT_EQ(line.category, "");
    EXPECT_TRUE(parish.presentation->coins.empty());
}

TEST(FamilyUpkeep, NothingIsBookedForZero) {
    TestSupport::MetersGame parish;
    for (FamilyMember* member : {&Member(parish, MemberID::Self), &Member(parish, MemberID::Spouse),
                                 &Member(parish, MemberID::Daughter)}) {
        member->hasAllowance = false;
    }
    parish.game.family->ChargeUpkeep();
    // The one line was there before the charge, along with the 5 coins. A sum of zero must add no
    // empty line to the log.
    EXPECT_EQ(parish.game.purse->GetLastDayLog().size(), 1u);
    EXPECT_EQ(parish.game.purse->goldCoins, 5);
}

TEST(FamilyUpkeep, MembersJoinInOrderUntilAllHave) {
    TestSupport::MetersGame parish;
    Family& family = *parish.game.family;
    // Each call activates the member at the next index and returns it. After the SonInLaw the
    // index is 6, one past the end, and further calls give null.
    EXPECT_EQ(family.TryIncreaseUpkeep(), &Member(parish, MemberID::Infant));
    EXPECT_EQ(family.TryIncreaseUpkeep(), &Member(parish, MemberID::MotherInLaw));
    EXPECT_EQ(family.TryIncreaseUpkeep(), &Member(parish, MemberID::SonInLaw));
    EXPECT_TRUE(Member(parish, MemberID::SonInLaw).active);
    EXPECT_EQ(family.TryIncreaseUpkeep(), nullptr);
    EXPECT_EQ(family.nextMember(), 6);
    EXPECT_EQ(family.lastMember(), &Member(parish, MemberID::SonInLaw));

    // Reset undoes the joins as well, back to the three who start out active.
    family.Reset();
    EXPECT_EQ(family.nextMember(), 3);
    EXPECT_FALSE(Member(parish, MemberID::SonInLaw).active);
}

// ---- Save ------------------------------------------------------------------

TEST(FamilySave, RoundTripKeepsTheDecayCounter) {
    TestSupport::MetersGame parish;
    Engine::App app;
    Family& family = *parish.game.family;
    // The Infant joins here, so the night below reaches it: without allowance it ends with 1 point
    // and is saved as Tense.
    family.TryIncreaseUpkeep();
    Member(parish, MemberID::Spouse).neglectPoints = 2;
    Member(parish, MemberID::Infant).hasAllowance = false;
    RunNight(parish, app);
    const Engine::Json saved = family.ToJSON();
    // The text pins down the key names and their order, including the spelling "decayAcuum";
    // renaming a key here changes the save format. After one night with allowance the Spouse still
    // has 2 points, the counter is 1, and Tense is written as 1.
    EXPECT_EQ(saved["members"][1].ToText(),
              "{\"hasAllowance\":true,\"active\":true,\"neglectPoints\":2,\"decayAcuum\":1,\"lastState\":1}");

    TestSupport::MetersGame other;
    other.game.family->FromJSON(saved);
    EXPECT_EQ(other.game.family->ToJSON(), saved);
    EXPECT_EQ(Member(other, MemberID::Spouse).decayAccum, 1);
    EXPECT_EQ(Member(other, MemberID::Infant).lastState(), State::Tense);
}

TEST(FamilySave, ShortLongAndBadSectionsLoadSafely) {
    TestSupport::MetersGame parish;
    Family& family = *parish.game.family;
    Member(parish, MemberID::SonInLaw).decayAccum = 1;
    // Eight entries for six members, with values out of range: a next index of 9 loads as 3, -2
    // points as 0 and state 8 as Normal. The log is captured after the parish is built, so the
    // three warnings come from this load alone.
    const auto parsed = Engine::Json::ParseText(
        "{\"nextMember\":9,\"members\":[{\"hasAllowance\":true,\"active\":true,\"neglectPoints\":-2,"
        "\"lastState\":8},{},{},{},{},{},{\"active\":true},{\"active\":true}]}");
    TestSupport::LogCapture log;
    family.FromJSON(*parsed.value);
    EXPECT_EQ(family.nextMember(), 3);
    EXPECT_EQ(Member(parish, MemberID::Self).neglectPoints, 0);
    EXPECT_EQ(Member(parish, MemberID::Self).lastState(), State::Normal);
    EXPECT_FALSE(Member(parish, MemberID::Spouse).active);  // a missing key reads as false
    EXPECT_EQ(log.Warnings(), 3u);

    // Only the first member has an entry. An entry that lacks keys overwrites with defaults, but a
    // member without any entry keeps the values it had, here the Daughter's 2 points.
    const auto shorter = Engine::Json::ParseText("{\"nextMember\":4,\"members\":[{\"active\":true}]}");
    Member(parish, MemberID::Daughter).neglectPoints = 2;
    family.FromJSON(*shorter.value);
    EXPECT_EQ(family.nextMember(), 4);
    EXPECT_EQ(Member(parish, MemberID::Daughter).neglectPoints, 2);  // no entry: kept
}

}  // namespace
