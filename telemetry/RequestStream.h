#pragma once
// The analytics queue and its sender. An event goes out at once when the
// network is reachable and nothing else is queued or in flight; otherwise
// it waits in the queue, which goes out in batches of up to kBatchLimit
// events once the network is reachable and nothing is in flight. Every
// request ends in one of the Request::Result outcomes and is kept or
// dropped by it; network trouble never reaches the game, only the log.
//
// Each request is in exactly one place: in flight, queued, or gone. The
// whole state (identity, requests in flight, queued requests) is handed to
// the save callback whenever a request starts to be sent and after every
// result; the owner writes ToJSON() to its file.
//
// A request answered Retry goes out again at once, at most kMaxRetries
// times in a row; then it waits in the queue. When the service asks to wait
// (429, 502, 503) or a request has used up its retries, the queue is not
// flushed again for kHoldSeconds of game time, so a struggling service is
// not asked again every frame.
//
// The send routines run on the stream's own host and die with it; the
// transport must outlive the stream. Needs a current Engine::App.

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "telemetry/Request.h"

namespace Vaskor::Tracking {

class RequestStream {
public:
    // Where events go: the track address (ending in "/track/?data=") and
    // the project token that every event names.
    struct Endpoint {
        std::string baseUrl;
        std::string token;
    };

    static constexpr int kBatchLimit = 40;
    static constexpr int kMaxRetries = 3;
    static constexpr double kHoldSeconds = 60;

    // Empty queue, nothing in flight, identity "undefined"; the network
    // counts as the transport says now.
    RequestStream(Engine::HttpClient& http, Endpoint endpoint, std::function<void()> saveQueue);
    RequestStream(const RequestStream&) = delete;
    RequestStream& operator=(const RequestStream&) = delete;

    // Sends the event {"event", "properties"}, the properties followed by
    // "distinct_id", "token" and "time" (whole seconds since 1970). Dropped
    // with the developer switches disableTracking (silently) or cheatMenu.
    void SendEvent(const std::string& eventName, Engine::Json properties);

    // Called every frame with the network's reachability: when reachable,
    // not held back, nothing in flight and something queued, sends the
    // front of the queue (FlushCache).
    void SetInternetStatus(bool reachable);

    // A new random identity: a version 4 GUID, 36 lower-case characters.
    void CreateNewIdentity();
    // Whole seconds since 1970-01-01 00:00 UTC.
    static std::int64_t GetTime();

    // {"uniqueID", "payloads": [{"rType", "data"}...]}: the requests in
    // flight, then the queued ones, oldest first.
    Engine::Json ToJSON() const;
    // Takes the identity and queues every stored payload in file order
    // (those that were in flight go out again). The file is outside input:
    // a payload that is not a Single event object or a Batched array is
    // dropped with a warning, and a missing identity is made anew.
    void FromJSON(const Engine::Json& node);

    // The HTTP status code of a failed response, from its status line
    // ("HTTP/1.1 404 Not Found" gives 404); 0, with a logged error, when
    // there is none or it cannot be read.
    static int getResponseCode(const Engine::HttpResponse& response);
    static int parseResponseCode(std::string_view statusLine);

    std::string uniqueID = "undefined";
    const std::deque<Request>& cachedPayloads() const { return cachedPayloads_; }
    const std::list<Request>& pendingPayloads() const { return pendingPayloads_; }

private:
    // The send routine: see the class comment; fromCache is true for a
    // request taken from the queue.
    Engine::Routine Send(Request request, bool fromCache);
    void OnRequestResult(Request request, Request::Result result);
    // Sends the front of the queue: its leading Single events as one
    // Batched request, else the Batched request at its front.
    void FlushCache();
    // What a completed response means for its request.
    Request::Result ResultOf(const Engine::HttpResponse& response);
    void HoldQueue();

    Engine::HttpClient& http_;
    const Endpoint endpoint_;
    const std::function<void()> saveQueue_;
    bool reachable_;
    double holdUntil_ = 0;  // game time before which the queue is not flushed
    std::deque<Request> cachedPayloads_;
    std::list<Request> pendingPayloads_;
    // Last: its routines stop before the lists they use go.
    Engine::RoutineHost runner_;
};

}  // namespace Vaskor::Tracking
