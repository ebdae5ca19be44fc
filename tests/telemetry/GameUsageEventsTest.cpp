// The tracker under a real game started headless: the start-up's usage
// events reach the service in the order the game reports them, each with
// the progress of the game at that moment.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeHttpClient.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGame.h"
#include "telemetry/MixPanelTracker.h"

namespace {

using Vaskor::Tracking::MixPanelTracker;

constexpr const char* kBase = "https://track.example/track/?data=";

TEST(GameUsageEvents, TheFirstRunReportsTheInitialParishThenTheOpening) {
    TestSupport::HeadlessGame headless({.seed = 3, .framesPerSecond = 10});
    auto scene = std::make_unique<Engine::Scene>(headless.app);
    auto transport = std::make_unique<TestSupport::FakeHttpClient>();
    TestSupport::FakeHttpClient& http = *transport;
    headless.game.tracker = MixPanelTracker::Create(*scene, {kBase, "token"}, std::move(transport));

    ASSERT_TRUE(headless.StartUp());
    // The service answers every request; the events, as it receives them.
    std::vector<Engine::Json> events;
    for (std::size_t sent = 0; sent < 10 && headless.RunUntil([&] { return http.OpenCount() > 0; }, 50); ++sent) {
        const Engine::Json data = http.Sent(http.exchanges.size() - 1, kBase);
        if (data.IsArray()) {
            for (const Engine::Json& event : data.Elements()) events.push_back(event);
        } else {
            events.push_back(data);
        }
        http.Answer(TestSupport::Delivered("1"));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"].Text(), "ParishUpgrade");
    EXPECT_EQ(events[0]["properties"]["upgrade"].Text(), "Initial");
    EXPECT_EQ(events[0]["properties"]["season"].Text(), "0");
    EXPECT_EQ(events[0]["properties"]["progress"]["gold"].Text(), "5") << "a new priest's purse";
    EXPECT_GE(events[0]["properties"]["progress"]["unlockedDecks"].AsInt(), 1);
    EXPECT_EQ(events[1]["event"].Text(), "GameOpen");
    EXPECT_EQ(events[1]["properties"]["distinct_id"].Text(), MixPanelTracker::GetUniqueID());

    headless.game.tracker = nullptr;
    scene.reset();
}

}  // namespace
