#pragma once
// The crash reporter: it watches the application log and posts every error,
// failed assertion, exception and (when asked) warning to the studio's crash
// endpoint as a form, together with the installation's identity, the
// build's version and the whole save file, so that a report can be
// reproduced. The endpoint's answer is never read.
//
// The form's fields, in this order: "version" (the game root's version
// record as text), "user-id" (the analytics identity, "N/A" without a
// tracker), "logType" ("Error", "Assert", "Warning" or "Exception"),
// "message", "stack" (the trace that came with the message) and "save"
// (Base64 of the save file's bytes exactly as stored, still scrambled).
//
// Promises:
// - Nothing is sent without an endpoint, or for one that is not https://
//   (a warning says so): a report carries the whole save.
// - Nothing is sent while the network is unreachable (and nothing is kept
//   for later), before the first save exists, or without a live game root.
// - A log line of the reporter's own ("[CrashReporter] ...", such as a
//   report that could not be sent) is never reported, so a failing endpoint
//   cannot make the reporter post again.
// - At most kMaxReportsPerRun reports go out per run, and each message
//   (its type and text) is reported once: an error logged every frame
//   sends one report, not one a frame.
//
// One per process: it lives as the component of a root object
// "CrashReporter" of the scene, and its log subscription ends with it. The
// posts run as routines on the reporter and die with it. Main thread only.

#include <memory>
#include <set>
#include <string>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Component.h"

namespace Engine {
class Scene;
}

namespace Imbrel {

class CrashReporter final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "CrashReporter";
    static constexpr int kMaxReportsPerRun = 20;

    // The live reporter, else a new one over libcurl on a root object of the
    // current scene; null with a warning when there is no scene. It reports
    // nothing until Initialize gives it an endpoint.
    static CrashReporter* GetOrCreate();
    // A reporter over the transport on a new root object of the scene; it
    // becomes the live one.
    static CrashReporter* Create(Engine::Scene& scene, std::unique_ptr<Engine::HttpClient> http);
    // The live reporter, or null.
    static CrashReporter* Instance();

    explicit CrashReporter(std::unique_ptr<Engine::HttpClient> http);
    ~CrashReporter() override;

    // Takes the endpoint and starts listening to the log. An empty address
    // leaves the reporter silent; one that is not https:// too, with a
    // warning. Warnings are reported only with sendWarnings.
    void Initialize(const std::string& url, bool sendWarnings);

    // Every logged message passes here; see the promises above for which
    // ones are posted.
    void OnLogMessage(const std::string& text, const std::string& stackTrace, Engine::LogType logType);

    const std::string& url() const { return url_; }
    bool sendWarnings() const { return sendWarnings_; }

    // The reporter is one per process: a copy has no transport, reports
    // nothing and says so in the log.
    std::unique_ptr<Engine::Component> Clone() const override;

private:
    // Posts the form to the endpoint and waits until the request is done;
    // a failure is logged (and, being the reporter's own line, not reported).
    Engine::Routine DoRequest(Engine::FormFields form);

    std::string url_;
    bool sendWarnings_ = false;
    int reportsSent_ = 0;
    // Type and text of every message reported so far (at most
    // kMaxReportsPerRun of them).
    std::set<std::string> reported_;
    std::unique_ptr<Engine::HttpClient> http_;
    // After the transport: the posts under way go first, with their requests.
    Engine::RoutineHost runner_;
    Engine::Subscription logHook_;
};

}  // namespace Imbrel
