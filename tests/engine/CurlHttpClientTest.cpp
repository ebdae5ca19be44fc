// The libcurl transport against a one-shot server on the loopback address
// (never the outside network): what a response gives, HTTP errors, a
// refused connection and what it does to reachability, refused protocols,
// requests that are dropped early, and form posts as the server reads them.

#include "engine/CurlHttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

// A socket bound to a free loopback port.
class LoopbackSocket {
public:
    LoopbackSocket() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { Close(); }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int fd() const { return fd_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// The request's body length by its Content-Length header; 0 without one.
std::size_t ContentLength(const std::string& head) {
    const std::string name = "\r\ncontent-length:";
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find(name);
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
}

// Answers one connection with a canned response and keeps the request it
// read (its head and, by Content-Length, its body).
class OneShotServer {
public:
    explicit OneShotServer(std::string response) {
        listen(socket_.fd(), 1);
        thread_ = std::thread([this, response = std::move(response)] {
            pollfd waiting{socket_.fd(), POLLIN, 0};
            if (poll(&waiting, 1, 5000) <= 0) return;  // nobody came
            const int connection = accept(socket_.fd(), nullptr, nullptr);
            if (connection < 0) return;
            char buffer[4096];
            const auto complete = [this] {
                const std::size_t headEnd = received.find("\r\n\r\n");
                return headEnd != std::string::npos &&
                       received.size() >= headEnd + 4 + ContentLength(received.substr(0, headEnd + 2));
            };
            while (!complete()) {
                const ssize_t count = read(connection, buffer, sizeof buffer);
                if (count <= 0) break;
                received.append(buffer, static_cast<std::size_t>(count));
            }
            // The client may have gone already: no SIGPIPE.
            [[maybe_unused]] const ssize_t sent = send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }
    ~OneShotServer() {
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path) const { return socket_.Url(path); }
    // Waits for the server to finish; `received` is complete afterwards.
    void Join() { thread_.join(); }

    std::string received;

private:
    LoopbackSocket socket_;
    std::thread thread_;
};

// Polls the request as the frame loop would, for at most five seconds.
bool PollUntilDone(Engine::HttpRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(CurlHttpClient, AResponseGivesItsStatusLineHeadersAndBody) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\n\r\n1");
    Engine::CurlHttpClient client;
    const auto request = client.Get(server.Url("/track/?data=eyJhIjoxfQ=="));
    ASSERT_TRUE(PollUntilDone(*request));
    server.Join();
    const Engine::HttpResponse& response = request->Response();
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.statusLine, "HTTP/1.1 200 OK");
    ASSERT_FALSE(response.headers.empty());
    EXPECT_EQ(response.headers[0], (std::pair<std::string, std::string>{"Content-Type", "text/plain"}));
    EXPECT_EQ(response.body, "1");
    EXPECT_EQ(server.received.rfind("GET /track/?data=eyJhIjoxfQ== HTTP/1.1\r\n", 0), 0u) << server.received;
    EXPECT_TRUE(client.IsReachable());
}

TEST(CurlHttpClient, AnHttpErrorStatusIsTheErrorAndTheNetworkStaysReachable) {
    // The status line as sent, blanks and all (an empty reason phrase too).
    for (const std::string status : {"HTTP/1.1 404 Not Found", "HTTP/1.1 503 "}) {
        SCOPED_TRACE(status);
        OneShotServer server(status + "\r\nContent-Length: 0\r\n\r\n");
        Engine::CurlHttpClient client;
        const auto request = client.Get(server.Url("/missing"));
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->Response().error, status);
        EXPECT_EQ(request->Response().statusLine, status);
        EXPECT_FALSE(request->Response().connectionFailed);
        EXPECT_TRUE(client.IsReachable());
    }
}

TEST(CurlHttpClient, ARefusedConnectionMakesTheNetworkUnreachable) {
    LoopbackSocket closed;  // bound, never listening: connections are refused
    Engine::CurlHttpClient client;
    const auto request = client.Get(closed.Url("/"));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_TRUE(request->Response().connectionFailed);
    EXPECT_FALSE(request->Response().error.empty());
    EXPECT_TRUE(request->Response().statusLine.empty());
    EXPECT_FALSE(client.IsReachable());
}

TEST(CurlHttpClient, OnlyWebAddressesAreFetched) {
    Engine::CurlHttpClient client;
    const auto request = client.Get("file:///etc/hostname");
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_FALSE(request->Response().error.empty());
    EXPECT_TRUE(request->Response().body.empty());
    EXPECT_FALSE(request->Response().connectionFailed);
}

TEST(CurlHttpClient, AFormIsPostedUrlEncodedInFieldOrder) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    Engine::CurlHttpClient client;
    // Names and values with what must be escaped: blanks, form delimiters,
    // '+', '/', line breaks and UTF-8; and one value large enough that a
    // server would otherwise be asked to confirm it first.
    const std::string large(200000, 'Q');
    const Engine::FormFields fields{{"version", "1.2 (161)"},
                                    {"user-id", "N/A"},
                                    {"a&b=c", "x+y%z"},
                                    {"stack", "one\ntwo"},
                                    {"name", "S\xC3\xA9verine ~_.-"},
                                    {"empty", ""},
                                    {"save", large}};
    const auto request = client.PostForm(server.Url("/vaskor/crash.php"), fields);
    ASSERT_TRUE(PollUntilDone(*request));
    server.Join();
    EXPECT_EQ(request->Response().error, "");
    EXPECT_EQ(request->Response().body, "ok");
    const std::string& received = server.received;
    EXPECT_EQ(received.rfind("POST /vaskor/crash.php HTTP/1.1\r\n", 0), 0u) << received.substr(0, 200);
    EXPECT_NE(received.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_EQ(received.find("Expect:"), std::string::npos);
    const std::size_t headEnd = received.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    EXPECT_EQ(received.substr(headEnd + 4),
              "version=1.2+%28161%29&user-id=N%2FA&a%26b%3Dc=x%2By%25z&stack=one%0Atwo"
              "&name=S%C3%A9verine+~_.-&empty=&save=" +
                  large);
}

TEST(CurlHttpClient, RequestsDroppedEarlyOrOutlivingTheirClientEndCleanly) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1");
    std::unique_ptr<Engine::HttpRequest> orphan;
    {
        Engine::CurlHttpClient client;
        auto dropped = client.Get(server.Url("/a"));
        EXPECT_FALSE(dropped->IsDone());
        dropped.reset();  // cancelled while under way
        orphan = client.Get(server.Url("/b"));
    }
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_FALSE(orphan->Response().error.empty());
}

}  // namespace
