#pragma once
// A transport for the analytics and report tests: it records every GET and
// form POST and leaves it open until the test answers it; reachability is a
// flag the test sets. The analytics data rides in the address as Base64 of
// JSON text: Sent() gives it back as a tree. A POST keeps its fields as
// they were handed over, in order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"

namespace TestSupport {

class FakeHttpClient : public Engine::HttpClient {
public:
    struct Exchange {
        std::string url;
        bool post = false;
        Engine::FormFields form;  // a POST's fields
        Engine::HttpResponse response;
        bool answered = false;
    };

    std::unique_ptr<Engine::HttpRequest> Get(const std::string& url) override {
        auto exchange = std::make_shared<Exchange>();
        exchange->url = url;
        exchanges.push_back(exchange);
        return std::make_unique<Request>(exchange);
    }
    std::unique_ptr<Engine::HttpRequest> PostForm(const std::string& url, const Engine::FormFields& fields) override {
        auto request = Get(url);
        exchanges.back()->post = true;
        exchanges.back()->form = fields;
        return request;
    }
    bool IsReachable() override { return reachable; }

    // Answers the oldest open request.
    void Answer(Engine::HttpResponse response) {
        for (auto& exchange : exchanges) {
            if (exchange->answered) continue;
            exchange->response = std::move(response);
            exchange->answered = true;
            return;
        }
        ADD_FAILURE() << "no open request to answer";
    }
    int OpenCount() const {
        int open = 0;
        for (const auto& exchange : exchanges) open += exchange->answered ? 0 : 1;
        return open;
    }

    // The JSON that request `index` carried after the base address.
    Engine::Json Sent(std::size_t index, const std::string& baseUrl) const {
        const std::string& url = exchanges.at(index)->url;
        EXPECT_EQ(url.substr(0, baseUrl.size()), baseUrl);
        const auto bytes = Engine::Base64::Decode(url.substr(baseUrl.size()));
        if (!bytes) {
            ADD_FAILURE() << "not Base64: " << url;
            return {};
        }
        auto parsed = Engine::Json::ParseText(std::string(bytes->begin(), bytes->end()));
        EXPECT_TRUE(parsed) << parsed.error;
        return parsed ? *parsed.value : Engine::Json();
    }

    bool reachable = true;
    std::vector<std::shared_ptr<Exchange>> exchanges;

private:
    class Request : public Engine::HttpRequest {
    public:
        explicit Request(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
        bool IsDone() override { return exchange_->answered; }
        const Engine::HttpResponse& Response() const override { return exchange_->response; }

    private:
        std::shared_ptr<Exchange> exchange_;
    };
};

// A delivered response: status 200 and the body.
inline Engine::HttpResponse Delivered(std::string body) {
    Engine::HttpResponse response;
    response.statusLine = "HTTP/1.1 200 OK";
    response.headers = {{"Content-Type", "text/plain"}};
    response.body = std::move(body);
    return response;
}

// A failed response with the status line (and one header) as the platform reports it.
inline Engine::HttpResponse Failed(std::string statusLine) {
    Engine::HttpResponse response;
    response.error = statusLine.empty() ? "failed" : statusLine;
    response.statusLine = std::move(statusLine);
    response.headers = {{"Content-Type", "text/plain"}};
    return response;
}

// The server could not be reached at all: no status, no headers.
inline Engine::HttpResponse Unreachable() {
    Engine::HttpResponse response;
    response.error = "Could not connect to server";
    response.connectionFailed = true;
    return response;
}

}  // namespace TestSupport
