// The voice pools: the table of contents, a pool table filled once from it,
// a pool's pick by gender and a voice set's clip by category and direction.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"
#include "engine/RoutineHost.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "support/ContentRoot.h"
#include "support/LogCapture.h"
#include "ui/PersonSoundData.h"
#include "ui/PoolTable.h"
#include "ui/SoundPool.h"

namespace {

using Vaskor::CategoryExtreme;
using Vaskor::DeadlySin;
using Vaskor::PersonSoundData;
using Vaskor::PoolTable;
using Vaskor::PoolTableOfContents;
using Vaskor::SoundPool;

std::shared_ptr<RandomPerson> Villager(IPerson::Gender gender, const std::string& profession = "Baker") {
    auto person = std::make_shared<RandomPerson>();
    auto data = std::make_shared<PersonData>();
    data->gender = gender;
    data->profession = profession;
    person->InitializeData(data);
    return person;
}

// A voice set whose every clip is named after its key, "<set>/<key>".
std::string VoiceSet(const std::string& set, const std::string& leaveOut = "") {
    std::string text = "{";
    for (const char* key : {"boast", "humility", "avarice", "modesty", "lust", "chastity", "anger", "patience",
                            "nonchalance", "diligence", "consumption", "abstinence", "envy", "kindness", "special"}) {
        if (key == leaveOut) continue;
        // The text is longer than its opening brace once an entry has been written, so a comma
        // goes before each entry but the first. A left-out key is missing altogether, not empty.
        if (text.size() > 1) text += ",";
        text += "\"" + std::string(key) + "\": \"" + set + "/" + key + "\"";
    }
    return text + "}";
}

TEST(PoolTableOfContentsTest, OneNamePerNonEmptyLineWhateverTheLineEnds) {
    TestSupport::LogCapture log;
    // The input mixes three line endings: CR LF after Baker, a lone CR after Miller and LF after
    // Smith. Empty lines between them are dropped without a warning.
    EXPECT_EQ(PoolTableOfContents::Read("Baker\r\n\r\nMiller\rSmith\n\nMason", "Test"),
              (std::vector<std::string>{"Baker", "Miller", "Smith", "Mason"}));
    EXPECT_TRUE(PoolTableOfContents::Read("\r\n\n", "Test").empty());
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST(PoolTableOfContentsTest, LinesThatLeaveTheFolderAreRefused) {
    TestSupport::LogCapture log;
    // Two dots are refused as a whole path part, wherever they stand, and so is a leading slash;
    // inside a name, as in Weird..Name, they are plain characters. That leaves four refused lines
    // and two names.
    EXPECT_EQ(PoolTableOfContents::Read("../Secret\nBaker\nold/../../x\n/etc/passwd\n..\nWeird..Name\n", "Test"),
              (std::vector<std::string>{"Baker", "Weird..Name"}));
    EXPECT_EQ(log.Warnings(), 4u);
    EXPECT_TRUE(log.Contains("[Test] Table-of-contents line refused: ../Secret"));
}

class SoundPoolTable : public ::testing::Test {
protected:
    // Writes the voice sets and two pools but no table of contents; a test adds the one it needs
    // before Load. The second pool's own name has spaces and its file name has none, which tells
    // the two possible keys apart.
    SoundPoolTable() {
        content.Write("Sounds/Voices/M1.json", VoiceSet("M1"));
        content.Write("Sounds/Voices/M2.json", VoiceSet("M2"));
        content.Write("Sounds/Voices/F1.json", VoiceSet("F1"));
        content.Write("Sounds/Pools/Baker.json",
                      R"({"name": "Baker", "maleSets": ["Sounds/Voices/M1", "Sounds/Voices/M2"],
                          "femaleSets": ["Sounds/Voices/F1"]})");
        content.Write("Sounds/Pools/LadyoftheManor.json",
                      R"({"name": "Lady of the Manor", "maleSets": [], "femaleSets": ["Sounds/Voices/F1"]})");
    }

    // Start runs the load to its end without a frame, so the table can be used as soon as this
    // returns.
    void Load() {
        host.Start(table.Load());
        ASSERT_TRUE(table.IsLoaded()) << "the load waits for nothing";
    }

    TestSupport::LogCapture log;
    TestSupport::ContentRoot content;
    Engine::App app;
    Engine::RoutineHost host;
    // The name given here heads the table's own warnings, as in "[SoundCache]"; those about a
    // pool's content begin with "[SoundPool]".
    PoolTable<SoundPool> table{"SoundCache"};
};

TEST_F(SoundPoolTable, IsAbsentUntilLoaded) {
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.Get("Baker"), nullptr);
}

TEST_F(SoundPoolTable, StoresEachListedPoolUnderItsOwnName) {
    content.Write("Sounds/Pools/ToC.txt", "Baker\r\n\r\nLadyoftheManor\r\n");
    Load();
    EXPECT_EQ(table.Count(), 2u);
    ASSERT_NE(table.Get("Baker"), nullptr);
    EXPECT_EQ(table.Get("Baker")->maleSets.size(), 2u);
    EXPECT_EQ(table.Get("Baker")->femaleSets.size(), 1u);
    EXPECT_NE(table.Get("Lady of the Manor"), nullptr);
    EXPECT_EQ(table.Get("LadyoftheManor"), nullptr);
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(SoundPoolTable, ALaterPoolOfTheSameNameReplacesTheEarlier) {
    content.Write("Sounds/Pools/Baker2.json", R"({"name": "Baker", "maleSets": [], "femaleSets": []})");
    content.Write("Sounds/Pools/ToC.txt", "Baker\nBaker2\n");
    Load();
    EXPECT_EQ(table.Count(), 1u);
    // Both files call themselves Baker; the second in the list wins, as its empty male list shows.
    EXPECT_TRUE(table.Get("Baker")->maleSets.empty());
}

TEST_F(SoundPoolTable, ASecondLoadEndsAtOnceWithoutReading) {
    content.Write("Sounds/Pools/ToC.txt", "Baker\n");
    Load();
    // The list now has two names, so a count of 1 shows that the loaded table did not read it
    // again.
    content.Write("Sounds/Pools/ToC.txt", "Baker\nLadyoftheManor\n");
    Load();
    EXPECT_EQ(table.Count(), 1u);
}

TEST_F(SoundPoolTable, MissingOrBrokenAssetsAreWarnedAboutAndSkipped) {
    content.Write("Sounds/Pools/Broken.json", "[1, 2");
    content.Write("Sounds/Pools/Odd.json", R"({"maleSets": ["Sounds/Voices/Nobody", "Sounds/Voices/M1"]})");
    content.Write("Sounds/Pools/ToC.txt", "Missing\nBroken\nOdd\n../Baker\nBaker\n");
    Load();
    // Of the five lines, Missing has no file, Broken is cut-off JSON and ../Baker is refused; Odd
    // and Baker remain, and a bad line does not stop the ones after it.
    EXPECT_EQ(table.Count(), 2u);
    EXPECT_NE(table.Get("Baker"), nullptr);
    // A pool without a name goes by its file name; a set that is missing is left out.
    ASSERT_NE(table.Get("Odd"), nullptr);
    EXPECT_EQ(table.Get("Odd")->maleSets.size(), 1u);
    EXPECT_TRUE(log.Contains("[SoundPool] Sounds/Pools/Broken is not a JSON object"));
    EXPECT_TRUE(log.Contains("[SoundCache] Table-of-contents line refused: ../Baker"));
}

TEST_F(SoundPoolTable, AMissingTableOfContentsLeavesAnEmptyLoadedTable) {
    // Load also checks that the table counts as loaded, so a missing list still ends the load,
    // with nothing in the table.
    Load();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(log.Contains("[SoundCache] No table of contents at Sounds/Pools/ToC."));
}

TEST_F(SoundPoolTable, PicksAVoiceSetOfThePersonsGender) {
    content.Write("Sounds/Pools/ToC.txt", "Baker\nLadyoftheManor\n");
    Load();
    // The shared generator points at this local one, so it is reset to null before the test
    // returns. The fixed seed makes the 40 picks repeatable, and the set shows that both male
    // voices come up.
    Engine::Random random(5);
    Engine::Random::SetShared(&random);
    std::set<std::string> male;
    for (int i = 0; i < 40; ++i) {
        male.insert(
            table.Get("Baker")->Get(*Villager(IPerson::Gender::Male), DeadlySin::Lust, CategoryExtreme::Sin, false));
    }
    EXPECT_EQ(male, (std::set<std::string>{"M1/lust", "M2/lust"}));
    EXPECT_EQ(
        table.Get("Baker")->Get(*Villager(IPerson::Gender::Female), DeadlySin::Envy, CategoryExtreme::Virtue, false),
        "F1/kindness");
    // No male voices in that pool.
    EXPECT_EQ(table.Get("Lady of the Manor")
                  ->Get(*Villager(IPerson::Gender::Male), DeadlySin::Lust, CategoryExtreme::Sin, true),
              "");
    // An empty side of a pool is a normal case: the clip is empty, even with the fallback allowed,
    // and nothing is logged. The neutral gender below belongs to no side and does warn.
    EXPECT_EQ(log.Warnings(), 0u);

    EXPECT_EQ(table.Get("Baker")->Get(*Villager(IPerson::Gender::Neutral), DeadlySin::Lust, CategoryExtreme::Sin, true),
              "");
    EXPECT_TRUE(log.Contains("[SoundPool] Did not expect neutral gender... how? Why?"));
    Engine::Random::SetShared(nullptr);
}

TEST(PersonSoundDataTest, EachCategoryHasASinAndAVirtueClip) {
    const auto set = PersonSoundData::FromJSON(*Engine::Json::ParseText(VoiceSet("V")).value);
    struct Case {
        DeadlySin category;
        const char* sin;
        const char* virtue;
    };
    for (const Case& c :
         {Case{DeadlySin::Boast, "V/boast", "V/humility"}, Case{DeadlySin::Avarice, "V/avarice", "V/modesty"},
          Case{DeadlySin::Lust, "V/lust", "V/chastity"}, Case{DeadlySin::Anger, "V/anger", "V/patience"},
          Case{DeadlySin::Nonchalance, "V/nonchalance", "V/diligence"},
          Case{DeadlySin::Consumption, "V/consumption", "V/abstinence"},
          Case{DeadlySin::Envy, "V/envy", "V/kindness"}}) {
        // The fallback is off, so a missing clip would show as an empty string instead of being
        // covered by the special one.
        EXPECT_EQ(set.GetSound(c.category, CategoryExtreme::Sin, false), c.sin);
        EXPECT_EQ(set.GetSound(c.category, CategoryExtreme::Virtue, false), c.virtue);
    }
    // An invalid category has no clip of its own and is treated like an empty one.
    EXPECT_EQ(set.GetSound(DeadlySin::Invalid, CategoryExtreme::Sin, false), "");
    EXPECT_EQ(set.GetSound(DeadlySin::Invalid, CategoryExtreme::Sin, true), "V/special");
}

TEST(PersonSoundDataTest, AnEmptyClipFallsBackToTheSpecialOneOnlyWhenAsked) {
    // Only "anger" is left out, so the sin side is empty while the virtue side keeps its own clip
    // and ignores the fallback.
    const auto set = PersonSoundData::FromJSON(*Engine::Json::ParseText(VoiceSet("V", "anger")).value);
    EXPECT_EQ(set.GetSound(DeadlySin::Anger, CategoryExtreme::Sin, false), "");
    EXPECT_EQ(set.GetSound(DeadlySin::Anger, CategoryExtreme::Sin, true), "V/special");
    EXPECT_EQ(set.GetSound(DeadlySin::Anger, CategoryExtreme::Virtue, true), "V/patience");
}

TEST(PersonSoundDataTest, ARandomClipIsNeverTheSpecialOne) {
    const auto set = PersonSoundData::FromJSON(*Engine::Json::ParseText(VoiceSet("V")).value);
    Engine::Random random(11);
    Engine::Random::SetShared(&random);
    std::set<std::string> clips;
    for (int i = 0; i < 400; ++i) clips.insert(set.GetRandom());
    Engine::Random::SetShared(nullptr);
    // Fifteen keys less the special one leave 14, and each of them must come up in the 400 draws.
    EXPECT_EQ(clips.size(), 14u);
    EXPECT_FALSE(clips.count("V/special"));
}

}  // namespace
