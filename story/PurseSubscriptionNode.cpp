/*
 * Turns the authored JSON into a recurrent transaction once, in Init, and offers it to the host on
 * every Trigger. The JSON must therefore be in place before Init runs. Bad fields are reported one
 * by one and do not stop the others from being read.
 */
#include "story/PurseSubscriptionNode.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "story/Graph.h"

namespace ContentNodes {

void PurseSubscriptionNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("subscription", subscriptionData);
    fields.Output("exit");
}

void PurseSubscriptionNode::Init() {
    SetDisplayName("Subscription");
    // Starting from a fresh transaction means a second Init keeps nothing of the first, and each
    // rejected field below falls back to its default.
    subscription = Vaskor::RecurrentTransaction();
    const std::string where = "[PurseSubscriptionNode] " + Describe() + ": ";
    if (!subscriptionData.IsObject()) {
        Engine::Log::Warning(where + "\"subscription\" must be an object with \"name\", \"delta\", \"type\" and "
                             "\"period\", not " + subscriptionData.ToText());
        return;
    }
    subscription.name = subscriptionData["name"].Text();
    const std::optional<int> delta = Engine::ParseInt32(subscriptionData["delta"].Text());
    if (delta) {
        subscription.delta = *delta;
    } else {
        Engine::Log::Warning(where + "\"delta\" must be a whole number, not " + subscriptionData["delta"].ToText());
    }
    const std::string& type = subscriptionData["type"].Text();
    // Only the text "1" changes the type. A missing type is accepted silently, while any other
    // text except "0" is warned about.
    if (type == "1") {
        subscription.type = Vaskor::RecurrentTransaction::PeriodType::Seasons;
    } else if (!type.empty() && type != "0") {
        Engine::Log::Warning(where + "\"type\" must be 0 (days) or 1 (seasons), not " + type + "; counting days.");
    }
    // A missing period becomes 1 without a warning. One that is present must parse and be at least
    // 1: 0 parses but is refused below, leaving the default.
    const std::optional<int> period =
        subscriptionData.Has("period") ? Engine::ParseInt32(subscriptionData["period"].Text()) : std::optional<int>(1);
    if (period && *period >= 1) {
        subscription.period = *period;
    } else {
        Engine::Log::Warning(where + "\"period\" must be a whole number of 1 or more, not " +
                             subscriptionData["period"].ToText());
    }
}

void PurseSubscriptionNode::Trigger(bool prewarm) {
    Yarrik::Graph* owner = graph();
    // The event carries its own copy, so the node can raise the same subscription again when the
    // flow returns.
    SubscriptionEvent event(subscription);
    if (owner && owner->RaiseEvent(event)) ContinueAt("exit", prewarm);
}

}  // namespace ContentNodes
