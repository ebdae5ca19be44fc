// The developer's sin report: the form built from a situation's reference,
// the endpoint taken from the settings, and the post over the transport.

#include "telemetry/SinReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeHttpClient.h"
#include "core/SituationID.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/RoutineHost.h"
#include "engine/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Vaskor::SinReport;
using Vaskor::SituationID;
using Type = Vaskor::ISituation::Type;
using Fields = Engine::FormFields;

// These tests follow a report through its three steps: Form() turns a situation's reference and a
// comment into ordered fields, Endpoint() reads the address from the settings, and Post() runs as
// a routine that sends the form and waits for the request to end. The first two are called
// directly. The last needs a routine host and app frames, and a forwarding transport shows when
// the routine gives its own transport up.
constexpr const char* kUrl = "https://reports.example/vaskor/reportSin.php";

// Deck, id and payload are optional, so a case can tell an absent value from an empty one.
SituationID Reference(Type type, std::optional<std::string> deck, std::optional<std::string> id,
                      std::optional<std::string> payload) {
    SituationID reference;
    reference.type = type;
    reference.deckID = std::move(deck);
    reference.id = std::move(id);
    reference.payload = std::move(payload);
    return reference;
}

TEST(SinReport, FormFieldsComeInOrderWithThePayloadOnlyWhenThereIsOne) {
    struct Case {
        SituationID reference;
        Fields expected;
    };
    // An empty payload is left out just like an absent one, as the second row shows. Deck and id
    // are different: when absent, their fields stay in the form with empty values.
    const Case cases[] = {
        {Reference(Type::Random, "villagers", "baker", std::nullopt),
         {{"type", "Random"}, {"deck", "villagers"}, {"id", "baker"}, {"comment", "too harsh"}}},
        {Reference(Type::Story, "stories", "Jack of Spades", ""),
         {{"type", "Story"}, {"deck", "stories"}, {"id", "Jack of Spades"}, {"comment", "too harsh"}}},
        {Reference(Type::Challenge, "greed", "stage2", "sins/greed/3"),
         {{"type", "Challenge"},
          {"deck", "greed"},
          {"id", "stage2"},
          {"payload", "sins/greed/3"},
          {"comment", "too harsh"}}},
        {Reference(Type::Deed, std::nullopt, std::nullopt, std::nullopt),
         {{"type", "Deed"}, {"deck", ""}, {"id", ""}, {"comment", "too harsh"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SinReport::Form(c.reference, "too harsh"), c.expected);

    for (const Type type : {Type::Scripted, Type::Character}) {
        // The type is the first field, so front() is enough to check the names of the two types
        // the table leaves out.
        EXPECT_EQ(SinReport::Form(Reference(type, "d", "i", std::nullopt), "").front().second,
                  type == Type::Scripted ? "Scripted" : "Character");
    }
}

// A data folder of its own with the settings file holding the line given.
class SinReportEndpointTest : public testing::Test {
protected:
    SinReportEndpointTest() {
        // An address set in the environment of the test run could otherwise decide the result in
        // place of the file.
        unsetenv("VASKOR_SIN_REPORT_URL");
        Engine::DataFolder::SetPath(folder.Path());
    }
    ~SinReportEndpointTest() override { Engine::DataFolder::SetPath({}); }
    // Replaces the whole file, so after a second call only the new line counts.
    void Settings(const std::string& line) {
        const std::vector<std::uint8_t> bytes(line.begin(), line.end());
        Engine::DataFolder::WriteAllBytes(Engine::Settings::kFileName, bytes);
    }
    TestSupport::TempFolder folder;
    TestSupport::LogCapture log;
};

// No settings file is written here. Having no address is a normal state and stays quiet, unlike
// the unusable address in the next test.
TEST_F(SinReportEndpointTest, NoAddressByDefaultMeansNothingCanBeSent) {
    EXPECT_EQ(SinReport::Endpoint(), "");
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(SinReportEndpointTest, OnlyHttpsAddressesAreTaken) {
    Settings(std::string("sinReportUrl = ") + kUrl + "\n");
    EXPECT_EQ(SinReport::Endpoint(), kUrl);

    // The new line takes effect without a restart, because Endpoint() looks the setting up when
    // called.
    Settings("sinReportUrl = http://reports.example/vaskor/reportSin.php\n");
    EXPECT_EQ(SinReport::Endpoint(), "");
    EXPECT_TRUE(log.Contains("[SinReport] sinReportUrl is not an https:// address; nothing can be sent: "
                             "\"http://reports.example/vaskor/reportSin.php\""));
}

// Hands the routine a transport that forwards to the test's fake, and notes
// when the routine lets it go.
class Forwarding : public Engine::HttpClient {
public:
    Forwarding(TestSupport::FakeHttpClient& fake, bool& released) : fake_(fake), released_(released) {}
    // The routine owns its transport, so its destruction is the sign that the routine let it go.
    // The fake is only referred to and can still be examined afterwards.
    ~Forwarding() override { released_ = true; }
    std::unique_ptr<Engine::HttpRequest> Get(const std::string& url) override { return fake_.Get(url); }
    std::unique_ptr<Engine::HttpRequest> PostForm(const std::string& url, const Engine::FormFields& f) override {
        return fake_.PostForm(url, f);
    }
    bool IsReachable() override { return fake_.IsReachable(); }

private:
    TestSupport::FakeHttpClient& fake_;
    bool& released_;
};

struct PostFixture {
    Engine::RoutineHandle Post(const std::string& url) {
        return runner.Start(
            SinReport::Post(std::make_unique<Forwarding>(fake, released), url, SinReport::Form(reference, "odd")));
    }
    Engine::App app;
    TestSupport::FakeHttpClient fake;
    bool released = false;
    // Declared after `fake` and `released`, so it is destroyed before them: a routine still
    // running then takes its Forwarding along, whose destructor writes to `released`.
    Engine::RoutineHost runner;
    SituationID reference = Reference(Type::Random, "villagers", "baker", "sins/lust/1");
};

TEST(SinReportPost, PostsTheFormOnceAndEndsWhenTheRequestIsDoneWhateverTheAnswer) {
    PostFixture f;
    const Engine::RoutineHandle routine = f.Post(kUrl);

    // No frame has run yet: starting the routine is enough to send the form.
    ASSERT_EQ(f.fake.exchanges.size(), 1u);
    EXPECT_TRUE(f.fake.exchanges[0]->post);
    EXPECT_EQ(f.fake.exchanges[0]->url, kUrl);
    EXPECT_EQ(f.fake.exchanges[0]->form, SinReport::Form(f.reference, "odd"));
    f.app.Step(1.0f / 60);
    // While the request is open the routine must keep both itself and the transport alive, or the
    // request could be cut off.
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_FALSE(f.released);

    TestSupport::LogCapture log;
    f.fake.Answer(TestSupport::Failed("HTTP/1.1 500 Internal Server Error"));
    f.app.Step(1.0f / 60);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(f.released);
    // Even a 500 ends the routine after one attempt; unlike the analytics queue, a report is not
    // retried.
    EXPECT_EQ(f.fake.exchanges.size(), 1u);
}

TEST(SinReportPost, WithoutAnAddressNothingIsSent) {
    PostFixture f;
    const Engine::RoutineHandle routine = f.Post("");
    f.app.Step(1.0f / 60);

    EXPECT_TRUE(f.fake.exchanges.empty());
    // With an empty address the routine still runs to its end and gives back the transport it
    // never used.
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(f.released);
}

}  // namespace
