/*
 * Checks how first and family names are read from two CSV texts and then drawn at random. Loading
 * sorts the first names into a male and a female list by their Sex column and puts family names in
 * a third. Drawing uses the shared random generator, and problems in either step are logged as
 * warnings instead of thrown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "rules/NameManager.h"
#include "support/LogCapture.h"

namespace {

// Wido's unknown gender is there to exercise the fallback: he lands in the male list, after Odo
// and Berin.
const char* kFirstNames =
    "Sex,Name\n"
    "Male,Odo\n"
    "Female,Agna\n"
    "Male,Berin\n"
    "Other,Wido\n";
const char* kFamilyNames = "Name\nReed\nThatch\n";

bool In(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(NameManagerTest, ReadsNamesByGenderInTableOrder) {
    TestSupport::LogCapture log;
    NameManager names(kFirstNames, kFamilyNames);
    EXPECT_EQ(names.maleNames, (std::vector<std::string>{"Odo", "Berin", "Wido"}));
    EXPECT_EQ(names.femaleNames, (std::vector<std::string>{"Agna"}));
    EXPECT_EQ(names.familyNames, (std::vector<std::string>{"Reed", "Thatch"}));
    EXPECT_TRUE(log.Contains("[GenderFromString] Unknown gender: Other"));
}

TEST(NameManagerTest, DrawsFromTheRightList) {
    Engine::Random random(3);
    // The generator is a local, so the shared pointer must be cleared before the test returns, or
    // later draws would use a dead object. The checks between are EXPECTs, which do not leave the
    // test early.
    Engine::Random::SetShared(&random);
    NameManager names(kFirstNames, kFamilyNames);
    std::set<std::string> neutral;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(In(names.maleNames, names.GetFirstName(IPerson::Gender::Male)));
        EXPECT_EQ(names.GetFirstName(IPerson::Gender::Female), "Agna");
        EXPECT_TRUE(In(names.familyNames, names.GetFamilyName()));
        neutral.insert(names.GetFirstName(IPerson::Gender::Neutral));
    }
    // A neutral name is a man's or a woman's, and both come up.
    EXPECT_TRUE(neutral.count("Agna"));
    EXPECT_GT(neutral.size(), 1u);
    for (const std::string& name : neutral) EXPECT_TRUE(In(names.maleNames, name) || name == "Agna");
    Engine::Random::SetShared(nullptr);
}

TEST(NameManagerTest, MissingTableLoadsNothing) {
    TestSupport::LogCapture log;
    // An empty family text stops the whole load: the first names are good, yet they are not read
    // either.
    NameManager names(kFirstNames, "");
    EXPECT_TRUE(names.maleNames.empty());
    EXPECT_TRUE(names.familyNames.empty());
    EXPECT_TRUE(log.Contains("[NameManager] Cannot load names."));
}

TEST(NameManagerTest, BadTableWarnsAndKeepsTheOther) {
    TestSupport::LogCapture log;
    // The row has three fields under a two-column header. That rejects the whole first-name table,
    // but the two family names still load.
    NameManager names("Sex,Name\nMale,Odo,extra\n", kFamilyNames);
    EXPECT_TRUE(names.maleNames.empty());
    EXPECT_EQ(names.familyNames.size(), 2u);
    EXPECT_TRUE(log.Contains("[NameManager] Cannot load first names: Bad CSV format."));
}

TEST(NameManagerTest, DrawingFromAnEmptyListWarnsAndGivesAnEmptyName) {
    TestSupport::LogCapture log;
    NameManager names;
    EXPECT_EQ(names.GetFirstName(IPerson::Gender::Female), "");
    EXPECT_EQ(names.GetFamilyName(), "");
    EXPECT_TRUE(log.Contains("[NameManager] No female first names to draw from."));
    EXPECT_TRUE(log.Contains("[NameManager] No family names to draw from."));
}

}  // namespace
