/*
 * Moves analytics events between a waiting queue and the requests in flight, and decides from each
 * answer what becomes of a request. SendEvent starts Send on the runner; Send waits for the
 * answer, or skips the transfer, and hands the request to OnRequestResult, which queues, resends
 * or drops it. SetInternetStatus drains the queue through FlushCache, which starts Send again.
 * ToJSON and FromJSON carry both lists over a restart.
 */
#include "telemetry/RequestStream.h"

#include <chrono>
#include <iterator>
#include <span>
#include <vector>

#include "engine/App.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "telemetry/Cheats.h"

namespace Vaskor::Tracking {
namespace {

using Result = Request::Result;
using RType = Request::RType;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Without this return, an all-blank text would make substr start at npos, which throws.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The parts of a text between its blanks; two blanks in a row have an
// empty part between them.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(' ', start);
        // For the last part end is npos, so the length is far too large and substr cuts it to the
        // rest of the text. "HTTP/1.1 404 Not Found" gives four parts.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Whether a stored payload has the shape its kind needs.
bool IsWellFormed(int rType, const Engine::Json& data) {
    // The kind is a plain int because the file may hold another number; only 0 and 1 pass, so
    // FromJSON can cast an accepted one to RType.
    if (rType == static_cast<int>(RType::Single)) return data.IsObject();
    if (rType == static_cast<int>(RType::Batched)) return data.IsArray();
    return false;
}

}  // namespace

RequestStream::RequestStream(Engine::HttpClient& http, Endpoint endpoint, std::function<void()> saveQueue)
    : http_(http), endpoint_(std::move(endpoint)), saveQueue_(std::move(saveQueue)), reachable_(http.IsReachable()) {}

void RequestStream::SendEvent(const std::string& eventName, Engine::Json properties) {
    if (Cheats::disableTracking) return;
    if (Cheats::cheatMenu) {
        Engine::Log::Info("[RequestStream] Tracking is disabled on cheats build.");
        return;
    }
    if (!properties.IsObject()) properties = Engine::Json::MakeObject();
    properties.Set("distinct_id", uniqueID);
    properties.Set("token", endpoint_.token);
    // Taken when the event is made, so an event that waits in the queue keeps its own time.
    properties.Set("time", Engine::FormatInt(GetTime()));
    Engine::Json event = Engine::Json::MakeObject();
    event.Set("event", eventName);
    event.Set("properties", std::move(properties));
    runner_.Start(Send(Request(std::move(event), RType::Single), false));
}

Engine::Routine RequestStream::Send(Request request, bool fromCache) {
    if (!reachable_) {
        OnRequestResult(std::move(request), Result::NoInternet);
        co_return;
    }
    // A new event must not overtake waiting ones, so it joins them. A request from the queue skips
    // this test; with others still waiting it would only go to the back again.
    if (!fromCache && (!cachedPayloads_.empty() || !pendingPayloads_.empty())) {
        OnRequestResult(std::move(request), Result::Postpone);
        co_return;
    }
    // Listed before the save, so the saved state includes the request while it is in flight. A
    // list keeps this iterator valid across the wait, even if other entries come or go.
    pendingPayloads_.push_back(std::move(request));
    const auto entry = std::prev(pendingPayloads_.end());
    if (saveQueue_) saveQueue_();

    const std::string text = entry->data.ToText();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::unique_ptr<Engine::HttpRequest> inFlight = http_.Get(endpoint_.baseUrl + Engine::Base64::Encode(bytes));
    Engine::HttpRequest* const transfer = inFlight.get();
    const auto answered = [transfer] { return transfer->IsDone(); };
    co_await Engine::WaitUntil(answered);

    const Result result = ResultOf(transfer->Response());
    // Moved out and erased before the result is handled: a retry would otherwise find its own
    // entry in flight and be postponed, and the save would still store a finished request.
    Request finished = std::move(*entry);
    pendingPayloads_.erase(entry);
    OnRequestResult(std::move(finished), result);
}

Request::Result RequestStream::ResultOf(const Engine::HttpResponse& response) {
    if (response.error.empty()) {
        const auto answer = Engine::ParseInt64(Trim(response.body));
        if (!answer) {
            Engine::Log::Warning("[MixPanelTracker] Unreadable answer from MixPanel, request dropped: " + response.body);
            return Result::Discard;
        }
        if (*answer != 0) return Result::Success;
        Engine::Log::Warning("[MixPanelTracker] Error on MixPanel side: " + response.body);
        return Result::Discard;
    }
    Engine::Log::Warning("[MixPanelTracker] An error occured: " + response.error);
    // A missing or unreadable status line gives code 0, which lands in default and is retried, as
    // a 500 is.
    switch (getResponseCode(response)) {
        case 404: return Result::Discard;
        case 429:
        case 502:
        case 503: HoldQueue(); return Result::Postpone;
        default: return Result::Retry;
    }
}

void RequestStream::OnRequestResult(Request request, Request::Result result) {
    switch (result) {
        case Result::Retry:
            // With kMaxRetries at 3, a request is sent at most four times in a row: once, then as
            // retries 1, 2 and 3. A fourth failure holds the queue and falls through to be queued.
            if (request.retries < kMaxRetries) {
                ++request.retries;
                runner_.Start(Send(std::move(request), false));
                break;
            }
            HoldQueue();
            [[fallthrough]];
        case Result::NoInternet:
        case Result::Postpone:
            request.retries = 0;
            cachedPayloads_.push_back(std::move(request));
            break;
        case Result::Discard:
        case Result::Success: break;
    }
    if (saveQueue_) saveQueue_();
}

void RequestStream::SetInternetStatus(bool reachable) {
    // Set before the flush, because the Send it starts reads reachable_ and would queue the
    // request again on an old false.
    reachable_ = reachable;
    if (reachable && pendingPayloads_.empty() && !cachedPayloads_.empty() && Engine::App::Time() >= holdUntil_) {
        FlushCache();
    }
}

// Needs a queue that is not empty, which SetInternetStatus checks, since front() is read below. Of
// 45 queued Single events the first 40 go out as one batch and 5 stay; a Batched request among
// them ends the batch early, which keeps the order.
void RequestStream::FlushCache() {
    Engine::Json batch = Engine::Json::MakeArray();
    while (!cachedPayloads_.empty() && cachedPayloads_.front().type == RType::Single &&
           batch.Count() < static_cast<std::size_t>(kBatchLimit)) {
        batch.Add(std::move(cachedPayloads_.front().data));
        cachedPayloads_.pop_front();
    }
    if (batch.Count() > 0) {
        runner_.Start(Send(Request(std::move(batch), RType::Batched), true));
        return;
    }
    // The front is a batch that went out before and came back whole.
    Request front = std::move(cachedPayloads_.front());
    cachedPayloads_.pop_front();
    runner_.Start(Send(std::move(front), true));
}

// At game time 100 this bars a flush until 160. The request behind the hold goes back into the
// queue, so new events line up after it and wait too.
void RequestStream::HoldQueue() { holdUntil_ = Engine::App::Time() + kHoldSeconds; }

void RequestStream::CreateNewIdentity() {
    std::uint8_t bytes[16];
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Engine::Random::Shared().Range(0, 256));
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 group the 32 digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    uniqueID = std::move(text);
}

std::int64_t RequestStream::GetTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

Engine::Json RequestStream::ToJSON() const {
    Engine::Json payloads = Engine::Json::MakeArray();
    const auto store = [&payloads](const Request& request) {
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("rType", static_cast<int>(request.type));
        entry.Set("data", request.data);
        payloads.Add(std::move(entry));
    };
    // In flight first, as these left the queue before the rest; FromJSON then puts them in front
    // again.
    for (const Request& request : pendingPayloads_) store(request);
    for (const Request& request : cachedPayloads_) store(request);
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("uniqueID", uniqueID);
    root.Set("payloads", std::move(payloads));
    return root;
}

void RequestStream::FromJSON(const Engine::Json& node) {
    uniqueID = node["uniqueID"].Text();
    if (uniqueID.empty()) {
        Engine::Log::Warning("[RequestStream] The queue file names no identity; making a new one.");
        CreateNewIdentity();
    }
    for (const Engine::Json& payload : node["payloads"].Elements()) {
        const Engine::Json& rType = payload["rType"];
        const auto kind = Engine::ParseInt32(rType.Text());
        if (!kind || !IsWellFormed(*kind, payload["data"])) {
            Engine::Log::Warning("[RequestStream] Dropping a damaged payload of the queue file (rType \"" +
                                 rType.Text() + "\").");
            continue;
        }
        cachedPayloads_.emplace_back(payload["data"], static_cast<RType>(*kind));
    }
}

int RequestStream::getResponseCode(const Engine::HttpResponse& response) {
    if (response.statusLine.empty()) {
        Engine::Log::Error(response.headers.empty() ? "[RequestStream] no response headers."
                                                    : "[RequestStream] response headers has no STATUS.");
        return 0;
    }
    return parseResponseCode(response.statusLine);
}

int RequestStream::parseResponseCode(std::string_view statusLine) {
    const std::vector<std::string_view> parts = SplitAtBlanks(statusLine);
    // The part after the code must exist, even if empty: "HTTP/1.1 404 " splits into three and
    // gives 404, "HTTP/1.1 404" into two and gives 0.
    if (parts.size() < 3) {
        Engine::Log::Error("[RequestStream] invalid response status: " + std::string(statusLine));
        return 0;
    }
    const auto code = Engine::ParseInt32(parts[1]);
    if (!code) {
        Engine::Log::Error("[RequestStream] invalid response code: " + std::string(parts[1]));
        return 0;
    }
    return *code;
}

}  // namespace Vaskor::Tracking
