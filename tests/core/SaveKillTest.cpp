// A game killed while it saves: the save on disk is always a whole one,
// the last that was written or the one before.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "core/SaveManager.h"
#include "core/VersionHandler.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/SaveFixture.h"

namespace {

using Engine::Json;
using Vaskor::SaveManager;

TEST(SaveKillTest, EveryKillLeavesASaveThatLoads) {
    TestSupport::LogCapture log;
    TestSupport::SaveFixture fixture;
    ASSERT_TRUE(fixture.StartRoot());
    Vaskor::Game& game = fixture.game();

    // The child saves these states in turn; the parent's first save is the first.
    const std::vector<int> golds{5, 111, 222};
    std::vector<Json> states;
    for (const int gold : golds) {
        game.purse->goldCoins = gold;
        states.push_back(SaveManager::BuildSaveTree(game));
    }
    game.purse->goldCoins = golds[0];
    ASSERT_TRUE(SaveManager::Save(game));
    log.Clear();

    Engine::Random random(20240611);
    constexpr int kKills = 200;
    int loadedStates[3] = {};
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves until killed; gives up after a few seconds should the
            // parent be gone.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
                game.purse->goldCoins = golds[1 + i % 2];
                SaveManager::Save(game);
            }
            _exit(0);
        }
        // A save takes a few milliseconds, mostly flushing to disk: the kill
        // falls anywhere within the first few saves.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        SCOPED_TRACE("kill " + std::to_string(kill));
        const auto bytes = Engine::DataFolder::ReadAllBytes(SaveManager::saveFile);
        ASSERT_TRUE(bytes) << "no save on disk";
        auto tree = SaveManager::DecodeFile(*bytes);
        ASSERT_TRUE(tree) << "the save does not read";
        ASSERT_TRUE(Vaskor::VersionHandler::Check(*tree));
        bool whole = false;
        for (std::size_t s = 0; s < states.size(); ++s) {
            if (*tree == states[s]) {
                whole = true;
                ++loadedStates[s];
            }
        }
        ASSERT_TRUE(whole) << "the save is none of the states written";
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    // The kills fell at different moments: the saves on disk differ, and
    // some kills cut a write short (its temporary file is left behind).
    EXPECT_GT(loadedStates[1] + loadedStates[2], 0);
    int cutShort = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.folder.Path())) {
        if (entry.path().filename() != SaveManager::saveFile) ++cutShort;
    }
    EXPECT_GT(cutShort, 0);

    // And the last one loads into a running game.
    ASSERT_TRUE(fixture.StartRoot());
    const int gold = fixture.game().purse->goldCoins;
    EXPECT_TRUE(gold == golds[0] || gold == golds[1] || gold == golds[2]) << gold;
}

}  // namespace
