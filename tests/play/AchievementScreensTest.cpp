// Pictures of the achievements browser over the content's endings table
// (a few of them happened): the endings page and an ending's details, in
// portrait and in landscape, and the people's page in portrait, drawn offscreen by the front end and compared
// with the stored references (support/ScreenshotCheck.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "play/DrawnScreen.h"
#include "rules/EndingManager.h"
#include "support/LogCapture.h"
#include "support/ScreenshotCheck.h"
#include "ui/AchievementItemView.h"
#include "ui/AchievementView.h"
#include "ui/AchievementsPage.h"
#include "ui/AchievementsData.h"

namespace {

const std::filesystem::path kHere = std::filesystem::path(__FILE__).parent_path();

class AchievementScreensTest : public TestSupport::DrawnScreen {
protected:
    Vaskor::AchievementView* Open(int width, int height) {
        OpenScene(width, height);
        game.uiTemplates->AchievementViewTemplate.Load();
        TestSupport::AddAchievements(game);
        {
            TestSupport::LogCapture quiet;  // the endings' sounds are not in the content
            game.endings = std::make_unique<Vaskor::EndingManager>(
                Engine::Resources::LoadText("Data/Endings").value_or(""));
        }
        for (const int happened : {0, 3, 4, 9}) game.endings->endings().at(happened).timesOccured = 1;
        game.endings->endings()[3].achievementSeen = true;
        Vaskor::AchievementView* view = Vaskor::AchievementView::Spawn(game, *game.rt, {});
        Frames(3);
        return view;
    }
    static void OpenDetails(Vaskor::AchievementView& view) {
        view.pages().at(0)->thumbnails().at(0)->button.Get()->onClick.Invoke();
    }
};

TEST_F(AchievementScreensTest, TheEndingsPageAnEndingsDetailsAndThePeopleInPortrait) {
    TestSupport::LogCapture logs;
    Vaskor::AchievementView* view = Open(540, 960);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "AchievementsEndings");
    OpenDetails(*view);
    Frames(2);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "AchievementDetails");
    view->OnBackPressed();
    view->pageScroller.Get()->OnNextButton();
    Frames(30);  // the page has slid into view
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "AchievementsPeople");
}

TEST_F(AchievementScreensTest, TheEndingsPageAndAnEndingsDetailsInLandscape) {
    Vaskor::AchievementView* view = Open(960, 540);
    ASSERT_NE(view, nullptr);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "AchievementsEndingsLandscape");
    OpenDetails(*view);
    Frames(2);
    TestSupport::ExpectMatchesReference(frontEnd->Capture(), kHere, "AchievementDetailsLandscape");
}

}  // namespace
