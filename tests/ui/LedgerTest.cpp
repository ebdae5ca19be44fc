// The ledger page: the opening balance, a row per booking of the day or
// per category of bookings (summed, where the first of them stood), the
// signs of the amounts, the closing balance, rows cloned from a row that
// already holds other texts, a quiet day, the page filled from the real
// purse, the list fitted to its rows, the back key and the continue button.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/GameTime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "foundation/BackStack.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/Ledger.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::Ledger;
using Vaskor::Transaction;
using Row = std::pair<std::string, std::string>;  // "Name", "Amount/Number"

// Fills ledger pages from hand-made lines or from the real purse of a test game, and compares the
// rows as pairs of label and amount text.
class LedgerTest : public TestSupport::SceneFixture {
protected:
    LedgerTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        // Open clones this template itself and does not go through Ledger::Spawn, so it has to be
        // loaded beforehand.
        game.uiTemplates->LedgerTemplate.Load();
    }
    // The pages hold a pointer to the game. They are destroyed here, in the body, while the game
    // among the members still exists.
    ~LedgerTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // The page, cloned as Spawn clones it, filled from these lines of the day.
    Ledger* Open(const std::vector<Transaction>& lines) {
        // This path takes the lines as given, so a test can show bookings the purse has not made.
        Ledger* page = Vaskor::ScreenSpawn::Spawn<Ledger>(game.uiTemplates->LedgerTemplate, &canvas);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        // Has to be set before Populate, because the closing row takes its day and its gold from
        // the game and not from the lines.
        page->game = &game;
        page->Populate(lines);
        return page;
    }
    static Row Read(const Engine::SceneObject& row) {
        return {row.Find("Name")->GetComponent<Engine::Text>()->text,
                row.Find("Amount/Number")->GetComponent<Engine::Text>()->text};
    }
    // Every row of the list from top to bottom, the balances included.
    static std::vector<Row> Rows(const Ledger& page) {
        std::vector<Row> rows;
        Engine::SceneObject& list = page.scrollContainer.Get()->GetObject();
        for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
            const Engine::SceneObject* row = list.GetChild(i);
            // Hidden rows and rows awaiting destruction are still children of the list, but the
            // player does not see them.
            if (row->IsActiveSelf() && !row->IsDestroyed()) rows.push_back(Read(*row));
        }
        return rows;
    }
    static Transaction Line(std::string description, int delta, std::string category = "") {
        return {std::move(description), delta, std::move(category), false};
    }
    // The last field marks the line as the opening balance: its number is the gold held, not a
    // change, and so gets no plus sign.
    static Transaction Opening(int day, int gold) { return {"Start of day " + std::to_string(day), gold, "", true}; }

    TestSupport::MetersGame meters;
    // Refers into meters, which therefore has to be declared first.
    Vaskor::Game& game = meters.game;
};

TEST_F(LedgerTest, BookingsOfACategoryShareOneRowWhereTheFirstOfThemStood) {
    game.time->day = 4;
    game.purse->goldCoins = 9;
    // The three Alms lines add up to 2 + 3 - 1 = 4 and stand where the first of them was, before
    // Family Upkeep. With the other bookings the day runs 5 + 4 - 3 - 2 + 5 = 9, which agrees with
    // the purse.
    Ledger* page = Open({Opening(4, 5), Line("Confession of Anke Brandt", 2, "Alms"), Line("Family Upkeep", -3),
                         Line("Confession of Jorn Veld", 3, "Alms"), Line("A new roof for the well", -2),
                         Line("Confession of Osk Marr", -1, "Alms"), Line("Confession of Ida Lune", 5, "Bribe")});
    ASSERT_NE(page, nullptr);
    const std::vector<Row> expected = {{"Start of day 4", "5"},         {"Alms", "+4"},   {"Family Upkeep", "-3"},
                                       {"A new roof for the well", "-2"}, {"Bribe", "+5"}, {"End of Day 4", "9"}};
    EXPECT_EQ(Rows(*page), expected);
}

TEST_F(LedgerTest, LinesWithoutACategoryStandInTheOrderTheyWereBooked) {
    // An empty category is not a category of its own: these three lines must not be summed into
    // one row.
    Ledger* page = Open({Opening(1, 5), Line("A", 1), Line("B", -2), Line("C", 3)});
    ASSERT_NE(page, nullptr);
    const std::vector<Row> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1], (Row{"A", "+1"}));
    EXPECT_EQ(rows[2], (Row{"B", "-2"}));
    EXPECT_EQ(rows[3], (Row{"C", "+3"}));
    // One under the other, the closing balance last.
    Engine::SceneObject& list = page->scrollContainer.Get()->GetObject();
    for (std::size_t i = 1; i < list.GetChildCount(); ++i) {
        // The y axis points up, so a row further down the page has the smaller y.
        EXPECT_LT(list.GetChild(i)->GetTransform().GetPosition().y,
                  list.GetChild(i - 1)->GetTransform().GetPosition().y);
    }
    // New rows have to go in before the closing balance. Appended at the end of the list, they
    // would stand below it.
    EXPECT_EQ(list.GetChild(list.GetChildCount() - 1), page->endAmount.Get());
}

TEST_F(LedgerTest, TheBalancesNeverCarryAPlusSign) {
    struct Case {
        int opening, gold;
        Row start, end;
    };
    // The opening and the closing gold are independent here: 5 with an upkeep of -1 would make 4,
    // yet 12 is expected, because the closing row shows the purse's gold and not a sum of the
    // lines. A loss keeps its minus sign.
    for (const Case& c : {Case{5, 12, {"Start of day 2", "5"}, {"End of Day 2", "12"}},
                          Case{-2, -4, {"Start of day 2", "-2"}, {"End of Day 2", "-4"}},
                          Case{0, 0, {"Start of day 2", "0"}, {"End of Day 2", "0"}}}) {
        SCOPED_TRACE(c.gold);
        game.time->day = 2;
        game.purse->goldCoins = c.gold;
        Ledger* page = Open({Opening(2, c.opening), Line("Family Upkeep", -1)});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Read(*page->startAmount.Get()), c.start);
        EXPECT_EQ(Read(*page->endAmount.Get()), c.end);
        // Clears the canvas before the next case opens its own page.
        page->GetObject().Destroy();
        Frame();
    }
}

TEST_F(LedgerTest, ARowOfZeroShowsItsOwnLabelNotThatOfTheRowItWasClonedFrom) {
    // The row before the free blessing shows other texts. If a zero amount skipped the writing of
    // the label or the number, a clone would keep the texts it was copied with. The two Alms lines
    // cancel out, 1 - 1 = 0, and still get a row, without a sign.
    Ledger* page = Open({Opening(1, 5), Line("Confession of Anke Brandt", 2), Line("A free blessing", 0),
                         Line("Confession of Jorn Veld", 1, "Alms"), Line("Confession of Osk Marr", -1, "Alms")});
    ASSERT_NE(page, nullptr);
    const std::vector<Row> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2], (Row{"A free blessing", "0"}));
    EXPECT_EQ(rows[3], (Row{"Alms", "0"}));
}

TEST_F(LedgerTest, AQuietDayLeavesTheTemplateRowAsAuthored) {
    Ledger* page = Open({Opening(3, 7)});
    ASSERT_NE(page, nullptr);
    const std::vector<Row> rows = Rows(*page);
    ASSERT_EQ(rows.size(), 3u);
    // With no bookings, the row that otherwise serves as the model for clones stays visible with
    // the text the template gives it.
    EXPECT_EQ(rows[1], (Row{"Not a coin changed hands today", "0"}));
}

TEST_F(LedgerTest, ADayLogNotYetOpenedLeavesTheOpeningRowAsAuthored) {
    game.time->day = 2;
    game.purse->goldCoins = 6;
    Ledger* page = Open({});
    ASSERT_NE(page, nullptr);
    // Without an opening line the first row keeps the template's text, with no day in it. The
    // closing row does not depend on the lines and still shows day 2 and 6 coins.
    const std::vector<Row> expected = {{"Start of day", "0"}, {"Not a coin changed hands today", "0"},
                                       {"End of Day 2", "6"}};
    EXPECT_EQ(Rows(*page), expected);
}

TEST_F(LedgerTest, ThePageShowsThePursesCurrentDay) {
    // The purse starts the day with 5, so the closing balance is 5 + 1 + 2 + 1 = 9. Both
    // Confession Service lines share one row, 1 + 1 = 2, although another category lies between
    // them.
    game.purse->AddTransaction("Confession of Anke Brandt", 1, "Confession Service", false);
    game.purse->AddTransaction("Confession of Anke Brandt", 2, "Alms", false);
    game.purse->AddTransaction("Confession of Jorn Veld", 1, "Confession Service", false);
    Ledger* page = Ledger::Spawn(game, canvas);
    ASSERT_NE(page, nullptr);
    const std::vector<Row> expected = {{"Start of day 1", "5"}, {"Confession Service", "+2"}, {"Alms", "+2"},
                                       {"End of Day 1", "9"}};
    EXPECT_EQ(Rows(*page), expected);

    // A snapshot: later bookings do not change the open page.
    game.purse->AddTransaction("Family Upkeep", -3, "", true);
    EXPECT_EQ(Rows(*page), expected);
}

TEST_F(LedgerTest, TheScrollAreaShrinksToAShortDay) {
    Ledger* page = Open({Opening(1, 5), Line("A", 1)});
    ASSERT_NE(page, nullptr);
    const Engine::RectTransform& list = *page->scrollContainer.Get();
    const Engine::RectTransform& area = *page->scrollParent.Get();
    EXPECT_FLOAT_EQ(area.GetSize().y, list.GetSize().y);
    // The sum is 214. It is tied to the row heights in the template and has to change with them.
    EXPECT_NEAR(list.GetSize().y, 70 + 58 + 70 + 16, 0.5f);  // two balances, one booking, the padding

    std::vector<Transaction> busy = {Opening(1, 5)};
    // Without a category the thirty lines stay thirty rows, about 30 x 58 = 1740 high before the
    // balances, so the list outgrows the area and has to scroll.
    for (int i = 0; i < 30; ++i) busy.push_back(Line("Booking " + std::to_string(i), 1));
    Ledger* busyPage = Open(busy);
    ASSERT_NE(busyPage, nullptr);
    EXPECT_LT(busyPage->scrollParent.Get()->GetSize().y, busyPage->scrollContainer.Get()->GetSize().y);
}

// Counts the back-key presses that reach it. Constructing it is enough to put it on the back
// stack.
class BackProbe : public Imbrel::BackKeyReceiver {
public:
    void AndroidBackKey() override { ++presses; }
    int presses = 0;
};

TEST_F(LedgerTest, TheBackKeyAndTheContinueButtonCloseThePage) {
    // Created before the page, so it lies beneath it and hears the key only once no page is above.
    BackProbe below;
    Ledger* page = Ledger::Spawn(game, canvas);
    ASSERT_NE(page, nullptr);
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(page->GetObject().IsDestroyed());
    EXPECT_EQ(below.presses, 0);
    // After this frame the closed page is off the stack, and the next press goes through to the
    // probe.
    Frame();
    Imbrel::BackStack::Trigger();
    EXPECT_EQ(below.presses, 1);

    Ledger* again = Ledger::Spawn(game, canvas);
    ASSERT_NE(again, nullptr);
    // Invokes the click directly, without a pointer. The button has to release the back key too,
    // which the probe's second press shows.
    again->continueBtn.Get()->onClick.Invoke();
    EXPECT_TRUE(again->GetObject().IsDestroyed());
    Frame();
    Imbrel::BackStack::Trigger();
    EXPECT_EQ(below.presses, 2);
}

TEST_F(LedgerTest, WithoutAPurseNothingOpens) {
    TestSupport::LogCapture logs;
    // Spawn has to notice the absent purse before it reads the lines or the gold: it logs and
    // returns null.
    game.purse.reset();
    EXPECT_EQ(Ledger::Spawn(game, canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[Ledger]"));
}

}  // namespace
