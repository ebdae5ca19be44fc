// The title screen: the graveyard's pages and stones, the stones' texts,
// the new priest and the fade, sound, the credits, the social links and the
// back key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameHistory.h"
#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "foundation/BackStack.h"
#include "foundation/UIModalStack.h"
#include "rules/EndingManager.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "ui/CreditsView.h"
#include "ui/DeathPage.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/MainMenu.h"
#include "ui/SocialPopup.h"
#include "ui/TombStone.h"
#include "ui/TombstoneView.h"
#include "TitleFixture.h"

namespace {

using Vaskor::DeathPage;
using Vaskor::GameTime;
using Vaskor::MainMenu;
using Vaskor::SaveManager;
using Vaskor::TombStone;

// Opens the title screen over a test game whose endings table has a single row, and fills the
// graveyard by writing priests straight into the history.
class MainMenuTest : public TestSupport::TitleFixture {
protected:
    void AddPriests(int count) {
        for (int i = 0; i < count; ++i) {
            // Priest i serves the one season i and has the count i + 1, so a stone can be told by
            // its count: the eighth priest has 8. The call appends, so a test that fills the
            // history again clears it first.
            game.time->history.entries.push_back({"Ivo", i + 1, i, i, "Suicide"});
        }
    }
    MainMenu* Open() {
        MainMenu* menu = MainMenu::Spawn(game, canvas);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Per page of the strip: the number of stones shown.
    static std::vector<int> Shown(const MainMenu& menu) {
        std::vector<int> shown;
        for (const DeathPage* page : menu.pages()) {
            int count = 0;
            // Stones without a priest exist but are inactive, so a blank page counts as 0 and
            // still takes its place in the result.
            for (const TombStone* stone : page->stones()) count += stone->GetObject().IsActiveSelf() ? 1 : 0;
            shown.push_back(count);
        }
        return shown;
    }

    MainMenuTest() {
        // One ending, without its picture and sound (the table says so, quietly).
        TestSupport::LogCapture quiet;
        // The fourth column, ShortReason, is the text a stone shows after "Ending: ". The first is
        // the key that the history entries name.
        game.endings = std::make_unique<Vaskor::EndingManager>(
            "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
            "Suicide,,,Laid down the stole,,,,,\n");
    }
};

TEST_F(MainMenuTest, TheStripHoldsBlankPagesAroundSevenPriestsAPage) {
    struct Case {
        int priests;
        Engine::Vector2 screen;
        std::vector<int> shown;
    } cases[] = {
        {0, {768, 1366}, {0, 0}},
        {0, {1366, 768}, {0, 0, 0, 0, 0, 0}},
        {7, {768, 1366}, {0, 7, 0}},
        {8, {768, 1366}, {0, 7, 1, 0}},
        {15, {1366, 768}, {0, 0, 0, 7, 7, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priests << " priests, " << c.screen.x << "x" << c.screen.y);
        // Set before the menu opens, because the shape of the screen decides the blank pages: one
        // at either end in portrait, three in landscape. Fifteen priests in landscape give 3 + 3 +
        // 3 = 9 pages, holding 7, 7 and 1.
        scene.SetScreenSize(c.screen);
        game.time->history.Clear();
        AddPriests(c.priests);
        MainMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shown(*menu), c.shown);
        const float blank = c.screen.y > c.screen.x ? 1 : 3;
        // The padding is negative and grows with the blank pages: -768 for one, -2304 for three.
        EXPECT_EQ(menu->contentLayout.Get()->padding.left, -768 * blank);
        EXPECT_EQ(menu->contentLayout.Get()->padding.right, -768 * blank);
        menu->GetObject().Destroy();
        Frame();
    }
}

TEST_F(MainMenuTest, PageTemplatesAlternateOverTheWholeStripAndTheNewestAreInView) {
    AddPriests(8);
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> names;
    for (const DeathPage* page : menu->pages()) names.push_back(page->GetObject().GetName());
    // The alternation starts at the leading blank page and does not start again at the first page
    // with priests.
    EXPECT_EQ(names, (std::vector<std::string>{"DeathPageOdd", "DeathPageEven", "DeathPageOdd", "DeathPageEven"}));
    // The second content page holds the eighth priest, the newest.
    const TombStone* newest = menu->pages()[2]->stones()[0];
    EXPECT_EQ(newest->entry.count, 8);
    // 1 is the right-hand end of the strip, where the newest priests are.
    EXPECT_NEAR(menu->scroller.Get()->GetNormalizedPosition().x, 1, 1e-4);
}

TEST_F(MainMenuTest, AStoneNamesThePriestHisEndingAndHisSeasons) {
    struct Case {
        GameHistory::Entry entry;
        const char* name;
        const char* reason;
        const char* duration;
    } cases[] = {
        {{"Peter", 1, 4, 4, "Suicide"}, "Father Peter", "Ending: Laid down the stole", "Season 5"},
        {{"Peter", 2, 0, 2, "Suicide"}, "Father Peter II", "Ending: Laid down the stole", "Season 1-3"},
        {{"Ivo", 1, 3, 3, "NoSuchEnding"}, "Father Ivo", "Ending: Unknown", "Season 4"},
    };
    AddPriests(1);
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // The one priest's stone, on the page behind the leading blank one. It is populated again for
    // each case, so text left from the case before would show up as a mismatch.
    TombStone* stone = menu->pages()[1]->stones()[0];
    TestSupport::LogCapture logs;
    for (const Case& c : cases) {
        // The seasons are stored from zero and shown from one: 4 to 4 reads "Season 5", 0 to 2
        // reads "Season 1-3". An ending that the table does not hold reads "Unknown".
        stone->Populate(c.entry, game.endings.get());
        EXPECT_EQ(stone->priestName.Get()->text, c.name);
        EXPECT_EQ(stone->deathReason.Get()->text, c.reason);
        EXPECT_EQ(stone->duration.Get()->text, c.duration);
    }
    stone->Populate(cases[0].entry, nullptr);
    EXPECT_EQ(stone->deathReason.Get()->text, "Ending: Unknown") << "no endings table";
}

TEST_F(MainMenuTest, APageWithTooFewStonesWarnsAndStaysAsItWas) {
    AddPriests(1);
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    DeathPage* page = menu->pages()[1];
    const std::string before = page->stones()[0]->priestName.Get()->text;
    TestSupport::LogCapture logs;
    // Eight entries for seven stones: the page refuses the whole set and does not fill the stones
    // it has. The first stone keeps its name, and the second stays hidden.
    page->SetEntries(std::vector<GameHistory::Entry>(8, GameHistory::Entry{"Ansel"}), game.endings.get());
    EXPECT_TRUE(logs.Contains("[DeathPage] This should't happen..."));
    EXPECT_EQ(page->stones()[0]->priestName.Get()->text, before);
    EXPECT_FALSE(page->stones()[1]->GetObject().IsActiveSelf());
}

TEST_F(MainMenuTest, ANewPriestStartsAtOnceAndPlayBeginsAfterTheFade) {
    std::vector<GameTime::Event> raised;
    auto listening = game.time->onGameEvent.Subscribe([&](GameTime::Event event) { raised.push_back(event); });
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // The menu is destroyed when the fade ends, so the plain pointer must not be used after that.
    // This reference turns null instead.
    Engine::WeakRef<MainMenu> alive(menu);
    Press(menu->newGameBtn);
    EXPECT_TRUE(game.time->currentTry.has_value());
    // Both events come out of the press itself, before a frame has run, and in this order.
    EXPECT_EQ(raised, (std::vector<GameTime::Event>{GameTime::Event::StartNewGame, GameTime::Event::OnSeasonWillStart}));
    EXPECT_EQ(menu->group.Get()->alpha, 1) << "the first frame shows the screen whole";

    // During the fade the screen takes nothing: buttons, a second start, the back key.
    EXPECT_FALSE(menu->newGameBtn.Get()->IsInteractable());
    Press(menu->newGameBtn);
    Imbrel::BackStack::Trigger();
    // Still the two events of the first press, so the second one did not start another game.
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(Find<Vaskor::ExitConfirmationPopup>(), nullptr);

    Frames(20);
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_LT(menu->group.Get()->alpha, 1);
    EXPECT_GT(menu->group.Get()->alpha, 0);
    EXPECT_TRUE(game.time->isPaused) << "play starts only after the fade";
    // 50 frames after the press the fade is over, the menu has destroyed itself and the game runs.
    Frames(30);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_FALSE(game.time->isPaused);
}

TEST_F(MainMenuTest, MutingIsSilentUnmutingIsHeardAndBothAreSavedAtOnce) {
    ASSERT_NE(game.sounds, nullptr);
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Ends a tap that may still be sounding, so that the check after the press hears the sound
    // button and nothing else.
    StopTap();
    Press(menu->soundBtn);
    EXPECT_TRUE(game.sounds->muted);
    // Muting gives no tap and unmuting does, so the flag has to change before the tap is played.
    EXPECT_FALSE(TapPlaying());
    EXPECT_EQ(menu->soundSprite.Get()->sprite, menu->soundMuted);
    // No frame runs between the press and this read, so the save has to happen within the press.
    const auto saved = SaveManager::DecodeFile(SaveManager::GetSaveData());
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE((*saved)["sounds"]["muted"].AsBool());

    Press(menu->soundBtn);
    EXPECT_FALSE(game.sounds->muted);
    EXPECT_TRUE(TapPlaying());
    EXPECT_EQ(menu->soundSprite.Get()->sprite, menu->soundEnabled);
    EXPECT_FALSE((*SaveManager::DecodeFile(SaveManager::GetSaveData()))["sounds"]["muted"].AsBool());
}

TEST_F(MainMenuTest, TheBackKeyReachesTheTopmostReceiver) {
    AddPriests(1);
    MainMenu* menu = Open();
    ASSERT_NE(menu, nullptr);

    // The close-up is modal but no back-key receiver: the title screen answers.
    TombStone* stone = menu->pages()[1]->stones()[0];
    Press(stone->button);
    Vaskor::TombstoneView* view = Find<Vaskor::TombstoneView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Imbrel::UIModalStack::HasActiveWindows());
    // The close-up shows a copy of the stone, with its button disabled so that it cannot open a
    // further close-up.
    const TombStone* copy = view->GetObject().GetComponentsInChildren<TombStone>()[0];
    EXPECT_EQ(copy->priestName.Get()->text, "Father Ivo");
    EXPECT_FALSE(copy->button.Get()->IsInteractable());
    Imbrel::BackStack::Trigger();
    Vaskor::ExitConfirmationPopup* quit = Find<Vaskor::ExitConfirmationPopup>();
    ASSERT_NE(quit, nullptr);
    // Opened by the back key, the popup hangs from the canvas. Opened by the quit button, at the
    // end of this test, it hangs from the menu.
    EXPECT_EQ(quit->GetObject().GetParent(), &canvas);
    // The popup is now the topmost receiver, so the second press closes it and does not open
    // another.
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(quit->GetObject().IsDestroyed());
    Press(view->closeBtn);
    Frame();
    EXPECT_FALSE(Imbrel::UIModalStack::HasActiveWindows());

    // The credits close on the back key.
    Press(menu->creditsBtn);
    Vaskor::CreditsView* credits = Find<Vaskor::CreditsView>();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->versionString.Get()->text, "Version " + game.version.ToString());
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(credits->GetObject().IsDestroyed());
    Frame();

    // The social popup hides on it, and is gone when "Hide" ends.
    Press(menu->socialBtn);
    Frame();
    Vaskor::SocialPopup* social = Find<Vaskor::SocialPopup>();
    ASSERT_NE(social, nullptr);
    // The popup outlives the key press while its Hide animation runs and then destroys itself, so
    // it is watched through a weak reference.
    Engine::WeakRef<Vaskor::SocialPopup> alive(social);
    Imbrel::BackStack::Trigger();
    EXPECT_EQ(social->animator.Get()->GetCurrentStateName(), "Hide");
    Frames(30);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_FALSE(Imbrel::UIModalStack::HasActiveWindows());

    // The quit button opens the confirmation under the title screen itself.
    Press(menu->exitBtn);
    quit = Find<Vaskor::ExitConfirmationPopup>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->GetObject().GetParent(), &menu->GetObject());
}

TEST_F(MainMenuTest, EachSocialLinkOpensItsSettingAndNothingElse) {
    TestSupport::ScopedEnvironment website("VASKOR_WEBSITE_URL", "https://parish.example/");
    TestSupport::ScopedEnvironment facebook("VASKOR_FACEBOOK_URL", "https://faces.example/parish");
    TestSupport::ScopedEnvironment twitter("VASKOR_TWITTER_URL", "https://birds.example/parish");
    TestSupport::ScopedEnvironment instagram("VASKOR_INSTAGRAM_URL", "");
    TestSupport::ScopedEnvironment discord("VASKOR_DISCORD_URL", "https://chat.example/invite");
    // Action 1 adds a query to its setting, 0 and 5 both lead to the website, and the numbers
    // outside 0 to 5 open nothing.
    struct Case {
        int action;
        std::vector<std::string> opened;
    } cases[] = {
        {0, {"https://parish.example/"}},
        {1, {"https://faces.example/parish?ref=ingame"}},
        {2, {"https://birds.example/parish"}},
        {3, {}},  // an empty setting opens nothing
        {4, {"https://chat.example/invite"}},
        {5, {"https://parish.example/"}},
        {6, {}},
        {-1, {}},
    };
    Vaskor::SocialPopup* popup = Vaskor::SocialPopup::Spawn(canvas);
    ASSERT_NE(popup, nullptr);
    TestSupport::LogCapture logs;
    for (const Case& c : cases) {
        // The record of opened addresses would otherwise carry over from the case before.
        opened.clear();
        popup->OnSocialButton(c.action);
        EXPECT_EQ(opened, c.opened) << "action " << c.action;
    }
    // An empty setting and an unknown action are passed over without a warning.
    EXPECT_EQ(logs.Warnings(), 0u);
    // The template's buttons pass their actions.
    opened.clear();
    // This button passes one of the actions that lead to the website.
    Press(popup->GetObject(), "Panel/Reddit");
    Press(popup->GetObject(), "Panel/Discord");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://parish.example/", "https://chat.example/invite"}));
}

TEST_F(MainMenuTest, TheAchievementsBadgeShowsWhileAnEndingIsUnseen) {
    for (const bool unseen : {false, true}) {
        // An ending that has not occurred gives no badge even though it is unseen. Once it has
        // occurred, the badge stays until the ending is marked as seen and the menu refreshes.
        game.endings->endings()[0].timesOccured = unseen ? 1 : 0;
        MainMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->notifications.Get()->IsActiveSelf(), unseen);
        game.endings->endings()[0].SetSeen();
        menu->OnRefreshNotifications();
        EXPECT_FALSE(menu->notifications.Get()->IsActiveSelf());
        // The table outlives the menu. Left as seen, the ending would keep the badge hidden in the
        // second pass, which expects it.
        game.endings->endings()[0].achievementSeen = false;
        menu->GetObject().Destroy();
        Frame();
    }
}

}  // namespace
