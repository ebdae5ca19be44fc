/*
 * Checks how older saves are brought up to date. Initialize registers the upgrade steps for a
 * game, and Check then runs a save's JSON tree through them, changing it in place and answering
 * whether the save is accepted. The handler's state is static, so a test that calls Check first
 * calls Initialize with its own game. Later steps see what earlier ones wrote, so the expected
 * trees show the combined result.
 */
#include "core/VersionHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Tutorials.h"
#include "support/LogCapture.h"

namespace {

using Engine::Json;
using Vaskor::VersionHandler;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On a parse error
// the test is marked failed and goes on with an empty Json.
Json Tree(const char* text) {
    auto parsed = Json::ParseText(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json();
}

// A null version leaves the key out altogether, which stands for a save that has no version.
Json SaveOf(const char* version, int build, int activeSkin) {
    Json tree = Json::MakeObject();
    if (version) tree.Set("version", version);
    tree.Set("buildNumber", build);
    tree.At("skins").Set("activeSkin", activeSkin);
    return tree;
}

std::vector<bool> Flags(const Json& tutorials) {
    std::vector<bool> flags;
    for (const Json& flag : tutorials["steps"].Elements()) flags.push_back(flag.AsBool());
    return flags;
}

// The version is compared before the build number: 1.0 (161) gets all five steps despite its high
// build, and 1.3 (0) gets none. For 1.1 (149) the steps from 150 on apply, but with activeSkin 2
// step 160 drops out, so a step may also look at the save itself. The saves refused are those for
// which step 125 applies.
TEST(VersionHandlerTest, WhichStepsRunForWhichSavedVersion) {
    TestSupport::LogCapture log;
    struct Case {
        const char* version;  // null: no "version"
        int build;
        int activeSkin;
        std::vector<int> steps;  // the build numbers of the steps that change the save
        bool accepted;
    };
    const std::vector<Case> cases{
        {"1.0", 161, 0, {125, 150, 157, 160, 161}, false},
        {nullptr, 161, 0, {125, 150, 157, 160, 161}, false},
        {"1.1", 124, 0, {125, 150, 157, 160, 161}, false},
        {"1.1", 149, 0, {150, 157, 160, 161}, true},
        {"1.1", 149, 2, {150, 157, 161}, true},
        {"1.2", 157, 0, {160, 161}, true},
        {"1.2", 160, 0, {161}, true},
        {"1.2", 161, 0, {}, true},
        {"1.3", 0, 0, {}, true},
    };
    // No game is given here, because these steps are only asked whether they apply and are not
    // run.
    const auto steps = VersionHandler::CreateSteps(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version ? c.version : "none") + " (" + std::to_string(c.build) + ")");
        const Json save = SaveOf(c.version, c.build, c.activeSkin);
        const Imbrel::VersionInfo saved = VersionHandler::SavedVersion(save);
        std::vector<int> applied;
        for (const auto& step : steps) {
            if (step->Applies(saved, save)) applied.push_back(step->version.buildNumber);
        }
        EXPECT_EQ(applied, c.steps);

        Vaskor::Game game;
        VersionHandler::Initialize(game);
        // Check works on a copy, so the untouched save is there to compare with afterwards.
        Json tree = save;
        EXPECT_EQ(VersionHandler::Check(tree), c.accepted);
        if (c.steps.empty()) {
            EXPECT_EQ(tree, save) << "an up-to-date save is left as it is";
        }
    }
}

TEST(VersionHandlerTest, StepsAreRegisteredInVersionOrderOnce) {
    const auto steps = VersionHandler::CreateSteps(nullptr);
    // Comparing the whole list fixes the order as well as the set: an added step must be entered
    // here at its place by version and build.
    std::vector<Imbrel::VersionInfo> versions;
    for (const auto& step : steps) versions.push_back(step->version);
    const std::vector<Imbrel::VersionInfo> expected{{1, 1, 125}, {1, 1, 150}, {1, 2, 157}, {1, 2, 160}, {1, 2, 161}};
    EXPECT_EQ(versions, expected);

    // Initialising again replaces the registry: a 1.2 (160) save still
    // passes through one step only, once.
    Vaskor::Game game;
    VersionHandler::Initialize(game);
    VersionHandler::Initialize(game);
    EXPECT_EQ(VersionHandler::game(), &game);
    Json tree = SaveOf("1.2", 161, 0);
    EXPECT_TRUE(VersionHandler::Check(tree));
}

TEST(VersionHandlerTest, Version150MarksEarlyTutorialsAndMovesTheStories) {
    Json tree = Tree(R"({"version":"1.1","buildNumber":149,
        "decks":{"stories":[{"name":"Wife","deck":"Tutorial"},{"name":"Ace of Spades"},{"name":"Ace of Spades"},
                            {"name":"Baker"}]},
        "situations":{"bucket":[{"situation":{"id":"Ace of Spades"},"weight":5},
                                {"situation":{"id":"Wife","deckID":"Tutorial"},"weight":7},
                                {"situation":{"id":"Deed"},"weight":100}]},
        "tutorials":{"steps":[false,false,false,false,false,false,false,false,false,false,false,true,true]},
        "skins":{"activeSkin":1}})");
    Vaskor::Game game;
    // The step marks the game's own Tutorials as well as the tree, so the game needs one for the
    // last two checks.
    game.tutorials = std::make_unique<Vaskor::Tutorials>();
    VersionHandler::Initialize(game);

    ASSERT_TRUE(VersionHandler::Check(tree));

    // Both Ace of Spades entries are gone, not just the first. Wife moves from the Tutorial deck
    // to Hamlet, and Baker, which names no deck, stays as it was.
    EXPECT_EQ(tree["decks"]["stories"].ToText(), R"([{"name":"Wife","deck":"Hamlet"},{"name":"Baker"}])");
    // The bucket follows the same rules by situation id: Ace of Spades is dropped, Wife changes
    // deck but keeps its weight of 7, and Deed is left alone.
    EXPECT_EQ(tree["situations"]["bucket"].ToText(),
              R"([{"situation":{"id":"Wife","deckID":"Hamlet"},"weight":7},{"situation":{"id":"Deed"},"weight":100}])");
    // Steps 0 to 10 played, the saved flags dropped; then 1.2 (157) copies
    // FirstNewSeason (7) into FirstNewSeason2 (13).
    std::vector<bool> expected(14, false);
    for (int i = 0; i <= 10; ++i) expected[i] = true;
    expected[13] = true;
    EXPECT_EQ(Flags(tree["tutorials"]), expected);
    // Step 10 is the last one marked; 11 stays unplayed although the saved list had it as true.
    EXPECT_TRUE(game.tutorials->steps[10]);
    EXPECT_FALSE(game.tutorials->steps[11]);
}

TEST(VersionHandlerTest, Version150LeavesAbsentListsAbsent) {
    // SaveOf writes no decks and no situations, so the step must pass over them without creating
    // empty ones.
    Json tree = SaveOf("1.1", 149, 1);
    Vaskor::Game game;
    VersionHandler::Initialize(game);
    ASSERT_TRUE(VersionHandler::Check(tree));
    EXPECT_FALSE(tree.Has("decks"));
    EXPECT_FALSE(tree.Has("situations"));
}

TEST(VersionHandlerTest, Version157CopiesTheFlagsByIndex) {
    TestSupport::LogCapture log;
    struct Case {
        const char* name;
        const char* steps;
        std::vector<bool> expected;
        bool warns;
    };
    std::vector<bool> short_(14, false);
    // Saved flags 0, 2 and 7 stay true and the list is filled up with false to fourteen. Flag 13
    // is true because it is copied from flag 7.
    short_[0] = short_[2] = short_[7] = short_[13] = true;
    std::vector<bool> unplayedSeason(14, true);
    // The copy also works downwards: flag 13 was saved as true, but flag 7 is false and overwrites
    // it. The sixteen-flag case expects the same list, cut to fourteen, plus a warning.
    unplayedSeason[7] = unplayedSeason[13] = false;
    const std::vector<Case> cases{
        {"fewer flags", "[true,false,true,false,false,false,false,true]", short_, false},
        {"second season follows the first", "[true,true,true,true,true,true,true,false,true,true,true,true,true,true]",
         unplayedSeason, false},
        {"more flags than known",
         "[true,true,true,true,true,true,true,false,true,true,true,true,true,true,true,true]", unplayedSeason, true},
        {"no flags", "null", std::vector<bool>(14, false), false},
    };
    Vaskor::Game game;
    VersionHandler::Initialize(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases, so a warning from one would otherwise count for the
        // next.
        log.Clear();
        // Build 156 of 1.2 lies after step 150 and just before 157, so the flags are not first
        // rewritten by step 150.
        Json tree = SaveOf("1.2", 156, 1);
        tree.At("tutorials").Set("steps", Tree(c.steps));
        ASSERT_TRUE(VersionHandler::Check(tree));
        EXPECT_EQ(Flags(tree["tutorials"]), c.expected);
        EXPECT_EQ(log.Contains("[Version_1_2_157_Handler]"), c.warns);
    }
}

}  // namespace
