/*
 * Turns a situation reference and a comment into form fields, checks the configured address and
 * posts the form to it. The three steps share no state: the caller passes the results of Endpoint
 * and Form on to Post.
 */
#include "telemetry/SinReport.h"

#include <utility>

#include "core/SituationID.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Settings.h"

namespace Vaskor {

namespace {

const char* TypeName(ISituation::Type type) {
    using Type = ISituation::Type;
    switch (type) {
        case Type::Random: return "Random";
        case Type::Scripted: return "Scripted";
        case Type::Story: return "Story";
        case Type::Challenge: return "Challenge";
        case Type::Character: return "Character";
        case Type::Deed: return "Deed";
    }
    // Reached only by a value outside the listed kinds, so the form still gets a text.
    return "Unknown";
}

}  // namespace

std::string SinReport::Endpoint() {
    const std::string url = Engine::Settings::Get(kSettingKey);
    if (url.empty()) return {};
    if (!url.starts_with("https://") || !Engine::Platform::IsWebAddress(url)) {
        Engine::Log::Warning(std::string("[SinReport] ") + kSettingKey +
                             " is not an https:// address; nothing can be sent: \"" + url + "\"");
        return {};
    }
    return url;
}

Engine::FormFields SinReport::Form(const SituationID& reference, const std::string& comment) {
    Engine::FormFields form{{"type", TypeName(reference.type)},
                            {"deck", reference.deckID.value_or("")},
                            {"id", reference.id.value_or("")}};
    // Added between "id" and "comment" so that the field order holds with or without it.
    if (reference.payload && !reference.payload->empty()) form.emplace_back("payload", *reference.payload);
    form.emplace_back("comment", comment);
    return form;
}

// The parameters are taken by value so that they live in the routine itself; references could
// dangle once it is suspended.
Engine::Routine SinReport::Post(std::unique_ptr<Engine::HttpClient> http, std::string url, Engine::FormFields form) {
    if (!http || url.empty()) co_return;
    const std::shared_ptr<Engine::HttpRequest> request = http->PostForm(url, form);
    const auto done = [request] { return request->IsDone(); };
    co_await Engine::WaitUntil(done);
}

}  // namespace Vaskor
