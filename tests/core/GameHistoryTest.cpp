/*
 * Checks how a priest's history entry is numbered, dated, described and saved. Entries are put
 * straight into history.entries, mostly built by Finished, and then read back through the naming,
 * counting, creation and last-death methods. Start and end seasons are both inclusive, so a
 * successor starts one season after the last end, and an end of -1 marks a life that is not over.
 * The save tests send the same entries through ToJSON and FromJSON, first intact and then with
 * values out of range.
 */
#include "core/GameHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Random.h"
#include "support/LogCapture.h"

namespace {

// The fixed ending matters: the last-death test and the saved text below both expect "Poverty".
GameHistory::Entry Finished(const std::string& name, int count, int start, int end) {
    return {name, count, start, end, "Poverty"};
}

TEST(GameHistory, DisplayNamesNumberTheLaterPriestsOfANameInRomanNumerals) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Father Peter"}, {2, "Father Peter II"}, {3, "Father Peter III"}, {4, "Father Peter IV"},
        {14, "Father Peter XIV"}};
    // Number 1 shows no numeral at all. 4 and 14 cover the subtractive form, 14 being X followed
    // by IV.
    for (const auto& [count, shown] : cases) {
        const GameHistory::Entry entry{"Peter", count};
        EXPECT_EQ(entry.displayName(), shown);
    }
}

TEST(GameHistory, TheNextPriestOfANameCountsThoseBeforeHim) {
    GameHistory history;
    EXPECT_EQ(history.GetPriestNumberForName("Peter"), 1);
    history.entries = {Finished("Peter", 1, 0, 1), Finished("David", 1, 2, 2), Finished("Peter", 2, 3, 4)};
    // Two Peters stand in the history, so the next is the third; a name not found there starts at
    // 1.
    EXPECT_EQ(history.GetPriestNumberForName("Peter"), 3);
    EXPECT_EQ(history.GetPriestNumberForName("David"), 2);
    EXPECT_EQ(history.GetPriestNumberForName("Abraham"), 1);
}

TEST(GameHistory, ANewPriestStartsAfterHisPredecessor) {
    Engine::Random random(5);
    Engine::Random::SetShared(&random);
    GameHistory history;

    const GameHistory::Entry first = history.CreateEntry();
    EXPECT_EQ(first.startSeason, 0);
    EXPECT_EQ(first.endSeason, -1);
    EXPECT_TRUE(first.endingID.empty());
    EXPECT_EQ(first.count, 1);
    EXPECT_NE(std::find(GameHistory::priestNames.begin(), GameHistory::priestNames.end(), first.name),
              GameHistory::priestNames.end());
    // CreateEntry just returns the entry. Adding it to the history is left to the caller.
    EXPECT_TRUE(history.entries.empty());

    // Every name of the list, each numbered after those already in the history.
    for (const std::string& name : GameHistory::priestNames) history.entries.push_back(Finished(name, 1, 0, 4));
    // Whichever name is drawn now has one holder, so the count is 2 for any draw, and the start is
    // the last end plus one, 4 + 1 = 5.
    const GameHistory::Entry next = history.CreateEntry();
    EXPECT_EQ(next.startSeason, 5);
    EXPECT_EQ(next.count, 2);
    // The shared generator points at a local of this test, so it is taken away before that local
    // is destroyed.
    Engine::Random::SetShared(nullptr);
}

TEST(GameHistory, LastDeathComment) {
    GameHistory history;
    EXPECT_EQ(history.GetLastDeathComment(), "Nobody died yet...");
    history.entries = {Finished("Peter", 1, 0, 1)};
    EXPECT_EQ(history.GetLastDeathComment(), "Poverty");
}

TEST(GameHistorySave, EntriesRoundTripInOrderAndAnEmptyEndingIsLeftOut) {
    GameHistory history;
    history.entries = {Finished("Peter", 1, 0, 3), Finished("Peter", 2, 4, 4)};
    // End and ending keep their defaults, which are written as "end":-1 and no endingID key.
    GameHistory::Entry alive{"David", 1, 5};
    EXPECT_EQ(alive.ToJSON().ToText(), R"({"name":"David","count":1,"start":5,"end":-1})");
    EXPECT_EQ(history.entries[0].ToJSON().ToText(),
              R"({"name":"Peter","count":1,"start":0,"end":3,"endingID":"Poverty"})");

    const Engine::Json saved = history.ToJSON();
    GameHistory loaded;
    // Matthew must be gone after the load; if FromJSON appended, the size below would be 3.
    loaded.entries = {Finished("Matthew", 1, 0, 0)};
    loaded.FromJSON(saved);
    EXPECT_EQ(loaded.ToJSON(), saved);
    ASSERT_EQ(loaded.entries.size(), 2u);
    EXPECT_EQ(loaded.entries[1].displayName(), "Father Peter II");
}

TEST(GameHistorySave, BadEntriesReadNeutral) {
    const auto parsed = Engine::Json::ParseText(
        R"({"entries":[{"name":"Peter","count":0,"start":-4,"end":3},{"name":"Paul","count":2,"start":1,"end":2147483647}]})");
    ASSERT_TRUE(parsed);
    GameHistory history;
    TestSupport::LogCapture log;
    history.FromJSON(*parsed.value);
    ASSERT_EQ(history.entries.size(), 2u);
    EXPECT_EQ(history.entries[0].count, 1);
    EXPECT_EQ(history.entries[0].startSeason, 0);
    // Peter has an end, 3, but no endingID in the text, so the reader fills in a placeholder.
    EXPECT_EQ(history.entries[0].endingID, "Unknown");
    // 2147483647 is the largest 32-bit int, so a successor's start of end + 1 would overflow. The
    // reader falls back to -1, the value of a life still going on.
    EXPECT_EQ(history.entries[1].endSeason, -1);
    EXPECT_TRUE(log.Contains("[GameHistory] Invalid priest number 0 of Peter. Using 1."));
    EXPECT_TRUE(log.Contains("[GameHistory] Invalid season start -4 of Peter. Using 0."));
    EXPECT_TRUE(log.Contains("[GameHistory] Invalid season end 2147483647 of Paul. Using -1."));
}

}  // namespace
