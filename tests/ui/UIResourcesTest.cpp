/*
 * Runs the template registry's loading routines and checks their order, their pace and what they
 * leave behind. The content root holds just the templates a test writes into it, so the loader's
 * reports of missing templates, read back from the captured log, serve as a trace of what it tried
 * and when. A routine does its first step when the host starts it and goes on by one step a frame.
 * The layout test changes the screen before loading, since the confessionary's folder depends on
 * its shape.
 */
#include "ui/UIResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/RoutineHost.h"
#include "engine/scene/Template.h"
#include "support/ContentRoot.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/ScreenSpawn.h"

namespace {

using Vaskor::UIResources;

// Every template path of the registry, in the order it loads them (portrait screen).
const std::vector<std::string> kLoadOrder = {
    "UI/Achievements/AchievementsView",
    "UI/Popups/BurnOnStakePopup",
    "UI/Confessionary/CategoryCapView",
    "UI/Confessionary/ConfessionChallengeView",
    "UI/CreditsView",
    "UI/Popups/DayEndingPopup",
    "UI/DayEnd/DayEndView",
    "UI/EndGameScreen",
    "UI/SeasonEnd/EndSeasonScreen",
    "UI/DayEnd/FamilyView",
    "UI/Popups/HardResetConfirmationPopup",
    "UI/Popups/Improvement",
    "UI/Popups/InfoPopup",
    "UI/DayEnd/Ledger",
    "UI/Popups/Letter",
    "UI/MainMenu/MainMenu",
    "UI/MissionView",
    "UI/DayEnd/NightPassingTransition",
    "UI/Progress/ParishView",
    "UI/PauseScreen",
    "UI/Tutorials/SinCategoryHelp",
    "UI/Popups/SocialPopup",
    "UI/Tavern/TavernView",
    "UI/MainMenu/TombstoneView",
    "UI/TopPanel/TopPanel",
    "UI/Popups/ExitConfirmationPopup",
    "UI/Confessionary/Portrait/Confessionary",
    "UI/Confessionary/Portrait/HouseSkin",
    "UI/Confessionary/Portrait/ChurchSkin",
    "UI/Confessionary/Portrait/AbbeySkin",
    "UI/Confessionary/Portrait/CathedralSkin",
    "Effects/CanvasParticles/CanvasParticles",
    "UI/Coin",
    "UI/TutorialPointer",
    "UI/Debug/CheatsScreen",
    "UI/Debug/SituationWatcherView",
};

class UIResourcesTest : public TestSupport::SceneFixture {
protected:
    // The template cache outlives a single test. An asset left in it by another test could be
    // found without its file and would then be absent from the trace, so the cache is emptied
    // before and after.
    UIResourcesTest() { Engine::Template::ClearCache(); }
    ~UIResourcesTest() override { Engine::Template::ClearCache(); }

    // The templates the loader could not find, in the order it reported them.
    std::vector<std::string> Missing() const {
        // A message that begins with [Template] The template "UI/Coin" yields UI/Coin: the prefix
        // ends at the opening quote, and the path runs up to the next one.
        const std::string prefix = "[Template] The template \"";
        std::vector<std::string> paths;
        for (const auto& entry : logs.entries) {
            if (entry.message.rfind(prefix, 0) != 0) continue;
            const std::string rest = entry.message.substr(prefix.size());
            paths.push_back(rest.substr(0, rest.find('"')));
        }
        return paths;
    }

    // Members are destroyed in reverse order, so the host goes first, while the log capture and
    // the content root still exist.
    TestSupport::ContentRoot content;
    TestSupport::LogCapture logs;
    Engine::RoutineHost host;
};

TEST_F(UIResourcesTest, LoadsEveryTemplateOnePerFrameInItsOrder) {
    UIResources resources;
    const Engine::RoutineHandle loading = host.Start(resources.Load());
    // The first entry counts what was reported at the start, before any frame has run.
    std::vector<std::size_t> perFrame{Missing().size()};
    // The limit of 100 entries keeps a routine that does not end from hanging the test.
    while (loading.IsRunning() && perFrame.size() < 100) {
        const std::size_t before = Missing().size();
        Frame();
        perFrame.push_back(Missing().size() - before);
    }
    // One template when the routine starts and in each of 33 frames, the
    // two debug views together in the 34th; the 35th frame ends it.
    std::vector<std::size_t> expected(34, 1);
    // 34 single templates and this pair make 36, the length of the expected order.
    expected.push_back(2);
    expected.push_back(0);
    EXPECT_EQ(perFrame, expected);
    EXPECT_EQ(Missing(), kLoadOrder);
    EXPECT_FALSE(resources.LetterTemplate);
}

TEST_F(UIResourcesTest, AMissingTemplateLeavesOnlyItsEntryEmpty) {
    // Two of the 36 templates exist here, one from the middle of the order and one from its end,
    // so 34 are reported missing and the loading still runs to its end.
    content.Write("UI/Popups/Letter.json", R"({"name": "Letter"})");
    content.Write("UI/Debug/CheatsScreen.json", R"({"name": "Cheats"})");
    UIResources resources;
    const Engine::RoutineHandle loading = host.Start(resources.Load());
    app.RunUntil([&] { return loading.IsDone(); }, 100);
    ASSERT_TRUE(loading.IsDone());

    ASSERT_TRUE(resources.LetterTemplate);
    EXPECT_EQ(resources.LetterTemplate.asset->GetPrototype().GetName(), "Letter");
    EXPECT_TRUE(resources.CheatsTemplate);
    EXPECT_FALSE(resources.PauseScreenTemplate);
    EXPECT_EQ(Missing().size(), kLoadOrder.size() - 2);

    // Clearing the log means the message looked for below can come from the spawn alone and not
    // from the loading.
    logs.Clear();
    EXPECT_EQ(Vaskor::ScreenSpawn::Spawn<Engine::Component>(resources.PauseScreenTemplate, &canvas), nullptr);
    EXPECT_TRUE(logs.Contains("[ScreenSpawn] The template \"UI/PauseScreen\" is missing"));
    // A failed spawn must leave no half-built object on the canvas.
    EXPECT_EQ(canvas.GetChildCount(), 0u);
}

TEST_F(UIResourcesTest, TheConfessionaryLayoutFollowsTheScreensShape) {
    struct Case {
        Engine::Vector2 screen;
        const char* folder;
    };
    const Case cases[] = {
        {{768, 1366}, "UI/Confessionary/Portrait/"},
        {{1366, 768}, "UI/Confessionary/Landscape/"},
        {{800, 800}, "UI/Confessionary/Landscape/"},  // square counts as landscape
    };
    for (const Case& c : cases) {
        content.Write(std::string(c.folder) + "AbbeySkin.json", R"({"name": "Abbey"})");
        scene.SetScreenSize(c.screen);
        UIResources resources;
        const Engine::RoutineHandle loading = host.Start(resources.LoadConfessionarySkins());
        // Five templates are loaded, the confessionary and its four skins. The first is tried at
        // the start and the other four in a frame each, so the routine is still running before the
        // fifth frame, and that frame ends it.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_TRUE(loading.IsRunning()) << c.folder << " frame " << frame;
            Frame();
        }
        EXPECT_TRUE(loading.IsDone()) << c.folder;
        // An entry keeps the path it was loaded from even when no template was found there, so the
        // chosen folder can be read from entries that are empty.
        EXPECT_EQ(resources.ConfessionaryTemplate.path, std::string(c.folder) + "Confessionary");
        EXPECT_EQ(resources.CathedralSkinTemplate.path, std::string(c.folder) + "CathedralSkin");
        EXPECT_TRUE(resources.AbbeySkinTemplate) << c.folder;
        // The third case uses the same folder as the second, so a skin left in the cache would
        // hide whether it was really loaded again.
        Engine::Template::ClearCache();
    }
}

TEST_F(UIResourcesTest, LoadingEndsWhenTheRegistryIsGone) {
    auto resources = std::make_unique<UIResources>();
    const Engine::RoutineHandle loading = host.Start(resources->Load());
    // Three frames leave the routine in the middle of its list, with most templates still to come.
    for (int i = 0; i < 3; ++i) Frame();
    resources.reset();
    const std::size_t reported = Missing().size();
    // The routine must notice that its registry has gone before it fills the next entry: it ends
    // in this frame and reports no further template.
    Frame();
    EXPECT_TRUE(loading.IsDone());
    EXPECT_EQ(Missing().size(), reported);
}

}  // namespace
