#pragma once
// The developer's sin report: a played situation a tester flags as wrong,
// posted with the tester's comment to the studio's report endpoint as a
// form. The endpoint's answer is never read; nothing is retried or kept.
//
// The form's fields, in this order: "type" (the reference's kind: "Random",
// "Scripted", "Story", "Challenge", "Character" or "Deed"), "deck", "id",
// "payload" (left out when the reference has none or an empty one) and
// "comment". A deck or id the reference lacks is sent empty.
//
// The endpoint is the setting "sinReportUrl"; with none, or one that is not
// https:// (a warning says so), there is nowhere to send and Endpoint() is
// empty.

#include <memory>
#include <string>

#include "engine/HttpClient.h"
#include "engine/Routine.h"

namespace Vaskor {

struct SituationID;

class SinReport {
public:
    SinReport() = delete;

    static constexpr const char* kSettingKey = "sinReportUrl";

    // The endpoint to post to; empty when nothing can be sent.
    static std::string Endpoint();
    static Engine::FormFields Form(const SituationID& reference, const std::string& comment);
    // Posts the form and waits until the request is done. The routine owns
    // the transport, so it may outlive whoever started it; an empty address
    // sends nothing.
    static Engine::Routine Post(std::unique_ptr<Engine::HttpClient> http, std::string url, Engine::FormFields form);
};

}  // namespace Vaskor
