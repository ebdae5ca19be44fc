// The tracker in its scene: the queue file in the data folder (first start,
// restart, damage), the four usage events as the service receives them,
// and whether the settings let a tracker exist at all.

#include "telemetry/MixPanelTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeHttpClient.h"
#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "engine/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "rules/ConfessionPool.h"
#include "rules/Purse.h"
#include "support/FakeCard.h"
#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"
#include "telemetry/Cheats.h"

namespace {

using Vaskor::Tracking::MixPanelTracker;
using Vaskor::Tracking::Request;
using TestSupport::Delivered;

// Each test starts a tracker over a fake transport, makes it act by sending events or stepping the
// app, and then looks at one of two results: the addresses the transport recorded or the queue
// file in a temporary data folder. That folder outlives a tracker, so stopping one and starting
// another within a test plays a restart, with the file as the link between them. The settings test
// is apart: it calls GetOrCreate, so the address comes from the environment and `http` stays null.
constexpr const char* kBase = "https://track.example/track/?data=";
constexpr const char* kToken = "fedcba9876543210fedcba9876543210";

class MixPanelTrackerTest : public testing::Test {
protected:
    // The data folder's path is process-wide, and a tracker reads and writes its file there from
    // its creation on, so the path is set before a test body runs. The destructor's body clears it
    // while `folder` still exists, since members go only after that body.
    MixPanelTrackerTest() { Engine::DataFolder::SetPath(folder.Path()); }
    ~MixPanelTrackerTest() override { Engine::DataFolder::SetPath({}); }

    // A tracker over a new fake transport, as a start of the game makes it.
    MixPanelTracker& Start() {
        auto transport = std::make_unique<TestSupport::FakeHttpClient>();
        // The plain pointer is taken before ownership moves away with the transport; it is valid
        // only while the tracker lives.
        http = transport.get();
        return *MixPanelTracker::Create(scene, {kBase, kToken}, std::move(transport));
    }
    // The game ends: the tracker's object goes with its scene.
    void Stop(MixPanelTracker& tracker) {
        tracker.GetObject().Destroy();
        // The frame lets the app carry out the removal; by the time this returns, Instance() is
        // null. `http` is cleared with it because the transport belonged to the tracker.
        Frame();
        http = nullptr;
    }
    void Frame() { app.Step(1.0f / 60); }

    // An absent file gives a default Json without failing the test, while a file that does not
    // parse does fail it.
    static Engine::Json ReadFile() {
        const auto bytes = Engine::DataFolder::ReadAllBytes(MixPanelTracker::kSaveFile);
        if (!bytes) return {};
        auto parsed = Engine::Json::ParseBinary(*bytes);
        EXPECT_TRUE(parsed) << parsed.error;
        return parsed ? *parsed.value : Engine::Json();
    }

    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Engine::App app;
    Engine::Scene scene{app};
    TestSupport::FakeHttpClient* http = nullptr;  // the live tracker's transport
};

TEST_F(MixPanelTrackerTest, TheFirstStartMakesAnIdentityAndWritesItAtOnce) {
    MixPanelTracker& tracker = Start();
    EXPECT_EQ(MixPanelTracker::Instance(), &tracker);
    EXPECT_EQ(tracker.GetObject().GetName(), "MixPanelTracker");
    const std::string id = MixPanelTracker::GetUniqueID();
    // A GUID in text form: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    // No frame has run since Start(), so what is read here was written during creation.
    const Engine::Json file = ReadFile();
    EXPECT_EQ(file["uniqueID"].Text(), id);
    EXPECT_TRUE(file["payloads"].IsArray());
    EXPECT_EQ(file["payloads"].Count(), 0u);

    Stop(tracker);
    EXPECT_EQ(MixPanelTracker::Instance(), nullptr);
    EXPECT_EQ(MixPanelTracker::GetUniqueID(), "N/A");
    EXPECT_EQ(Start().processor()->uniqueID, id) << "the identity survives a restart";
}

TEST_F(MixPanelTrackerTest, OfflineAnEventIsWrittenToTheFileAndSentWhenTheNetworkReturns) {
    MixPanelTracker& tracker = Start();
    // Changing the flag is not enough: the tracker learns of it in the next frame, and until then
    // it would send the event at once.
    http->reachable = false;
    Frame();
    tracker.SendGameOpenEvent();
    const Engine::Json file = ReadFile();
    ASSERT_EQ(file["payloads"].Count(), 1u);
    EXPECT_EQ(file["payloads"][0]["rType"].AsInt(), 0);
    EXPECT_EQ(file["payloads"][0]["data"]["event"].Text(), "GameOpen");
    EXPECT_TRUE(http->exchanges.empty());

    http->reachable = true;
    Frame();  // the tracker hears the network every frame
    ASSERT_EQ(http->exchanges.size(), 1u);
    const Engine::Json batch = http->Sent(0, kBase);
    ASSERT_EQ(batch.Count(), 1u);
    // The whole event is compared, time included, so an event keeps the time it was given when
    // queued, not the time it is finally sent.
    EXPECT_EQ(batch[0], file["payloads"][0]["data"]);
}

TEST_F(MixPanelTrackerTest, ARequestInFlightAtShutdownGoesOutAgainAfterARestart) {
    MixPanelTracker& first = Start();
    first.SendGameOpenEvent();
    ASSERT_EQ(http->exchanges.size(), 1u);
    // The event is copied out now, because Stop() takes the transport and its record away.
    const Engine::Json event = http->Sent(0, kBase);
    Stop(first);  // never answered

    Start();
    // The unanswered request came back from the file as part of the queue, so this frame sends it
    // inside an array of one, where the first run sent a bare object.
    Frame();
    ASSERT_EQ(http->exchanges.size(), 1u);
    const Engine::Json batch = http->Sent(0, kBase);
    ASSERT_EQ(batch.Count(), 1u);
    EXPECT_EQ(batch[0], event);
    http->Answer(Delivered("1"));
    Frame();
    EXPECT_EQ(ReadFile()["payloads"].Count(), 0u);
}

TEST_F(MixPanelTrackerTest, AnUnreadableFileStartsANewIdentityWithAnEmptyQueue) {
    const std::uint8_t garbage[] = {2, 0xFF, 0xFF, 0xFF, 0x7F, 9, 9};
    // The file has to be there before Start(), since the tracker reads it while being created.
    ASSERT_TRUE(Engine::DataFolder::WriteAllBytes(MixPanelTracker::kSaveFile, garbage));
    MixPanelTracker& tracker = Start();
    EXPECT_TRUE(log.Contains("[MixPanelTracker] The analytics queue file theBigT.dat is unreadable"));
    EXPECT_EQ(tracker.processor()->uniqueID.size(), 36u);
    EXPECT_TRUE(tracker.processor()->cachedPayloads().empty());
    EXPECT_EQ(ReadFile()["uniqueID"].Text(), tracker.processor()->uniqueID) << "the file is whole again";
}

TEST_F(MixPanelTrackerTest, WithTrackingDisabledAnEventLeavesTheFileAsItWas) {
    MixPanelTracker& tracker = Start();
    const auto before = Engine::DataFolder::ReadAllBytes(MixPanelTracker::kSaveFile);
    // A process-wide switch: it is put back before the checks so that later tests do not inherit
    // it.
    Vaskor::Cheats::disableTracking = true;
    tracker.SendGameOpenEvent();
    Frame();
    Vaskor::Cheats::disableTracking = false;
    EXPECT_EQ(Engine::DataFolder::ReadAllBytes(MixPanelTracker::kSaveFile), before);
    EXPECT_TRUE(http->exchanges.empty());
}

// A game root with just what the events read.
class TrackedGame {
public:
    TrackedGame() {
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->season = 2;
        game.time->currentSeasonTime = 61;  // 1 min 1 s: 2 minutes, rounded up
        game.time->totalTimePlayed = 600;   // exactly 10 minutes
        game.decks = std::make_unique<Vaskor::GameDecks>();
        game.decks->confessions = std::make_unique<Vaskor::ConfessionPool>();
        for (int id = 1; id <= 3; ++id) game.decks->confessions->story.Append(TestSupport::MakeFakeCard(id));
        // Two of the three decks are in use, which gives "unlockedDecks":2; the three story cards
        // above give "characters":3.
        for (const bool inUse : {true, true, false}) {
            auto deck = std::make_shared<Vaskor::GameDeckDefinition>("Deck");
            deck->isInUse = inUse;
            game.decks->decks.push_back(deck);
        }
        game.purse = std::make_unique<Vaskor::Purse>();
        // A negative purse shows that gold is reported with its sign and not cut off at zero.
        game.purse->goldCoins = -4;
    }
    Vaskor::Game game;
};

TEST_F(MixPanelTrackerTest, TheFourEventsCarryTheirPropertiesInOrder) {
    TrackedGame tracked;
    const std::string progress = "\"progress\":{\"characters\":3,\"unlockedDecks\":2,\"gold\":-4}";
    struct Case {
        const char* name;
        void (*send)(MixPanelTracker&, const Vaskor::Game&);
        std::string expected;  // before the three common properties
    };
    // The expected text is compared literally, so the order of the keys counts. GameOpen has no
    // properties of its own and starts with the bare brace; the others end in a comma because the
    // common properties follow.
    const Case cases[] = {
        {"GameOpen", [](MixPanelTracker& t, const Vaskor::Game&) { t.SendGameOpenEvent(); }, "{"},
        {"SeasonEnded", [](MixPanelTracker& t, const Vaskor::Game& g) { t.SendSeasonEnd(g); },
         "{\"season\":2,\"seasonTime\":2,\"playedTime\":10," + progress + ","},
        {"ParishUpgrade", [](MixPanelTracker& t, const Vaskor::Game& g) { t.SendParishUpgrade(g, "Town"); },
         "{\"upgrade\":\"Town\",\"season\":2,\"playedTime\":10," + progress + ","},
        {"Death", [](MixPanelTracker& t, const Vaskor::Game& g) { t.SendDeathEvent(g, "Poverty"); },
         "{\"death\":\"Poverty\",\"playedTime\":10," + progress + ","},
    };
    MixPanelTracker& tracker = Start();
    const std::string id = MixPanelTracker::GetUniqueID();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the record makes index 0 this case's request.
        http->exchanges.clear();
        c.send(tracker, tracked.game);
        ASSERT_EQ(http->exchanges.size(), 1u);
        Engine::Json sent = http->Sent(0, kBase);
        EXPECT_FALSE(sent["properties"]["time"].Text().empty());
        // The time differs on each run, so a fixed one replaces it. It is set as text but expected
        // below without quotes: ToText() writes these digits as a bare number.
        sent.At("properties").Set("time", "1766745600");
        EXPECT_EQ(sent.ToText(), "{\"event\":\"" + std::string(c.name) + "\",\"properties\":" + c.expected +
                                     "\"distinct_id\":\"" + id + "\",\"token\":\"" + kToken +
                                     "\",\"time\":1766745600}}");
        http->Answer(Delivered("1"));
        Frame();
    }
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(MixPanelTrackerTest, TheSettingsDecideWhetherThereIsATracker) {
    struct Case {
        const char* baseUrl;  // null: the built-in default
        bool made;
        bool warned;
    };
    // An address that is unset or empty means no tracker and no warning; one that is given but
    // unusable, being plain http or holding a blank, is warned about once.
    const Case cases[] = {{nullptr, false, false},
                          {"", false, false},
                          {"http://track.example/track/?data=", false, true},
                          {"https://track .example/track/?data=", false, true},
                          {"https://track.example/track/?data=", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseUrl ? c.baseUrl : "default");
        log.Clear();
        const std::string variable = Engine::Settings::EnvironmentName("analyticsBaseUrl");
        // Held by pointer so that either form lasts to the end of this pass of the loop, including
        // when `continue` leaves it early, and is undone before the next case.
        auto environment = c.baseUrl ? std::make_unique<TestSupport::ScopedEnvironment>(variable, c.baseUrl)
                                     : std::make_unique<TestSupport::ScopedEnvironment>(variable);
        MixPanelTracker* tracker = MixPanelTracker::GetOrCreate();
        EXPECT_EQ(tracker != nullptr, c.made);
        EXPECT_EQ(Engine::DataFolder::Exists(MixPanelTracker::kSaveFile), c.made) << "nothing is written without one";
        EXPECT_EQ(log.Warnings(), c.warned ? 1u : 0u);
        if (!tracker) continue;
        EXPECT_EQ(MixPanelTracker::GetOrCreate(), tracker) << "one per process";
        Frame();
        tracker->GetObject().Destroy();
        Frame();
        // The check of the file's existence above needs each case to begin without one.
        Engine::DataFolder::Delete(MixPanelTracker::kSaveFile);
    }
}

}  // namespace
