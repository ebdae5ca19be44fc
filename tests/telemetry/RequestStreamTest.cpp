// The analytics queue against a fake transport: when events go out at once
// and when they wait, how the queue goes out in batches, what each answer
// of the service does to a request, and the queue's stored form.

#include "telemetry/RequestStream.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "FakeHttpClient.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/NumberText.h"
#include "support/LogCapture.h"
#include "telemetry/Cheats.h"

namespace {

using Vaskor::Tracking::Request;
using Vaskor::Tracking::RequestStream;
using TestSupport::Delivered;
using TestSupport::Failed;

// The tests push events into a stream and follow each request between two lists: pendingPayloads()
// for those in flight and cachedPayloads() for those waiting. The fake transport only records, so
// a test decides when and how a request is answered, and the stream notices the answer in the next
// frame. A change of reachability likewise needs a frame to be heard. Time passes only through
// frames of a sixtieth of a second, so a wait of a minute is a matter of counting frames. The save
// callback only counts its calls.
constexpr const char* kBase = "https://track.example/track/?data=";
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

class RequestStreamTest : public testing::Test {
protected:
    // One frame; the stream hears the reachability in the Update phase, as
    // from its tracker.
    void Frame() { app.Step(1.0f / 60); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The number marks an event, so that Numbers() can tell from a batch which events went out and
    // in which order.
    void SendNumbered(int number) {
        Engine::Json properties = Engine::Json::MakeObject();
        properties.Set("n", number);
        stream.SendEvent("Numbered", std::move(properties));
    }
    // The numbers of the events a batch carried, in order.
    static std::vector<int> Numbers(const Engine::Json& batch) {
        std::vector<int> numbers;
        for (const Engine::Json& event : batch.Elements()) numbers.push_back(event["properties"]["n"].AsInt());
        return numbers;
    }
    Engine::Json Sent(std::size_t index) const { return http.Sent(index, kBase); }

    TestSupport::LogCapture log;
    Engine::App app;
    TestSupport::FakeHttpClient http;
    int saves = 0;
    // The stream keeps using `http` and the callback writes to `saves`, so both are declared
    // before it and outlive it.
    RequestStream stream{http, {kBase, kToken}, [this] { ++saves; }};
    // Declared after `stream` and therefore destroyed first: the callback uses the stream and must
    // not outlast it.
    Engine::Subscription status =
        app.Subscribe(Engine::App::Phase::Update, [this] { stream.SetInternetStatus(http.reachable); });
};

// Sets developer switches for one test.
class SwitchesScope {
public:
    SwitchesScope(bool disableTracking, bool cheatMenu) {
        Vaskor::Cheats::disableTracking = disableTracking;
        Vaskor::Cheats::cheatMenu = cheatMenu;
    }
    // Both switches go to false, not to their earlier values, so a nested scope would also end the
    // outer one's settings. Being a destructor, it runs even when a failed ASSERT leaves the test
    // early.
    ~SwitchesScope() {
        Vaskor::Cheats::disableTracking = false;
        Vaskor::Cheats::cheatMenu = false;
    }
};

TEST_F(RequestStreamTest, AnEventGoesOutAtOnceAsOneEventObjectAndLeavesOnSuccess) {
    stream.uniqueID = "5f0c2b7e-1a2b-4c3d-8e9f-0123456789ab";
    const auto before = RequestStream::GetTime();
    Engine::Json properties = Engine::Json::MakeObject();
    properties.Set("season", 3);
    properties.Set("upgrade", "Hamlet");
    // No frame has run yet, so the stream has heard nothing about the network; it starts out ready
    // to send and does so within this call.
    stream.SendEvent("ParishUpgrade", std::move(properties));

    ASSERT_EQ(http.exchanges.size(), 1u);
    EXPECT_EQ(stream.pendingPayloads().size(), 1u);
    EXPECT_EQ(saves, 1) << "written when the request starts to be sent";
    Engine::Json sent = Sent(0);
    const auto time = Engine::ParseInt64(sent["properties"]["time"].Text());
    ASSERT_TRUE(time);
    // The stamp is bracketed by one reading of the clock before the event and one after it, which
    // holds even if a second passes in between.
    EXPECT_GE(*time, before);
    EXPECT_LE(*time, RequestStream::GetTime());
    sent.At("properties").Set("time", "1766745600");
    // The caller's properties come first, in the order they were set, and the identity, token and
    // time are appended after them.
    EXPECT_EQ(sent.ToText(),
              "{\"event\":\"ParishUpgrade\",\"properties\":{\"season\":3,\"upgrade\":\"Hamlet\","
              "\"distinct_id\":\"5f0c2b7e-1a2b-4c3d-8e9f-0123456789ab\","
              "\"token\":\"0123456789abcdef0123456789abcdef\",\"time\":1766745600}}");

    http.Answer(Delivered("1"));
    // Answer() only marks the exchange as answered; the stream takes the result in this frame.
    Frame();
    EXPECT_TRUE(stream.pendingPayloads().empty());
    EXPECT_TRUE(stream.cachedPayloads().empty());
    EXPECT_EQ(saves, 2) << "written after the result";
    Frames(3);
    EXPECT_EQ(http.exchanges.size(), 1u);
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(RequestStreamTest, OfflineAnEventWaitsAndGoesOutAsABatchOfOneOnceOnline) {
    http.reachable = false;
    // Without this frame the stream would still count as online and send the event at once.
    Frame();
    SendNumbered(1);
    EXPECT_TRUE(http.exchanges.empty());
    ASSERT_EQ(stream.cachedPayloads().size(), 1u);
    EXPECT_EQ(stream.cachedPayloads().front().type, Request::RType::Single);
    EXPECT_EQ(saves, 1) << "written when queued";
    Frames(2);
    EXPECT_TRUE(http.exchanges.empty());

    http.reachable = true;
    Frame();
    ASSERT_EQ(http.exchanges.size(), 1u);
    const Engine::Json batch = Sent(0);
    ASSERT_TRUE(batch.IsArray());
    EXPECT_EQ(Numbers(batch), std::vector<int>{1});
    // Going out with the queue changes the type: the waiting Single has become a Batched request
    // whose data is an array, even for one event.
    EXPECT_EQ(stream.pendingPayloads().front().type, Request::RType::Batched);
    EXPECT_TRUE(stream.cachedPayloads().empty());
}

TEST_F(RequestStreamTest, FortyFiveQueuedEventsGoOutAsFortyThenFive) {
    http.reachable = false;
    Frame();
    // Events 0 to 44: the first batch takes 40 of them, 0 to 39, and leaves 40 to 44 for the
    // second.
    for (int n = 0; n < 45; ++n) SendNumbered(n);
    http.reachable = true;
    Frame();
    ASSERT_EQ(http.exchanges.size(), 1u);
    const std::vector<int> first = Numbers(Sent(0));
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(first.back(), 39);
    // The first batch is still unanswered, and the five events left must not overtake it.
    Frames(2);
    EXPECT_EQ(http.exchanges.size(), 1u) << "nothing else while a batch is in flight";

    http.Answer(Delivered("1"));
    Frame();  // the result
    Frame();  // the next flush
    ASSERT_EQ(http.exchanges.size(), 2u);
    EXPECT_EQ(Numbers(Sent(1)), (std::vector<int>{40, 41, 42, 43, 44}));
}

TEST_F(RequestStreamTest, AnEventWhileOthersWaitJoinsTheBackOfTheQueue) {
    http.reachable = false;
    Frame();
    SendNumbered(1);
    http.reachable = true;
    // No frame lies between the two events, so the first has not been flushed when this one
    // arrives. Sending it directly would put it ahead of an older event.
    SendNumbered(2);  // postponed: the queue is not empty
    EXPECT_TRUE(http.exchanges.empty());
    EXPECT_EQ(stream.cachedPayloads().size(), 2u);
    Frame();
    EXPECT_EQ(Numbers(Sent(0)), (std::vector<int>{1, 2}));
}

TEST_F(RequestStreamTest, EachAnswerOfTheServiceKeepsOrDropsTheRequest) {
    // Dropped leaves no trace in either list, Queued puts the request back among the waiting ones,
    // and SentAgain sends it a second time in the very frame that takes the answer.
    enum class Then { Dropped, Queued, SentAgain };
    struct Case {
        const char* name;
        Engine::HttpResponse response;
        Then then;
        const char* logged;  // a line the answer logs; empty: no warning or error
    };
    // A delivered body ends the request whatever it says, even a refusal. Among failures, 404
    // drops the request, 429, 502 and 503 put it back in the queue, and 500 is retried at once. A
    // status from which no code can be read is also retried, so an unclear failure loses no event.
    const Case cases[] = {
        {"success", Delivered("1"), Then::Dropped, ""},
        {"success with a line break", Delivered("1\n"), Then::Dropped, ""},
        {"refused by the service", Delivered("0"), Then::Dropped, "[MixPanelTracker] Error on MixPanel side: 0"},
        {"not a number", Delivered("<html>"), Then::Dropped, "[MixPanelTracker] Unreadable answer from MixPanel"},
        {"not found", Failed("HTTP/1.1 404 Not Found"), Then::Dropped, "[MixPanelTracker] An error occured: HTTP/1.1 404"},
        {"unavailable", Failed("HTTP/1.1 503 Service Unavailable"), Then::Queued, "An error occured"},
        {"too many", Failed("HTTP/1.1 429 Too Many Requests"), Then::Queued, "An error occured"},
        {"bad gateway", Failed("HTTP/1.1 502 Bad Gateway"), Then::Queued, "An error occured"},
        {"server error", Failed("HTTP/1.1 500 Internal Server Error"), Then::SentAgain, "An error occured"},
        {"two-part status", Failed("HTTP/2 404"), Then::SentAgain, "[RequestStream] invalid response status: HTTP/2 404"},
        {"code not a number", Failed("HTTP/1.1 4o4 Not Found"), Then::SentAgain,
         "[RequestStream] invalid response code: 4o4"},
        {"no status", Failed(""), Then::SentAgain, "[RequestStream] response headers has no STATUS."},
        {"no response", TestSupport::Unreachable(), Then::SentAgain, "[RequestStream] no response headers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stream for each case keeps retries and holds from carrying over. It has no save
        // callback, and the fixture's subscription does not report reachability to it.
        RequestStream fresh(http, {kBase, kToken}, {});
        http.exchanges.clear();
        log.Clear();
        fresh.SendEvent("GameOpen", Engine::Json::MakeObject());
        http.Answer(c.response);
        Frame();
        // The record was emptied before the event, so one exchange is the first attempt and a
        // second can only be the retry.
        const bool sentAgain = http.exchanges.size() == 2;
        EXPECT_EQ(sentAgain, c.then == Then::SentAgain);
        EXPECT_EQ(fresh.cachedPayloads().size(), c.then == Then::Queued ? 1u : 0u);
        EXPECT_EQ(fresh.pendingPayloads().size(), sentAgain ? 1u : 0u);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_EQ(log.Warnings() + log.Count(Engine::LogType::Error), 0u);
        }
    }
}

TEST_F(RequestStreamTest, AFailingRequestIsRetriedThreeTimesThenWaitsAMinuteInTheQueue) {
    stream.SendEvent("GameOpen", Engine::Json::MakeObject());
    // The bound is inclusive because the first attempt is not a retry: with three retries,
    // attempts 0 to 3 make four requests. Each frame takes the failure and, except after the last,
    // sends the request again.
    for (int attempt = 0; attempt <= RequestStream::kMaxRetries; ++attempt) {
        ASSERT_EQ(http.OpenCount(), 1) << "attempt " << attempt;
        http.Answer(Failed("HTTP/1.1 500 Internal Server Error"));
        Frame();
    }
    EXPECT_EQ(http.exchanges.size(), 1u + RequestStream::kMaxRetries);
    EXPECT_EQ(stream.cachedPayloads().size(), 1u);
    EXPECT_EQ(http.OpenCount(), 0);

    // For a hold of 60 seconds this is 3600 - 5 = 3595 frames, just short of the end; the 10
    // further frames below reach 3605. The margin of five on either side absorbs rounding in the
    // summed frame times.
    Frames(static_cast<int>(RequestStream::kHoldSeconds * 60) - 5);
    EXPECT_EQ(http.exchanges.size(), 1u + RequestStream::kMaxRetries) << "the service is not asked every frame";
    Frames(10);
    EXPECT_EQ(http.exchanges.size(), 2u + RequestStream::kMaxRetries);
    EXPECT_TRUE(Sent(http.exchanges.size() - 1).IsArray()) << "it goes out with the queue";
}

TEST_F(RequestStreamTest, APostponedBatchWaitsAMinuteAndGoesOutWhole) {
    http.reachable = false;
    Frame();
    SendNumbered(1);
    SendNumbered(2);
    http.reachable = true;
    Frame();
    http.Answer(Failed("HTTP/1.1 503 Service Unavailable"));
    Frame();
    // The two events went out as one request and come back as one, so the queue holds a single
    // entry and not two.
    ASSERT_EQ(stream.cachedPayloads().size(), 1u);
    EXPECT_EQ(stream.cachedPayloads().front().type, Request::RType::Batched);
    SendNumbered(3);  // a Single behind the returned batch

    Frames(static_cast<int>(RequestStream::kHoldSeconds * 60) + 5);
    ASSERT_EQ(http.exchanges.size(), 2u);
    // Event 3 was waiting too, but a returned batch is neither split nor filled up with later
    // events.
    EXPECT_EQ(Numbers(Sent(1)), (std::vector<int>{1, 2})) << "the batch as it was";
    http.Answer(Delivered("1"));
    // One frame takes the result and one flushes the rest; after a success there is no hold.
    Frames(2);
    ASSERT_EQ(http.exchanges.size(), 3u);
    EXPECT_EQ(Numbers(Sent(2)), std::vector<int>{3});
}

TEST_F(RequestStreamTest, TheDeveloperSwitchesDropEvents) {
    struct Case {
        bool disableTracking, cheatMenu, logged;
    };
    // disableTracking takes precedence: with both switches on, the event is dropped without the
    // line that cheatMenu alone logs.
    const Case cases[] = {{true, false, false}, {false, true, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disableTracking << c.cheatMenu);
        SwitchesScope switches(c.disableTracking, c.cheatMenu);
        log.Clear();
        stream.SendEvent("GameOpen", Engine::Json::MakeObject());
        Frame();
        EXPECT_TRUE(http.exchanges.empty());
        EXPECT_TRUE(stream.cachedPayloads().empty());
        // Not a single save over all the cases: the event is dropped before it reaches the queue
        // or the file.
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(log.Contains("[RequestStream] Tracking is disabled on cheats build."), c.logged);
    }
}

TEST_F(RequestStreamTest, TheStoredFormHoldsTheRequestsInFlightFirstAndComesBackAsAQueue) {
    stream.uniqueID = "id-1";
    SendNumbered(1);  // in flight
    // The first event went out while the stream was online and stays unanswered; going offline
    // only now makes the second one wait, so each list holds one request.
    http.reachable = false;
    Frame();
    SendNumbered(2);  // queued
    const Engine::Json stored = stream.ToJSON();
    EXPECT_EQ(stored["uniqueID"].Text(), "id-1");
    ASSERT_EQ(stored["payloads"].Count(), 2u);
    EXPECT_EQ(stored["payloads"][0]["rType"].AsInt(), 0);
    EXPECT_EQ(stored["payloads"][0]["data"]["properties"]["n"].AsInt(), 1);
    EXPECT_EQ(stored["payloads"][1]["data"]["properties"]["n"].AsInt(), 2);

    // Through the file's binary form, as a restart reads it.
    const auto reread = Engine::Json::ParseBinary(stored.ToBinary());
    ASSERT_TRUE(reread);
    RequestStream restarted(http, {kBase, kToken}, {});
    restarted.FromJSON(*reread.value);
    EXPECT_EQ(restarted.uniqueID, "id-1");
    EXPECT_TRUE(restarted.pendingPayloads().empty());
    ASSERT_EQ(restarted.cachedPayloads().size(), 2u);
    // The stored form does not record which request was in flight, so two streams with different
    // lists can have equal forms. No frame runs after the reading, so the restarted stream has
    // sent nothing yet.
    EXPECT_EQ(restarted.ToJSON(), stored) << "what was in flight is queued again, in order";
}

TEST_F(RequestStreamTest, DamagedPayloadsAndAMissingIdentityAreMended) {
    // Type 0 needs an object as its data and type 1 an array. Of the six entries, the first and
    // the fourth meet this; the others have an unknown type, an array under type 0, a type that is
    // no number, or are no object at all.
    auto parsed = Engine::Json::ParseText(
        "{\"payloads\":[{\"rType\":0,\"data\":{\"event\":\"A\"}},{\"rType\":7,\"data\":{}},"
        "{\"rType\":0,\"data\":[1]},{\"rType\":1,\"data\":[{\"event\":\"B\"}]},{\"rType\":\"x\"},5]}");
    ASSERT_TRUE(parsed);
    stream.FromJSON(*parsed.value);
    ASSERT_EQ(stream.cachedPayloads().size(), 2u);
    EXPECT_EQ(stream.cachedPayloads()[0].data["event"].Text(), "A");
    EXPECT_EQ(stream.cachedPayloads()[1].type, Request::RType::Batched);
    // Four dropped entries and one absent identity make five warnings.
    EXPECT_EQ(log.Warnings(), 5u);
    EXPECT_TRUE(log.Contains("[RequestStream] Dropping a damaged payload"));
    EXPECT_TRUE(log.Contains("[RequestStream] The queue file names no identity"));
    EXPECT_EQ(stream.uniqueID.size(), 36u);
}

TEST_F(RequestStreamTest, AnIdentityIsARandomVersionFourGuid) {
    // The fixed 4 opening the third group is the version, and the 8, 9, a or b opening the fourth
    // is the variant; the other digits are free.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    stream.CreateNewIdentity();
    // Copied, because the next call overwrites the stream's identity.
    const std::string first = stream.uniqueID;
    stream.CreateNewIdentity();
    EXPECT_TRUE(std::regex_match(first, guid)) << first;
    EXPECT_TRUE(std::regex_match(stream.uniqueID, guid)) << stream.uniqueID;
    EXPECT_NE(first, stream.uniqueID);
}

TEST(ResponseCode, IsTheSecondBlankSeparatedPartOfAStatusLineOfThreeOrMore) {
    TestSupport::LogCapture log;
    struct Case {
        const char* status;
        int code;
    };
    // Zero means that no code was found. "HTTP/1.1 404 Not Found" splits into four parts and gives
    // 404, while "HTTP/1.1 404" has only two and gives 0, although a number stands in the right
    // place.
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found", 404},
        {"HTTP/1.1 503 Service Unavailable", 503},
        {"HTTP/1.1 429 ", 429},  // an empty reason phrase is still a third part
        {"HTTP/1.1 404", 0},
        {"HTTP/1.1  404 Not Found", 0},  // the second part is the empty one between two blanks
        {"HTTP/1.1 -x- Odd", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestStream::parseResponseCode(c.status), c.code) << c.status;
    }
}

}  // namespace
