#include "engine/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool IsConnectionFailure(CURLcode code) {
    return code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_RESOLVE_HOST ||
           code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT;
}

// One name or value of a url-encoded form: letters, digits and "-._~" as
// they are, a blank as '+', every other byte as %XX.
void AppendFormEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
}

std::string FormBody(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        AppendFormEncoded(body, name);
        body += '=';
        AppendFormEncoded(body, value);
    }
    return body;
}

}  // namespace

struct CurlHttpClient::State {
    CURLM* multi = nullptr;
    std::vector<Transfer*> live;  // transfers not done yet
    Reachability reachability;
};

// One GET, or one POST of a url-encoded form when it has a body: owns its
// easy handle (and header list) until it is done.
class CurlHttpClient::Transfer final : public HttpRequest {
public:
    Transfer(CurlHttpClient& client, const std::string& url, const std::string* formBody) : client_(&client) {
        easy_ = curl_easy_init();
        if (!easy_) {
            Finish("could not start the request");
            return;
        }
        errorText_[0] = '\0';
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        if (formBody) {
            // curl keeps its own copy of the body.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
            // The whole body goes at once, without waiting for the server's
            // "100 Continue" that a large body would otherwise ask for.
            headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
            headers_ = curl_slist_append(headers_, "Expect:");
            curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        } else {
            curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        }
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        // HTTP/1.1 status lines carry the reason phrase ("HTTP/1.1 404 Not
        // Found"); HTTP/2 ones do not, and callers read the status line.
        curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, static_cast<void*>(this));
        if (curl_multi_add_handle(client_->state_->multi, easy_) != CURLM_OK) {
            Finish("could not queue the request");
            return;
        }
        added_ = true;
        client_->state_->live.push_back(this);
    }

    ~Transfer() override {
        if (!done_) Finish("cancelled");
    }

    bool IsDone() override {
        if (!done_ && client_) client_->Poll();
        return done_;
    }

    const HttpResponse& Response() const override { return response_; }

    // The transfer ended with the code.
    void Complete(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        if (code != CURLE_OK) {
            error = errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code);
            response_.connectionFailed = IsConnectionFailure(code);
        } else if (status >= 400) {
            error = response_.statusLine.empty() ? "HTTP " + std::to_string(status) : response_.statusLine;
        }
        if (client_) client_->state_->reachability.Report(response_.connectionFailed, SteadySeconds());
        Finish(std::move(error));
    }

    // Ends the transfer with the error (empty: none) and lets go of curl.
    void Finish(std::string error) {
        response_.error = std::move(error);
        done_ = true;
        if (client_) {
            auto& live = client_->state_->live;
            live.erase(std::remove(live.begin(), live.end(), this), live.end());
            if (added_) curl_multi_remove_handle(client_->state_->multi, easy_);
        }
        if (easy_) curl_easy_cleanup(easy_);
        easy_ = nullptr;
        curl_slist_free_all(headers_);
        headers_ = nullptr;
        added_ = false;
    }

    // The client is going: the transfer ends now.
    void Detach() {
        Finish("the transport was shut down");
        client_ = nullptr;
    }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.response_.body.size() + bytes > kMaxBodyBytes) return 0;  // ends with a write error
        transfer.response_.body.append(data, bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& response = static_cast<Transfer*>(self)->response_;
        const std::size_t bytes = size * count;
        const std::string_view raw(data, bytes);
        const std::string_view line = Trim(raw);
        if (line.starts_with("HTTP/")) {
            // A new response (after an interim one): its own status and
            // headers. The status line keeps its blanks (an empty reason
            // phrase still follows one); only the line break goes.
            response.statusLine = std::string(raw.substr(0, raw.find_first_of("\r\n")));
            response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
        }
        return bytes;
    }

    CurlHttpClient* client_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool added_ = false;
    bool done_ = false;
    HttpResponse response_;
    char errorText_[CURL_ERROR_SIZE];
};

CurlHttpClient::CurlHttpClient() : state_(std::make_unique<State>()) {
    // Process-wide set-up, once; never undone, since another client may come later.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state_->multi = curl_multi_init();
    if (!state_->multi) Log::Error("[CurlHttpClient] Could not start the transport; requests will fail.");
}

CurlHttpClient::~CurlHttpClient() {
    while (!state_->live.empty()) state_->live.back()->Detach();
    if (state_->multi) curl_multi_cleanup(state_->multi);
}

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    return std::make_unique<Transfer>(*this, url, nullptr);
}

std::unique_ptr<HttpRequest> CurlHttpClient::PostForm(const std::string& url, const FormFields& fields) {
    const std::string body = FormBody(fields);
    return std::make_unique<Transfer>(*this, url, &body);
}

bool CurlHttpClient::IsReachable() { return state_->reachability.IsReachable(SteadySeconds()); }

void CurlHttpClient::Poll() {
    if (!state_->multi) return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner) reinterpret_cast<Transfer*>(owner)->Complete(message->data.result);
    }
}

}  // namespace Engine
