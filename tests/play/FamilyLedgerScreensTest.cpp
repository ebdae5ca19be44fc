// Pictures of the family page and the ledger page over the end-of-day menu
// (portrait and landscape), with the shipped family in several states and
// a day of bookings, drawn offscreen by the front end and compared with the
// stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameLoop.h"
#include "engine/Json.h"
#include "play/DrawnScreen.h"
#include "rules/BonusManager.h"
#include "rules/Family.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/ScreenshotCheck.h"
#include "ui/DayEndView.h"
#include "ui/FamilyView.h"
#include "ui/Ledger.h"

namespace {

// Both orientations keep their references under this folder, told apart by the Landscape suffix.
const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

// The family and ledger pages are shown inside the end-of-day menu, not as screens of their own.
// Open prepares the game state and spawns the menu, and Pages gives the object under which a test
// then spawns each page.
class FamilyLedgerScreensTest : public TestSupport::DrawnScreen {
protected:
    // The end-of-day menu of day 3, with four at the presbytery: the priest
    // well, the wife tense, the daughter critical with her allowance held
    // back, the infant just arrived.
    Vaskor::DayEndView* Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->DayEndTemplate.Load();
        game.uiTemplates->FamilyViewTemplate.Load();
        game.uiTemplates->LedgerTemplate.Load();
        game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        game.data = TestSupport::ShippedData();
        game.family = std::make_unique<Vaskor::Family>();
        game.family->Initialize(&game);
        game.bonuses = std::make_unique<Vaskor::BonusManager>(&game);
        // The state is loaded as a saved game instead of being played out. The entries follow the
        // order named above: the third has 3 neglect points and no allowance, the second has 1
        // point, and the other two have none.
        auto saved = Engine::Json::ParseText(
            R"({"nextMember":4,"members":[)"
            R"({"hasAllowance":true,"active":true,"neglectPoints":0,"decayAcuum":0,"lastState":0},)"
            R"({"hasAllowance":true,"active":true,"neglectPoints":1,"decayAcuum":0,"lastState":1},)"
            R"({"hasAllowance":false,"active":true,"neglectPoints":3,"decayAcuum":0,"lastState":2},)"
            R"({"hasAllowance":true,"active":true,"neglectPoints":0,"decayAcuum":0,"lastState":0}]})");
        // ASSERT macros return without a value, so they cannot be used in a function that returns
        // a pointer. The failure is recorded here, and the test below keeps a missing value from
        // being dereferenced.
        EXPECT_TRUE(saved);
        if (saved) game.family->FromJSON(*saved.value);

        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);
        // The clock is set to day 3 first, then days 1 and 2 are ended in order, and only then are
        // the day's transactions added.
        game.time->day = 3;
        game.purse->Reset(true);
        game.purse->OnDayEnded(1);
        game.purse->OnDayEnded(2);  // the balance line of day 3
        // The amounts mix income and expense, 1 + 2 + 1 - 2 + 3 + 1 - 1, and come to 5 in total.
        // Two of the titles occur twice with different third arguments.
        game.purse->AddTransaction("Confession of Anke Brandt", 1, "Confession Service", true);
        game.purse->AddTransaction("Confession of Anke Brandt", 2, "Alms", true);
        game.purse->AddTransaction("Confession of Jorn Veld", 1, "Confession Service", true);
        game.purse->AddTransaction("Candles for the side altar", -2, "", true);
        game.purse->AddTransaction("Confession of Osk Marr", 3, "Bribe", true);
        game.purse->AddTransaction("Confession of Ida Lune", 1, "Confession Service", true);
        game.purse->AddTransaction("Confession of Ida Lune", -1, "Alms", true);
        return Vaskor::DayEndView::Spawn(game, false);
    }
    // The menu is taken by reference, so a test has to check the pointer from Open before calling
    // this.
    Engine::SceneObject& Pages(Vaskor::DayEndView& menu) { return menu.submenusParent.Get()->GetObject(); }
};

TEST_F(FamilyLedgerScreensTest, TheFamilyAndTheLedgerInPortrait) {
    // The capture starts before Open, so warnings from building the game state and the menu count
    // as well.
    TestSupport::LogCapture logs;
    Vaskor::DayEndView* menu = Open(540, 960);
    ASSERT_NE(menu, nullptr);
    Vaskor::FamilyView* family = Vaskor::FamilyView::Spawn(game, Pages(*menu));
    ASSERT_NE(family, nullptr);
    Frames(3);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "FamilyPage");
    // The family page is destroyed and a frame is run before the ledger is spawned under the same
    // parent, so that the ledger's picture shows that page alone.
    family->Destroy();
    Frames(1);

    ASSERT_NE(Vaskor::Ledger::Spawn(game, Pages(*menu)), nullptr);
    Frames(3);
    // The same capture is still running, so this covers the whole test, including the removal of
    // the family page.
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "LedgerPage");
}

// Repeats the portrait steps at 960 by 540 against separate references. Warnings are not counted
// here, only the pictures are compared.
TEST_F(FamilyLedgerScreensTest, TheFamilyAndTheLedgerInLandscape) {
    Vaskor::DayEndView* menu = Open(960, 540);
    ASSERT_NE(menu, nullptr);
    Vaskor::FamilyView* family = Vaskor::FamilyView::Spawn(game, Pages(*menu));
    ASSERT_NE(family, nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "FamilyPageLandscape");
    family->Destroy();
    Frames(1);

    ASSERT_NE(Vaskor::Ledger::Spawn(game, Pages(*menu)), nullptr);
    Frames(3);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "LedgerPageLandscape");
}

}  // namespace
