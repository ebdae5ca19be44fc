/*
 * Listens to the log and posts selected messages, each with the save file, to a configured
 * address. Initialize checks the address and hooks the log; OnLogMessage filters each message and
 * starts DoRequest as a routine, which waits for the transport to finish. One file-level pointer
 * tracks the live reporter.
 */
#include "telemetry/CrashReporter.h"

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "core/SaveManager.h"
#include "engine/Base64.h"
#include "engine/CurlHttpClient.h"
#include "engine/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "telemetry/MixPanelTracker.h"

namespace Imbrel {
namespace {

// Set by Create and cleared by that reporter's destructor; it does not own the reporter.
CrashReporter* instance = nullptr;

// How the reporter's own lines begin.
constexpr std::string_view kOwnTag = "[CrashReporter]";

}  // namespace

CrashReporter* CrashReporter::GetOrCreate() {
    if (instance) return instance;
    Engine::Scene* scene = Engine::Scene::Current();
    if (!scene) {
        Engine::Log::Warning("[CrashReporter] No scene to live in; nothing is reported.");
        return nullptr;
    }
    return Create(*scene, std::make_unique<Engine::CurlHttpClient>());
}

CrashReporter* CrashReporter::Create(Engine::Scene& scene, std::unique_ptr<Engine::HttpClient> http) {
    instance = &scene.CreateRoot(kObjectName).AddComponent<CrashReporter>(std::move(http));
    return instance;
}

CrashReporter* CrashReporter::Instance() { return instance; }

CrashReporter::CrashReporter(std::unique_ptr<Engine::HttpClient> http)
    : Component(kNoFrameCalls), http_(std::move(http)) {}

CrashReporter::~CrashReporter() {
    // A copy or a replaced reporter may be destroyed while another is live, and must leave the
    // pointer alone.
    if (instance == this) instance = nullptr;
}

std::unique_ptr<Engine::Component> CrashReporter::Clone() const {
    Engine::Log::Warning("[CrashReporter] The reporter is one per process; its copy reports nothing.");
    return std::make_unique<CrashReporter>(nullptr);
}

void CrashReporter::Initialize(const std::string& url, bool sendWarnings) {
    // Unhooking first means a repeated call never leaves two hooks, and each early return below
    // leaves the reporter silent.
    logHook_.Reset();
    url_.clear();
    sendWarnings_ = sendWarnings;
    if (url.empty() || !http_) return;
    if (!url.starts_with("https://") || !Engine::Platform::IsWebAddress(url)) {
        Engine::Log::Warning("[CrashReporter] crashReportUrl is not an https:// address; nothing is reported: \"" +
                             url + "\"");
        return;
    }
    url_ = url;
    logHook_ = Engine::Log::AddHook(
        [this](const std::string& text, const std::string& stackTrace, Engine::LogType logType) {
            OnLogMessage(text, stackTrace, logType);
        });
}

void CrashReporter::OnLogMessage(const std::string& text, const std::string& stackTrace, Engine::LogType logType) {
    if (logType == Engine::LogType::Log) return;
    if (logType == Engine::LogType::Warning && !sendWarnings_) return;
    if (url_.empty() || text.starts_with(kOwnTag)) return;
    // The type is part of the key, so the same text logged as a warning and as an error makes two
    // reports.
    const std::string key = std::string(Engine::LogTypeName(logType)) + '\n' + text;
    if (reportsSent_ >= kMaxReportsPerRun || reported_.contains(key)) return;
    // This return and the two below come before the message is recorded, so it can still be
    // reported if it is logged again later.
    if (!http_->IsReachable()) return;

    const std::vector<std::uint8_t> save = Vaskor::SaveManager::GetSaveData();
    if (save.empty()) return;
    const Vaskor::Game* game = Vaskor::Game::Get();
    if (!game) return;

    // Counted when the post starts, not when it succeeds: a failed post uses up one of the reports
    // and its message is not tried again.
    ++reportsSent_;
    reported_.insert(key);
    runner_.Start(DoRequest({{"version", game->version.ToString()},
                             {"user-id", Vaskor::Tracking::MixPanelTracker::GetUniqueID()},
                             {"logType", Engine::LogTypeName(logType)},
                             {"message", text},
                             {"stack", stackTrace},
                             {"save", Engine::Base64::Encode(save)}}));
}

// The form is taken by value because the routine goes on after the caller's strings are gone.
Engine::Routine CrashReporter::DoRequest(Engine::FormFields form) {
    if (url_.empty()) co_return;
    const std::shared_ptr<Engine::HttpRequest> request = http_->PostForm(url_, form);
    const auto done = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(done);
    // Only a transport error is looked at; the response's other contents are ignored.
    if (!request->Response().error.empty()) {
        Engine::Log::Warning("[CrashReporter] A report could not be sent: " + request->Response().error);
    }
}

}  // namespace Imbrel
