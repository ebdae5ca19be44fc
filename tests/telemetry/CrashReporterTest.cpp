// The crash reporter over a fake transport: which log messages become a
// report, the report's form field by field, what stops a report (no
// endpoint, a plain http:// one, offline, no save, no game root), that its
// own failures are not reported, and the caps that keep a repeated message
// from flooding the endpoint.

#include "telemetry/CrashReporter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FakeHttpClient.h"
#include "core/Game.h"
#include "core/SaveManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "telemetry/MixPanelTracker.h"

namespace {

using Engine::LogType;
using Imbrel::CrashReporter;

constexpr const char* kUrl = "https://crash.example/vaskor/crash.php";
// A save file as stored (scrambled bytes), and its standard Base64.
const std::vector<std::uint8_t> kSave{0xFB, 0xEF, 0xBE, 0xFF, 0xFF, 0xFF, 0x00, 0x10};
// Contains + and /, the two characters that the URL-safe alphabet replaces, and ends in padding
// because 8 bytes do not divide by three. An encoder of the other variant or one without padding
// would fail.
constexpr const char* kSaveBase64 = "++++////ABA=";

class CrashReporterTest : public testing::Test {
protected:
    CrashReporterTest() {
        // The path has to be set before the save is written, so that the save lands in the
        // temporary folder.
        Engine::DataFolder::SetPath(folder.Path());
        Engine::DataFolder::WriteAllBytes(Vaskor::SaveManager::saveFile, kSave);
        game->version = {"1.2", 161};
    }
    // Runs before the members are destroyed, so the data folder stops pointing at the temporary
    // folder while that still exists.
    ~CrashReporterTest() override { Engine::DataFolder::SetPath({}); }

    CrashReporter& Start(const std::string& url = kUrl, bool sendWarnings = true) {
        auto transport = std::make_unique<TestSupport::FakeHttpClient>();
        // The reporter takes ownership of the transport in the next step, so the plain pointer
        // must be taken first. It is valid as long as the reporter lives.
        http = transport.get();
        CrashReporter& reporter = *CrashReporter::Create(scene, std::move(transport));
        reporter.Initialize(url, sendWarnings);
        return reporter;
    }
    // The reporter's object goes, with its transport.
    void Stop(CrashReporter& reporter) {
        reporter.GetObject().Destroy();
        // A frame is run after Destroy before the test goes on, so that the next Start does not
        // meet the old reporter.
        Frame();
        http = nullptr;
    }
    void Frame() { app.Step(1.0f / 60); }

    // Reads through http, so it may be called only between Start and Stop. Requests count as soon
    // as they are made, answered or not.
    std::size_t Posts() const { return http->exchanges.size(); }
    // The trace the log handed out with the message.
    std::string TraceOf(const std::string& message) const {
        // The first entry with exactly this text wins, so a message whose trace matters must not
        // have been logged earlier in the same test.
        for (const auto& entry : log.entries) {
            if (entry.message == message) return entry.stackTrace;
        }
        ADD_FAILURE() << "not logged: " << message;
        return {};
    }

    // Declared first and so destroyed last: the capture is in place before the app and scene are
    // built and until they are gone.
    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Engine::App app;
    Engine::Scene scene{app};
    // Held by pointer so that a test can destroy the game while the reporter lives on.
    std::unique_ptr<Vaskor::Game> game = std::make_unique<Vaskor::Game>();
    TestSupport::FakeHttpClient* http = nullptr;  // the live reporter's transport
};

TEST_F(CrashReporterTest, ErrorsAssertsExceptionsAndEnabledWarningsPostTheFormInOrder) {
    struct Case {
        LogType type;
        bool sendWarnings;
        bool reported;
    };
    // Warning is the one type listed with both settings, since its outcome depends on the switch.
    // Errors, asserts and exceptions are reported with it off, and a plain Log is not even with it
    // on.
    const Case cases[] = {
        {LogType::Error, false, true},    {LogType::Assert, false, true},   {LogType::Exception, false, true},
        {LogType::Warning, true, true},   {LogType::Warning, false, false}, {LogType::Log, true, false},
    };
    for (const Case& c : cases) {
        const std::string name = Engine::LogTypeName(c.type);
        SCOPED_TRACE(name + (c.sendWarnings ? " with warnings" : " without warnings"));
        CrashReporter& reporter = Start(kUrl, c.sendWarnings);
        const std::string message = "[Purse] The gold went missing: " + name;
        Engine::Log::Write(c.type, message);
        if (!c.reported) {
            EXPECT_EQ(Posts(), 0u);
        } else {
            // No frame has run since the message was written, so the request must be made during
            // the Log call itself.
            ASSERT_EQ(Posts(), 1u);
            const auto& post = *http->exchanges[0];
            EXPECT_TRUE(post.post);
            EXPECT_EQ(post.url, kUrl);
            const std::string trace = TraceOf(message);
            EXPECT_FALSE(trace.empty());
            // The order of the fields counts too. The version {"1.2", 161} becomes "1.2 (161)",
            // and the user id is "N/A" because this test creates no tracker.
            EXPECT_EQ(post.form, (Engine::FormFields{{"version", "1.2 (161)"},
                                                     {"user-id", "N/A"},
                                                     {"logType", name},
                                                     {"message", message},
                                                     {"stack", trace},
                                                     {"save", kSaveBase64}}));
        }
        Stop(reporter);
    }
}

TEST_F(CrashReporterTest, TheUserIdIsTheAnalyticsIdentity) {
    Start();
    // The tracker gets a transport of its own, so its requests do not add to Posts().
    auto trackerTransport = std::make_unique<TestSupport::FakeHttpClient>();
    Vaskor::Tracking::MixPanelTracker::Create(scene, {"https://track.example/track/?data=", "0123"},
                                              std::move(trackerTransport));
    const std::string id = Vaskor::Tracking::MixPanelTracker::GetUniqueID();
    // 36 is the length of a UUID in text form: 32 hex digits and 4 hyphens.
    ASSERT_EQ(id.size(), 36u);
    Engine::Log::Error("[Family] Nobody is at home.");
    ASSERT_EQ(Posts(), 1u);
    EXPECT_EQ(http->exchanges[0]->form.at(1), (std::pair<std::string, std::string>{"user-id", id}));
}

TEST_F(CrashReporterTest, NothingIsSentWithoutEndpointSaveOrGameRoot) {
    enum class Missing { Nothing, Save, Game };
    struct Case {
        const char* name;
        std::string url;
        Missing missing;
        // Null means that the log is not checked for this case.
        const char* warning;  // what the log says, if anything
    };
    const Case cases[] = {
        {"no endpoint", "", Missing::Nothing, nullptr},
        {"a plain http endpoint", "http://crash.example/vaskor/crash.php", Missing::Nothing,
         "[CrashReporter] crashReportUrl is not an https:// address"},
        {"not an address", "https://", Missing::Nothing, "[CrashReporter] crashReportUrl is not an https:// address"},
        {"no save yet", kUrl, Missing::Save, nullptr},
        {"no game root", kUrl, Missing::Game, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect the same warning, so the log is emptied to keep an earlier one from
        // satisfying a later check.
        log.Clear();
        CrashReporter& reporter = Start(c.url);
        // The save or the game is taken away after Start, so the reporter has to look for them
        // when a message arrives, not when it is initialized.
        if (c.missing == Missing::Save) Engine::DataFolder::Delete(Vaskor::SaveManager::saveFile);
        if (c.missing == Missing::Game) game.reset();
        Engine::Log::Error("[Family] Nobody is at home.");
        Engine::Log::Warning("[Family] The roof leaks.");
        EXPECT_EQ(Posts(), 0u);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
        Stop(reporter);
        // Puts back what this case removed, so that the next one lacks only its own item.
        Engine::DataFolder::WriteAllBytes(Vaskor::SaveManager::saveFile, kSave);
        if (!game) game = std::make_unique<Vaskor::Game>();
    }
}

TEST_F(CrashReporterTest, OfflineNothingIsSentOrKeptForLater) {
    Start();
    http->reachable = false;
    Engine::Log::Error("[Family] Nobody is at home.");
    http->reachable = true;
    // Had the offline report been queued, these frames would give it the chance to go out.
    Frame();
    Frame();
    EXPECT_EQ(Posts(), 0u);
    // Back online, the same message is reported when it comes again.
    Engine::Log::Error("[Family] Nobody is at home.");
    // The attempt made offline must not use up the one report a message gets, or this second one
    // would be dropped as a repeat.
    EXPECT_EQ(Posts(), 1u);
}

TEST_F(CrashReporterTest, AReportThatCannotBeSentIsLoggedButNotReported) {
    Start();
    Engine::Log::Error("[Family] Nobody is at home.");
    ASSERT_EQ(Posts(), 1u);
    // The failure is itself written to the log. If that line were reported as well, a broken
    // endpoint would make each failed report cause another; the count must stay at 1.
    http->Answer(TestSupport::Failed("HTTP/1.1 500 Internal Server Error"));
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains("[CrashReporter] A report could not be sent: HTTP/1.1 500 Internal Server Error"));
    EXPECT_EQ(Posts(), 1u);
}

TEST_F(CrashReporterTest, AMessageIsReportedOnceAndARunAtMostTwentyTimes) {
    Start();
    // The repeats are spread over several frames, so the message must be remembered beyond the
    // frame in which it was first reported.
    for (int frame = 0; frame < 5; ++frame) {
        Engine::Log::Warning("[TopPanel] The clock has no hands.");
        Frame();
    }
    EXPECT_EQ(Posts(), 1u);
    for (int i = 0; i < 30; ++i) Engine::Log::Error("[Deck] Card " + std::to_string(i) + " is missing.");
    EXPECT_EQ(Posts(), static_cast<std::size_t>(CrashReporter::kMaxReportsPerRun));
    // The clock warning used one of the 20 reports, which leaves 19 for the cards: numbers 0 to
    // 18. Cards 19 to 29 are dropped. Index 3 of the form is the message.
    EXPECT_EQ(http->exchanges.back()->form.at(3).second, "[Deck] Card 18 is missing.");
}

TEST_F(CrashReporterTest, OneReporterPerProcessThatStopsListeningWhenGone) {
    // Start is not used here, so http stays null and Posts() must not be called in this test.
    CrashReporter* reporter = CrashReporter::GetOrCreate();
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter->GetObject().GetName(), "CrashReporter");
    // A second call must hand back the same reporter, since two of them would both report the same
    // message.
    EXPECT_EQ(CrashReporter::GetOrCreate(), reporter);
    reporter->Initialize(kUrl, true);
    EXPECT_EQ(reporter->url(), kUrl);
    reporter->GetObject().Destroy();
    Frame();
    EXPECT_EQ(CrashReporter::Instance(), nullptr);
    // Its hook went with it: a message now reaches nothing that is gone.
    Engine::Log::Error("[Family] Nobody is at home.");
}

}  // namespace
