// The strings table: rows by id, the "#ERROR" of a missing id, tables that
// cannot be read, the shipped table against the ids the game looks up, and
// a start-up that goes on past a broken table.

#include "core/StringManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/SaveManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "foundation/CSVReader.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/TempFolder.h"

namespace {

using Vaskor::StringManager;

TEST(StringManagerTest, ReadsEachRowAndALaterRowReplacesAnEarlierOne) {
    StringManager strings;
    // Four rows hold three ids: the second greeting replaces the first. The quoted text keeps its
    // comma, and the Note column is not needed for the lookup.
    strings.Initialize(
        "ID,String,Note\n"
        "greeting,\"Good morrow, Father.\",\n"
        "farewell,Go in peace.,draft\n"
        "greeting,Well met.,final\n"
        "number,42,\n");
    EXPECT_EQ(strings.strings.size(), 3u);
    EXPECT_EQ(strings.GetString("greeting"), "Well met.");
    EXPECT_EQ(strings.GetString("farewell"), "Go in peace.");
    EXPECT_EQ(strings.GetString("number"), "42");
    EXPECT_EQ(strings.GetString("nothing"), "#ERROR");
}

// The first table has a row of three fields under a two-column header. The whole table is then
// dropped, so even the well-formed row "kept" is not found.
TEST(StringManagerTest, ATableThatCannotBeReadLeavesNoTextsAndAWarning) {
    struct Case {
        const char* table;
        const char* warning;
    };
    for (const Case& c :
         {Case{"ID,String\nkept,yes\nbroken,too,many\n",
               "[StringManager] Cannot read the strings table: Bad CSV format."},
          Case{"Key,Text\nkept,yes\n", "[StringManager] The strings table needs the columns ID and String"},
          Case{"", "[StringManager] The strings table needs the columns ID and String"}}) {
        TestSupport::LogCapture log;
        StringManager strings;
        // A good table is loaded first, so the empty map below shows that a failed read also
        // clears the texts from before.
        strings.Initialize("ID,String\nold,text\n");
        strings.Initialize(c.table);
        EXPECT_TRUE(strings.strings.empty()) << c.table;
        EXPECT_EQ(strings.GetString("kept"), "#ERROR");
        EXPECT_TRUE(log.Contains(c.warning)) << c.table;
    }
}

// The ids the game builds from content and code: the family's messages
// (letters with their header and signature), the burning and the refused
// save.
std::vector<std::string> LookedUpIds(const Vaskor::GameData& data) {
    std::vector<std::string> ids{"save_upgrade_impossible", "burn_on_stake"};
    const Imbrel::CSVReader family(data.family);
    for (const Imbrel::CSVData& member : family.data()) {
        const std::string critical = member.Item("CriticalString");
        ids.push_back(critical);
        // A letter needs three texts: for a CriticalString "x" the ids are x, x_header and
        // x_signature.
        if (member.Item("CriticalEffect") == "letter") {
            ids.push_back(critical + "_header");
            ids.push_back(critical + "_signature");
        }
        // These cells may be empty, meaning there is nothing to look up. CriticalString above has
        // no such test, so its id is added for every row.
        for (const char* column : {"DeathNoEnding", "JoinDescription"}) {
            if (!member.Item(column).empty()) ids.push_back(member.Item(column));
        }
    }
    return ids;
}

TEST(StringManagerTest, TheShippedTableHasATextForEveryIdTheGameLooksUp) {
    const Vaskor::GameData& shipped = TestSupport::ShippedData();
    TestSupport::LogCapture log;
    StringManager strings;
    strings.Initialize(shipped.strings);
    // Checked before the ids, so a table that fails to load shows up as its warning and not just
    // as a list of missing ids.
    EXPECT_EQ(log.Warnings(), 0u);
    const std::vector<std::string> ids = LookedUpIds(shipped);
    // Two ids are fixed, so a family table that yields no rows would leave just those and the loop
    // would prove little. More than ten means rows were read.
    ASSERT_GT(ids.size(), 10u);
    for (const std::string& id : ids) {
        // Both checks are needed: a missing id returns "#ERROR", which is not empty and would pass
        // the second check alone.
        EXPECT_TRUE(strings.strings.count(id)) << id;
        EXPECT_FALSE(strings.GetString(id).empty()) << id;
    }
}

TEST(StringManagerTest, ABrokenTableDoesNotStopTheStartUp) {
    TestSupport::TempFolder data;
    Engine::DataFolder::SetPath(data.Path());
    Engine::Random random(2);
    Engine::Random::SetShared(&random);
    TestSupport::LogCapture log;
    {
        Engine::App app;
        Vaskor::Game game;
        game.data = TestSupport::ShippedData();
        // One row with three fields under two columns is enough to make the table unreadable; the
        // rest of the data stays as shipped.
        game.data.strings = "ID,String\nsave_upgrade_impossible,one,two\n";
        bool saveReached = false;
        // Replaces the real loading of a save: it notes that start-up got this far, sets up a
        // first-time game and reports through the callback that no save was loaded.
        game.saveLoader = [&saveReached](Vaskor::Game* root, std::function<void(bool)> loaded) -> Engine::Routine {
            saveReached = true;
            Vaskor::SaveManager::OnFirstTime(*root);
            loaded(false);
            return {};
        };
        game.StartUp();
        // Loading goes on frame by frame. The limit of 400 frames turns a start-up that hangs into
        // a failed check below.
        for (int frame = 0; frame < 400 && game.IsLoading(); ++frame) app.RunFrames(1);
        EXPECT_FALSE(game.IsLoading());
        EXPECT_TRUE(saveReached) << "start-up ended before the save";
        ASSERT_NE(game.strings, nullptr);
        EXPECT_TRUE(game.strings->strings.empty());
        EXPECT_EQ(game.strings->GetString("save_upgrade_impossible"), "#ERROR");
        EXPECT_TRUE(log.Contains("[StringManager] Cannot read the strings table: Bad CSV format."));
    }
    // The shared pointer refers to a local of this test, so it must be cleared before the test
    // returns. The inner scope has ended by now, so the game and app are destroyed while the
    // random source is still set.
    Engine::Random::SetShared(nullptr);
    Engine::DataFolder::SetPath({});
}

}  // namespace
