#pragma once
// The device's HTTP transport: asynchronous GET requests and form posts,
// polled on the main thread, and whether the network looks reachable.
//
// Get and PostForm start a request and return at once; the caller polls
// IsDone (once per frame is the idea; a poll never blocks) until it gives
// true, and then reads the response. Destroying a request that is not done
// cancels it. A request must not outlive its client, but a client that goes
// first leaves its requests done with an error rather than dangling.
//
// Implementations: CurlHttpClient (libcurl); tests put a fake in its place.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What came back for one request.
struct HttpResponse {
    // Empty when a response arrived with a status below 400. Otherwise what
    // went wrong: the transport's message, or the status line of an HTTP
    // error status.
    std::string error;
    // The server was never reached: the name did not resolve, the
    // connection was refused, or the time ran out.
    bool connectionFailed = false;
    // "HTTP/1.1 200 OK"; empty when no response came.
    std::string statusLine;
    // The header fields (name, value) in the order they came, without the
    // status line.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// One request under way.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // Drives the transport; true once the response (or the failure) is complete.
    virtual bool IsDone() = 0;
    // Complete once IsDone has given true.
    virtual const HttpResponse& Response() const = 0;
};

// A form's text fields as (name, value) pairs, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
    // POSTs the fields to the address as an
    // application/x-www-form-urlencoded body: name=value pairs joined by
    // '&' in the given order, each name and value percent-encoded as UTF-8
    // bytes (letters, digits and "-._~" as they are, a blank as '+').
    // Polled like Get; the response is the same.
    virtual std::unique_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields) = 0;
    // Whether a request is worth trying now.
    virtual bool IsReachable() = 0;
};

}  // namespace Engine
