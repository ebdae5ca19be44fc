#pragma once
// The HTTP transport over libcurl's multi interface: every request runs
// without blocking on the main thread and advances whenever a request of
// this client is polled. Only http:// and https:// addresses are fetched,
// over HTTP/1.1 (whose status lines carry a reason phrase), redirects are
// not followed, a request gives up after kTimeoutSeconds
// (kConnectTimeoutSeconds to connect), and a body longer than kMaxBodyBytes
// ends the request with an error. A form goes out whole in one go, without
// the "Expect: 100-continue" round trip.
//
// Reachability follows the requests' outcomes (see Reachability.h): a name
// that does not resolve, a refused connection or a timeout count as
// "not reachable" for a minute.

#include <memory>
#include <string>

#include "engine/HttpClient.h"
#include "engine/Reachability.h"

namespace Engine {

class CurlHttpClient final : public HttpClient {
public:
    static constexpr long kTimeoutSeconds = 30;
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;
    std::unique_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields) override;
    bool IsReachable() override;

private:
    class Transfer;
    struct State;

    // Advances every transfer and completes those that ended.
    void Poll();

    std::unique_ptr<State> state_;
};

}  // namespace Engine
