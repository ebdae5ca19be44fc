#pragma once
// A standing payment into or out of the purse (a tithe, a pension), booked
// every period of days or seasons from now on. In both runs the node hands a
// copy of its subscription to the host (SubscriptionEvent) and goes on at
// "exit" when the host took it; a refusal stops the flow on the node. It
// does not take the cursor.
//
// Authored as "subscription": {"name", "delta", "type" (0 days, 1
// seasons), "period" (1 or more)}; a missing or bad value is warned about
// when the node is made, and the subscription keeps its default there.

#include "engine/Json.h"
#include <utility>

#include "rules/Purse.h"
#include "story/INode.h"
#include "story/IYarrikEvent.h"

namespace ContentNodes {

class PurseSubscriptionNode : public Yarrik::Nodes::INode {
public:
    // As authored.
    Engine::Json subscriptionData;
    // Read from subscriptionData by Init.
    Vaskor::RecurrentTransaction subscription;

    void Declare(Graphs::Fields& fields) override;
    void Init() override;
    void Trigger(bool prewarm) override;
};

// Add the subscription to the purse.
class SubscriptionEvent : public Yarrik::IYarrikEvent {
public:
    explicit SubscriptionEvent(Vaskor::RecurrentTransaction subscription) : subscription(std::move(subscription)) {}
    Vaskor::RecurrentTransaction subscription;
};

}  // namespace ContentNodes
