#pragma once
// A card without answers that waits for the player to do something the
// tutorial asks (tap a meter, open the pause menu). The silent run stops on
// it; live, it asks the host to show the line as written and to start the
// wait named by callbackID (CallbackCardEvent). The host's wait calls
// CallbackFulfilled when it is done, and the flow goes on at "exit".

#include <string>

#include "story/INode.h"
#include "story/IYarrikEvent.h"

namespace ContentNodes {

class CallbackCardNode : public Yarrik::Nodes::INode {
public:
    // Shown without wildcard expansion.
    std::string line;
    // "balanceTutorial", "balanceTutorial2" or "clockTutorial".
    std::string callbackID;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Callback Card"); }
    // Takes the cursor; live, raises CallbackCardEvent.
    void Trigger(bool prewarm) override;
    // The wait is over: goes on at "exit" live.
    void CallbackFulfilled();
};

}  // namespace ContentNodes

// Show the node's line blocked and start its wait; the answer is ignored by
// the node (false when the host knows no such wait).
class CallbackCardEvent : public Yarrik::IYarrikEvent {
public:
    explicit CallbackCardEvent(ContentNodes::CallbackCardNode* node) : node(node) {}
    ContentNodes::CallbackCardNode* node;
};
