// The achievements browser: its three pages and their thumbnails, the
// details panel, the seen marks and badges, the back key, and opening it
// from the title and pause screens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveManager.h"
#include "foundation/BackStack.h"
#include "rules/AchievementNotificationCounter.h"
#include "rules/IAchievable.h"
#include "support/LogCapture.h"
#include "ui/AchievementItemView.h"
#include "ui/AchievementView.h"
#include "ui/AchievementsPage.h"
#include "ui/MainMenu.h"
#include "ui/PauseScreen.h"
#include "AchievementsData.h"
#include "TitleFixture.h"

namespace {

using Vaskor::AchievementItemView;
using Vaskor::AchievementsPage;
using Vaskor::AchievementView;

// Each number is both a page's position in pages() and the value of its pageType, so reordering
// the pages means changing these too. The unknown page test passes 3, the first number past them.
constexpr int kEndings = 0;
constexpr int kPeople = 1;
constexpr int kImprovements = 2;

class AchievementViewTest : public TestSupport::TitleFixture {
protected:
    // The template and the achievements are put into the game before a test opens the browser,
    // because the pages are built from them in the browser's first frame.
    AchievementViewTest() {
        game.uiTemplates->AchievementViewTemplate.Load();
        TestSupport::AddAchievements(game);
    }

    // The browser with its pages built (they are, in its first frame).
    AchievementView* Open(std::function<void()> refresh = {}) {
        AchievementView* view = AchievementView::Spawn(game, canvas, std::move(refresh));
        // ASSERT_NE can't be used in a function that returns a value, so a failed spawn is only
        // recorded here and each test asserts the pointer again before using it.
        EXPECT_NE(view, nullptr);
        Frame();
        return view;
    }
    static AchievementsPage& Page(const AchievementView& view, int index) { return *view.pages().at(index); }
    static AchievementItemView& Thumb(const AchievementView& view, int page, int index) {
        return *Page(view, page).thumbnails().at(index);
    }
    // Turns to the page with the pager's arrow and presses the thumbnail there.
    static void PressThumb(AchievementView& view, int page, int index) {
        // At most one of the two loops runs: from page 0 to page 2 it presses the next arrow
        // twice. CurrentPage must change within the press itself, as no frame passes here. The
        // details have to be closed before another page is asked for, since an open panel pauses
        // the pager.
        Imbrel::PageScrollerPanel* pager = view.pageScroller.Get();
        while (pager->content.Get()->CurrentPage() < page) pager->OnNextButton();
        while (pager->content.Get()->CurrentPage() > page) pager->OnPrevButton();
        Press(Thumb(view, page, index).button);
    }
    static bool Shown(const Engine::WeakRef<Engine::SceneObject>& object) { return object.Get()->IsActiveSelf(); }
    // Whether the previous and the next arrow show.
    static std::pair<bool, bool> Arrows(const AchievementView& view) {
        const Imbrel::PageScrollerPanel* pager = view.pageScroller.Get();
        return {pager->prevPageButton.Get()->GetObject().IsActiveSelf(),
                pager->nextPageButton.Get()->GetObject().IsActiveSelf()};
    }
};

TEST_F(AchievementViewTest, ThreePagesListWhatCanBeUnlockedWithThumbnailsAlternatingLeftAndRight) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->pages().size(), 3u);
    // The counts come from AddAchievements. One of the three endings has happened, giving 1 / 3;
    // of the two characters with a row in the description text Oda alone is in use, giving 1 / 2;
    // and of the two decks that count the Hamlet is in use and the Church is not. Oda comes before
    // Bodrik although the character list names Bodrik first.
    struct Case {
        int page;
        std::string title;
        std::vector<std::string> names;
    } cases[] = {
        {kEndings, "Endings (1 / 3)", {"Outshone by his flock", "Preached to the floorboards", "Died owing the miller"}},
        // Not the random villager's role, nor the character without achievement data.
        {kPeople, "People (1 / 2)", {"Oda the Washerwoman", "Bodrik the Miller"}},
        // Not the selector deck, nor the tutorial, whose unlocking shows nothing.
        {kImprovements, "Improvements (1 / 2)", {"The Hamlet", "The Wooden Church"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const AchievementsPage& page = Page(*view, c.page);
        EXPECT_EQ(static_cast<int>(page.pageType), c.page);
        EXPECT_EQ(page.title.Get()->text, c.title);
        std::vector<std::string> names;
        std::vector<std::string> templates;
        for (const AchievementItemView* thumb : page.thumbnails()) {
            names.push_back(thumb->shortName.Get()->text);
            templates.push_back(thumb->GetObject().GetName());
        }
        EXPECT_EQ(names, c.names);
        // Two names are compared with the first two entries, left and right. The list covers the
        // longest page, which has three, and has to grow when a page gets more.
        const std::vector<std::string> alternating = {"ThumbLeft", "ThumbRight", "ThumbLeft"};
        EXPECT_EQ(templates, std::vector<std::string>(alternating.begin(), alternating.begin() + names.size()));
        EXPECT_EQ(page.achievements.size(), names.size());
    }
}

TEST_F(AchievementViewTest, UnlockedThumbnailsAreGoldWithTheirPictureLockedOnesVioletWithTheLockedPicture) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    const std::string locked = game.endings->endingLockedSprite();
    // An empty name here would let the locked cases pass against thumbnails that never got a
    // picture.
    ASSERT_FALSE(locked.empty());
    // Index 0 is the unlocked achievement on each page and index 1 a locked one. The locked
    // picture belongs to the ending manager, yet people and improvements use it as well.
    struct Case {
        int page;
        int index;
        bool unlocked;
        std::string icon;
    } cases[] = {
        {kEndings, 0, true, "Deaths/Graphics/TallestHat"},
        {kEndings, 1, false, locked},
        {kPeople, 0, true, "Portraits/Characters/Oda"},
        {kPeople, 1, false, locked},
        {kImprovements, 0, true, "Decks/Icons/Hamlet"},
        {kImprovements, 1, false, locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", thumbnail " << c.index);
        const AchievementItemView& thumb = Thumb(*view, c.page, c.index);
        const Engine::Color color = c.unlocked ? AchievementItemView::unlockedColor : AchievementItemView::lockedColor;
        EXPECT_EQ(thumb.shortName.Get()->color, color);
        EXPECT_EQ(thumb.thumbBackground.Get()->color, color);
        EXPECT_EQ(thumb.thumbIcon.Get()->sprite, c.icon);
        EXPECT_EQ(thumb.ribbon.Get()->color, c.unlocked ? Engine::Color{} : AchievementItemView::lockedColor2);
        // Unlocked and unseen: every unlocked one here.
        EXPECT_EQ(Shown(thumb.notification), c.unlocked);
    }
    // The loop compares with the constant itself, so it would pass whatever the constant held.
    // This line fixes its value, about (0.918, 0.686, 0.180).
    EXPECT_EQ(AchievementItemView::unlockedColor, (Engine::Color{234 / 255.0f, 175 / 255.0f, 46 / 255.0f, 1}));
}

TEST_F(AchievementViewTest, AnUnlockedThumbnailOpensItsDetailsOverItsPagesList) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        int page;
        std::string title;
        std::string icon;
        std::string description;
        std::string reward;  // empty: hidden
    } cases[] = {
        {kEndings, "Outshone by his flock", "Deaths/Graphics/TallestHat", "Let Boast rise to its limit.",
         "Boast may climb 5 higher before it ends a priest."},
        {kPeople, "Oda the Washerwoman", "Portraits/Characters/Oda",
         "She washes the whole hamlet's linen, so she knows the whole hamlet.", ""},
        {kImprovements, "The Hamlet", "Decks/Icons/Hamlet", "Nine roofs, one well and a wooden box to kneel in.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Silences a tap left from the round before, so that the check below hears this press.
        // Turning the pages adds no tap, as the locked thumbnails' test shows.
        StopTap();
        PressThumb(*view, c.page, 0);
        ASSERT_TRUE(view->IsShowingDetails());
        EXPECT_TRUE(TapPlaying());
        Engine::SceneObject& panel = *view->detailsPanel.Get();
        const Engine::SceneObject& page = Page(*view, c.page).GetObject();
        // One panel serves all the pages: it is moved under the page it was opened from, straight
        // after the scroll list among the children, which lays it over the list.
        ASSERT_EQ(panel.GetParent(), &page);
        EXPECT_EQ(panel.GetSiblingIndex(), page.Find(AchievementView::kScrollName)->GetSiblingIndex() + 1);
        EXPECT_EQ(view->detailsTitle.Get()->text, c.title);
        EXPECT_EQ(view->detailsIcon.Get()->sprite, c.icon);
        EXPECT_EQ(view->detailsDescription.Get()->text, c.description);
        EXPECT_TRUE(view->detailsDescription.Get()->GetObject().IsActiveSelf());
        EXPECT_EQ(view->detailsReward.Get()->GetObject().IsActiveSelf(), !c.reward.empty());
        // The text is compared only when the label shows, because a hidden label may still hold
        // the words of the achievement opened before.
        if (!c.reward.empty()) {
            EXPECT_EQ(view->detailsReward.Get()->text, c.reward);
        }
        // No page turns away under the panel.
        EXPECT_TRUE(view->pageScroller.Get()->IsPaused());
        EXPECT_EQ(Arrows(*view), std::make_pair(false, false));
        view->OnBackPressed();
    }
}

TEST_F(AchievementViewTest, ALockedThumbnailOpensNothing) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    for (const int page : {kEndings, kPeople, kImprovements}) {
        SCOPED_TRACE(page);
        StopTap();
        PressThumb(*view, page, 1);
        EXPECT_FALSE(view->IsShowingDetails());
        EXPECT_FALSE(TapPlaying());
        EXPECT_FALSE(view->pageScroller.Get()->IsPaused());
    }
}

TEST_F(AchievementViewTest, SeeingClearsTheThumbnailsAndThePagesBadgesAndTellsTheOpenerOnce) {
    int refreshes = 0;
    AchievementView* view = Open([&refreshes] { ++refreshes; });
    ASSERT_NE(view, nullptr);
    AchievementsPage& endings = Page(*view, kEndings);
    AchievementItemView& hat = Thumb(*view, kEndings, 0);
    EXPECT_TRUE(Shown(endings.notifications));
    EXPECT_TRUE(Shown(hat.notification));

    PressThumb(*view, kEndings, 0);
    EXPECT_FALSE(game.endings->endings()[0].IsUnseen());
    EXPECT_FALSE(Shown(hat.notification));
    // The page's badge goes out with this one press because the other two endings are locked and
    // so don't count as news.
    EXPECT_FALSE(Shown(endings.notifications));
    EXPECT_EQ(refreshes, 1);
    // The other pages keep theirs.
    EXPECT_TRUE(Shown(Page(*view, kPeople).notifications));

    view->OnBackPressed();
    PressThumb(*view, kEndings, 0);
    EXPECT_TRUE(view->IsShowingDetails());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AchievementViewTest, TheBackKeyClosesTheDetailsFirstAndThenTheBrowser) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    PressThumb(*view, kPeople, 0);
    ASSERT_TRUE(view->IsShowingDetails());

    Imbrel::BackStack::Trigger();
    EXPECT_FALSE(view->IsShowingDetails());
    EXPECT_FALSE(view->GetObject().IsDestroyed());
    // Closing moves the panel back to its home under the browser, so that it isn't left under a
    // page it no longer belongs to.
    EXPECT_EQ(view->detailsPanel.Get()->GetParent(), view->GetObject().Find(AchievementView::kPanelHomePath));
    EXPECT_FALSE(view->pageScroller.Get()->IsPaused());
    // On the people's page both arrows come back.
    EXPECT_EQ(Arrows(*view), std::make_pair(true, true));

    // The panel opens again on another page after it was closed.
    PressThumb(*view, kEndings, 0);
    EXPECT_EQ(view->detailsPanel.Get()->GetParent(), &Page(*view, kEndings).GetObject());
    view->OnBackPressed();

    // A plain pointer would dangle once the browser is destroyed. The weak reference turns null,
    // and the frame after the key gives the destruction time to happen.
    const Engine::WeakRef<AchievementView> browser(view);
    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_EQ(browser.Get(), nullptr);
}

TEST_F(AchievementViewTest, ASecondDetailsRequestWarnsAndChangesNothing) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    PressThumb(*view, kEndings, 0);
    TestSupport::LogCapture logs;
    view->OnShowDetails(game.endings->endings()[1], Thumb(*view, kEndings, 1));
    EXPECT_TRUE(logs.Contains("[AchievementView] Shouldn't open another details view."));
    EXPECT_EQ(view->detailsTitle.Get()->text, "Outshone by his flock");
    // IsUnseen is also true for an ending that never happened. It staying true shows that the
    // request was dropped before anything was marked as seen.
    EXPECT_TRUE(game.endings->endings()[1].IsUnseen());
}

TEST_F(AchievementViewTest, AnUnknownPageWarnsAndIsTheUnknownWithNothingInIt) {
    AchievementView* view = Open();
    ASSERT_NE(view, nullptr);
    Engine::SceneObject& object = canvas.CreateChild("Stray");
    auto& page = object.AddComponent<AchievementsPage>();
    page.title = &object.CreateChild("Title").AddComponent<Engine::Text>();
    page.parent = view;
    TestSupport::LogCapture logs;
    page.Initialize(3);
    EXPECT_TRUE(logs.Contains("[Achievements] Unknown achievement type in page: 3"));
    EXPECT_EQ(page.GetTitle(), "The Unknown");
    EXPECT_EQ(page.title.Get()->text, "The Unknown (0 / 0)");
    EXPECT_TRUE(page.achievements.empty());
}

TEST_F(AchievementViewTest, TheLandscapeMarginsShowOnlyWiderThanTallAndTheGridHoldsEveryThumbnail) {
    for (const Engine::Vector2 screen : {Engine::Vector2{768, 1366}, Engine::Vector2{1366, 768}}) {
        // The size is set before the browser opens and the browser is destroyed at the end of the
        // round, so each one is laid out from scratch: 768 by 1366 hides the margins and 1366 by
        // 768 shows them.
        scene.SetScreenSize(screen);
        AchievementView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->landscapeMargins), screen.x > screen.y);
        // Every thumbnail of the longest page fits in its grid's container.
        const AchievementsPage& page = Page(*view, kEndings);
        const Engine::RectTransform& container = *page.thumbContainer.Get();
        for (const AchievementItemView* thumb : page.thumbnails()) {
            const Engine::LocalRect box = thumb->GetTransform().GetRect();
            // The position plus the rectangle's minimum is the thumbnail's lower left corner in
            // its parent's space. With y growing upward, the lowest row fits as long as that
            // corner isn't below the container's lower edge.
            const Engine::Vector2 bottom = thumb->GetTransform().GetLocalPosition() + box.Min();
            EXPECT_GE(bottom.y, container.GetRect().Min().y);
        }
        view->GetObject().Destroy();
        Frame();
    }
}

TEST_F(AchievementViewTest, FromTheTitleScreenASeenMarkIsSavedAtOnceAndTheBadgeFollows) {
    Vaskor::MainMenu* menu = Vaskor::MainMenu::Spawn(game, canvas);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu->notifications));
    Press(menu->achievementsBtn);
    Frame();
    // The menu spawns the browser itself and hands out no pointer, so the test looks it up after
    // the frame that builds its pages.
    AchievementView* view = Find<AchievementView>();
    ASSERT_NE(view, nullptr);

    PressThumb(*view, kEndings, 0);
    // No save is asked for here: the mark must have reached the save data through the press alone.
    const auto saved = Vaskor::SaveManager::DecodeFile(Vaskor::SaveManager::GetSaveData());
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE((*saved)["endings"]["endings"][0]["achievementSeen"].AsBool());
    // Oda and the hamlet are still unseen.
    EXPECT_TRUE(Shown(menu->notifications));
    // Each round first closes the details of the round before, the first of them the hat's. The
    // unseen ones go from two after the hat to one after Oda and none after the hamlet, and only
    // then does the menu's badge go out.
    for (const int page : {kPeople, kImprovements}) {
        view->OnBackPressed();
        PressThumb(*view, page, 0);
    }
    EXPECT_FALSE(Shown(menu->notifications));
    EXPECT_FALSE(Vaskor::AchievementNotificationCounter::HasUnseenAchievements(game));
}

TEST_F(AchievementViewTest, FromThePauseScreenTheBadgeFollowsAndTheBackKeyReachesTheBrowserFirst) {
    game.time->currentTry = game.time->history.CreateEntry();
    Vaskor::PauseScreen* pause = Vaskor::PauseScreen::Spawn(game, canvas, {});
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Shown(pause->notifications));
    Press(pause->achievementsBtn);
    Frame();
    AchievementView* view = Find<AchievementView>();
    ASSERT_NE(view, nullptr);
    for (const int page : {kEndings, kPeople, kImprovements}) {
        PressThumb(*view, page, 0);
        // Closing the last details too leaves the browser itself next in line for the back key
        // below.
        view->OnBackPressed();
    }
    EXPECT_FALSE(Shown(pause->notifications));

    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_EQ(Find<AchievementView>(), nullptr);
    EXPECT_EQ(Vaskor::PauseScreen::Instance, pause);
}

}  // namespace
