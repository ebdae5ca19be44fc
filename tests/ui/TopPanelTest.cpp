/*
 * Checks the top bar against a hand-built game: what the shipped template binds, the day and gold
 * texts it writes, and how it fits itself to the screen. Most tests spawn the bar, change the
 * clock, the purse or the tutorial flags directly, run a frame and read the result back from the
 * bar. The day line is also checked by itself through a static call that needs no bar. Spawning
 * comes first wherever the bar is read, because the fixture's pointer to it starts as null.
 */
#include "ui/TopPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "ui/Clock.h"
#include "ui/TopBarFixture.h"

namespace {

using Vaskor::GameTime;
using Vaskor::TopPanel;
using Vaskor::Tutorials;

// Whether every sprite that an Image of the subtree names is in the content.
void ExpectSpritesExist(const Engine::SceneObject& object) {
    // An Image may name no sprite; without the check for an empty name the lookup would go for a
    // file called just ".svg".
    if (const auto* image = object.GetComponent<Engine::Image>(); image && !image->sprite.empty()) {
        const std::filesystem::path file = Engine::Resources::ContentRoot() / (image->sprite + ".svg");
        // A failure here does not stop the walk, so one run lists each missing sprite with the
        // path of its object.
        EXPECT_TRUE(std::filesystem::exists(file)) << object.GetPath() << ": " << image->sprite;
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) ExpectSpritesExist(*object.GetChild(i));
}

class TopPanelTest : public TestSupport::TopBarFixture {
protected:
    // Both helpers follow the bar's pointer unchecked, so a test must have spawned the bar before
    // it calls them.
    std::string DayText() const { return topBar->dayText->text; }
    std::string GoldText() const { return topBar->purseText->text; }
};

TEST_F(TopPanelTest, TheShippedTemplateBindsEveryPart) {
    // The capture starts before the spawn, so whatever the spawn logs, such as a part that did not
    // bind, becomes a failure below.
    TestSupport::LogCapture logs;
    ASSERT_NE(SpawnTopBar(), nullptr);
    for (const auto& entry : logs.entries) ADD_FAILURE() << entry.message;
    EXPECT_EQ(topBar->GetObject().GetParent(), &canvas);
    EXPECT_EQ(TopPanel::Current(), topBar);
    EXPECT_EQ(topBar->game, game.get());
    EXPECT_TRUE(topBar->background && topBar->iPhoneXBackground && topBar->dayText && topBar->purseText &&
                topBar->purseMultiplierDecoration && topBar->sinCategories && topBar->tutorialHint);
    ASSERT_TRUE(topBar->clock);
    EXPECT_EQ(topBar->clock->game, game.get());
    ASSERT_NE(topBar->PurseIcon(), nullptr);
    EXPECT_EQ(topBar->PurseIcon()->GetObject().GetParent(), topBar->purseText->GetObject().GetParent());
    EXPECT_FALSE(topBar->tutorialHint->IsActiveSelf());
    ExpectSpritesExist(topBar->GetObject());
}

TEST_F(TopPanelTest, SpawnWithoutTheRootCanvasWarnsAndGivesNothing) {
    TestSupport::LogCapture logs;
    // The fixture's cleanup walks the canvas itself and not this pointer, so clearing it does not
    // disturb the teardown.
    game->rt = nullptr;
    EXPECT_EQ(SpawnTopBar(), nullptr);
    EXPECT_TRUE(logs.Contains("[TopPanel]"));
}

TEST_F(TopPanelTest, TheDayLineNamesTheSeasonOnceANewSeasonHasBeenSeen) {
    struct Case {
        int day;
        int season;  // seasons completed by the priest
        bool seasonSeen;
        const char* expected;
    };
    // Seasons 1 to 4 completed name Spring, Summer, Autumn and Winter, and 5 wraps round to
    // Spring. 0 also gives Spring, so the first two counts share a name.
    const Case cases[] = {
        {1, 0, false, "Day 1"},          {12, 3, false, "Day 12"},        {3, 0, true, "Spring, Day 3"},
        {3, 1, true, "Spring, Day 3"},   {3, 2, true, "Summer, Day 3"},   {7, 3, true, "Autumn, Day 7"},
        {1, 4, true, "Winter, Day 1"},   {2, 5, true, "Spring, Day 2"},
    };
    for (const Case& c : cases) {
        game->time->day = c.day;
        game->time->season = c.season;
        // Clearing the flags keeps a step completed for one case from leaking into the next, so
        // the cases can stand in any order.
        game->tutorials->steps.fill(false);
        if (c.seasonSeen) game->tutorials->Complete(Tutorials::Step::FirstNewSeason);
        EXPECT_EQ(TopPanel::DayLine(*game->time, game->tutorials.get()), c.expected)
            << "day " << c.day << ", season " << c.season;
    }
    // The clock still holds the last case, day 2 of season 5. Null tutorials count as no season
    // seen, hence the short form.
    EXPECT_EQ(TopPanel::DayLine(*game->time, nullptr), "Day 2");
}

TEST_F(TopPanelTest, ShowsTheDayAndTheGoldEveryFrame) {
    ASSERT_NE(SpawnTopBar(), nullptr);
    game->time->day = 4;
    game->purse->goldCoins = 17;
    Frame();
    EXPECT_EQ(DayText(), "Day 4");
    EXPECT_EQ(GoldText(), "17");

    // Debt is shown with its sign and not cut off at 0. The day stays 4 from above, so the longer
    // day line comes from the tutorial step and the season.
    game->purse->goldCoins = -3;  // in debt
    game->tutorials->Complete(Tutorials::Step::FirstNewSeason);
    game->time->season = 2;
    Frame();
    EXPECT_EQ(DayText(), "Summer, Day 4");
    EXPECT_EQ(GoldText(), "-3");
}

TEST_F(TopPanelTest, WithNoPriestAliveTheTextsStayAsTheyAre) {
    ASSERT_NE(SpawnTopBar(), nullptr);
    game->time->currentTry.reset();
    game->time->day = 9;
    game->purse->goldCoins = 40;
    // The texts are noted after the game has changed but before the frame, so the test does not
    // depend on what the spawn wrote.
    const std::string day = DayText();
    const std::string gold = GoldText();
    Frame();
    EXPECT_EQ(DayText(), day);
    EXPECT_EQ(GoldText(), gold);
}

TEST_F(TopPanelTest, AGameWithoutClockOrPurseIsReportedOnce) {
    ASSERT_NE(SpawnTopBar(), nullptr);
    TestSupport::LogCapture logs;
    game->purse.reset();
    for (int i = 0; i < 10; ++i) Frame();
    int reports = 0;
    // Each comparison adds 1 for a match, so ten frames without a purse must add up to a single
    // report.
    for (const auto& entry : logs.entries) reports += entry.message == "[TopPanel] Game not set properly...";
    EXPECT_EQ(reports, 1);
}

TEST_F(TopPanelTest, OnAWideScreenTheBarIsScaledDownToItsShareOfTheHeight) {
    ASSERT_NE(SpawnTopBar(), nullptr);
    Frame();
    const float natural = topBar->content->GetSizeDelta().y;
    EXPECT_FLOAT_EQ(topBar->GetTransform().GetSize().y, natural);  // a tall screen: the template's height
    EXPECT_FLOAT_EQ(topBar->content->GetLocalScale().x, 1);

    // The canvas stays 768 units wide: 960 pixels / 768 is 1.25 pixels a unit, and 540 / 1.25
    // gives 432 units of height.
    scene.SetScreenSize({960, 540});  // 768 x 432 canvas units
    Frame();
    const float height = TopPanel::kMaxHeightShare * 432;
    const float scale = height / natural;
    EXPECT_FLOAT_EQ(topBar->GetTransform().GetSize().y, height);
    EXPECT_FLOAT_EQ(topBar->content->GetLocalScale().x, scale);
    EXPECT_FLOAT_EQ(topBar->GetTransform().GetSize().x, 768);         // the background spans the width
    // The content is shrunk by its scale, so its own width has to grow by the inverse to fill the
    // bar; at a scale of 0.5 it would have to be 1536 units wide.
    EXPECT_NEAR(topBar->content->GetSize().x * scale, 768, 1e-3f);  // and so does the content

    // Going back to a tall screen must undo the scaling in full, height, scale and width alike.
    scene.SetScreenSize({540, 960});
    Frame();
    EXPECT_FLOAT_EQ(topBar->GetTransform().GetSize().y, natural);
    EXPECT_FLOAT_EQ(topBar->content->GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(topBar->content->GetSize().x, 768);
}

}  // namespace
