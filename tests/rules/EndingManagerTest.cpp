/*
 * Checks the ending manager, which reads its endings from CSV text, answers lookups by id, counts
 * how often each ending occurs and pays its reward the first time. Most tests build a manager from
 * kTable alone. The reward test also passes a game, because granting changes that game's bonuses
 * and writes a save. Counts and seen flags travel between managers through ToJSON and FromJSON.
 */
#include "rules/EndingManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "engine/Settings.h"
#include "foundation/DataEncoder.h"
#include "rules/BonusManager.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/TempFolder.h"

namespace {

using Vaskor::EndingManager;

// Two endings, the second given twice (the later row wins, in the first one's place).
constexpr const char* kTable =
    "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
    "Debt,Owe too much.,The bailiff took the bells.,Drowned in debt,He paid in full at last.,Broke,DebtDay(2),"
    "Two more days of debt.,NoSuchArt\n"
    "Fire,Burn.,Old text.,Burnt,Warm man.,Ash,None,,NoSuchArt\n"
    "Fire,Burn the church.,The roof went first.,Burnt out,He kept us warm.,Ash,None,,NoSuchArt\n";

// Sends saves to a temporary folder. The folder is a member, so it exists before the constructor
// body uses its path, and the destructor body clears the path before the folder itself is
// destroyed.
struct EndingsGame : TestSupport::MetersGame {
    EndingsGame() {
        Engine::DataFolder::SetPath(folder.Path());
        Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
    }
    ~EndingsGame() { Engine::DataFolder::SetPath({}); }
    TestSupport::TempFolder folder;
};

TEST(EndingManagerTest, ReadsTheTableInOrderWithRepeatedIdsReplaced) {
    TestSupport::LogCapture logs;
    EndingManager manager(kTable);
    // Three rows give two endings: the second Fire row overwrites the first and stays at index 1.
    ASSERT_EQ(manager.endings().size(), 2u);
    EXPECT_EQ(manager.endings()[0].id, "Debt");
    EXPECT_EQ(manager.endings()[1].content, "The roof went first.");
    EXPECT_EQ(manager.Get("Fire"), "The roof went first.");
    EXPECT_EQ(manager.GetShort("Debt"), "Drowned in debt");
    EXPECT_EQ(manager.GetEndingComment("Fire"), "He kept us warm.");
    // Missing art and sound are only logged; the ending stays usable and its illustration is
    // empty.
    EXPECT_TRUE(logs.Contains("[EndingManager] Cannot load graphic for NoSuchArt"));
    EXPECT_TRUE(logs.Contains("[EndingManager] Cannot load sound for NoSuchArt"));
    EXPECT_EQ(manager.GetIllustration("Fire"), "");
}

TEST(EndingManagerTest, UnknownIdsAndMissingTablesGiveNeutralAnswers) {
    TestSupport::LogCapture logs;
    EndingManager manager(kTable);
    // An unknown id gives no content at all, while the short reason and the comment below fall
    // back to fixed texts.
    EXPECT_EQ(manager.Get("Flood"), std::nullopt);
    EXPECT_TRUE(logs.Contains("[EndingManager] Invalid ending id Flood.\n\nPlease contact dev!!!"));
    EXPECT_EQ(manager.GetShort("Flood"), "Unknown");
    EXPECT_EQ(manager.GetEndingComment("Flood"),
              "We don't know what happened with your predecessor... He just vanished.");
    manager.OnEndingOccured("Flood");
    EXPECT_EQ(manager.endings()[0].timesOccured, 0);

    // One table is empty, and the other has a row with a single cell for two headings. Both must
    // leave the manager without endings.
    for (const std::string table : {"", "Trigger,Description\nA\n"}) {
        EndingManager empty(table);
        EXPECT_TRUE(empty.endings().empty());
    }
    EXPECT_TRUE(logs.Contains("[EndingManager] Cannot load endings."));
}

TEST(EndingManagerTest, TheFirstOccurrenceGrantsTheRewardOnceAndSavesWithTheCountRaised) {
    TestSupport::LogCapture logs;
    EndingsGame parish;
    EndingManager manager(kTable, &parish.game);
    // Taken first so the check does not depend on the starting number of days. DebtDay(2) adds 2
    // once, and the second occurrence raises only the count.
    const int before = parish.game.bonuses->debtDays;

    manager.OnEndingOccured("Debt");
    EXPECT_EQ(parish.game.bonuses->debtDays, before + 2);
    EXPECT_EQ(manager.endings()[0].timesOccured, 1);
    EXPECT_TRUE(Engine::DataFolder::Exists(Vaskor::SaveManager::saveFile));

    manager.OnEndingOccured("Debt");
    EXPECT_EQ(parish.game.bonuses->debtDays, before + 2);
    EXPECT_EQ(manager.endings()[0].timesOccured, 2);
    EXPECT_TRUE(manager.endings()[0].IsUnlocked());
    // Occurring unlocks an ending but does not mark it as seen; SetSeen does that.
    EXPECT_TRUE(manager.endings()[0].IsUnseen());
}

TEST(EndingManagerTest, TheRecordRestoresCountsAndSeenFlagsById) {
    TestSupport::LogCapture logs;
    EndingManager saved(kTable);
    saved.endings()[1].timesOccured = 3;
    saved.endings()[1].SetSeen();
    Engine::Json record = saved.ToJSON();
    ASSERT_EQ(record["endings"].Elements().size(), 2u);
    EXPECT_EQ(record["endings"][1]["id"].Text(), "Fire");
    EXPECT_EQ(record["endings"][1]["occurences"].AsInt(), 3);

    // An entry whose id is not in the table: it must be logged and skipped without disturbing the
    // entries that match.
    Engine::Json stranger = Engine::Json::MakeObject();
    stranger.Set("id", "Flood");
    stranger.Set("occurences", 9);
    record.At("endings").Add(std::move(stranger));
    EndingManager loaded(kTable);
    loaded.FromJSON(record);
    EXPECT_EQ(loaded.endings()[1].timesOccured, 3);
    EXPECT_FALSE(loaded.endings()[1].IsUnseen());
    // Debt was saved with a count of 0, so neither Fire's 3 nor the stranger's 9 may end up here.
    EXPECT_EQ(loaded.endings()[0].timesOccured, 0);
    EXPECT_TRUE(logs.Contains("[EndingManager] Cannot find ending: Flood"));
}

}  // namespace
