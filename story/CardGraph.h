#pragma once
// The card graph of a scripted person: a story graph without a parent story
// that also carries the person's record, portrait, card look, faction, owner
// deck and draw weight, and the few operations a scripted person drives.
//
// Every play starts at the root: Begin runs silently up to the first node
// that needs the player, TriggerCurrent shows it, Advance hands it the
// swipe. What persists between plays is the evaluator (for example
// "stage") and the nodes' own state.
//
// The save record is the graph's (Yarrik::Graph) with two more keys after
// it: "specialID" (the asset name, by which the scripted person's loader
// finds the graph) and "yarrikCache" (the evaluator's variables).
//
// Assets live at "Situations/<deck>/Special/<name>.json" (see
// content/Stories/FORMAT.md). Load reads them, unless a loader is
// installed in their place (tests do).

#include <functional>
#include <memory>
#include <string>

#include "rules/Faction.h"
#include "rules/IPerson.h"
#include "rules/PersonData.h"
#include "story/Graph.h"
#include "story/graph/NodeRegistry.h"

namespace Vaskor {

class CardGraph : public Yarrik::Graph {
public:
    using Loader = std::function<std::shared_ptr<CardGraph>(const std::string& path)>;

    // The card look.
    enum class ViewType { Tutorial = 0, Regular = 1, Story = 2, SpecialEvent = 3 };

    // The base draw weight of the scripted person's situation.
    int initialWeight = 0;
    // The person's record.
    std::shared_ptr<PersonData> character;
    // The portrait; empty: none.
    IPerson::Sprite charPortrait;
    // The owner deck, stamped by SetOwnerDeck.
    std::string deck;
    ViewType viewType = ViewType::Regular;
    Faction faction = Faction::Neutral;

    // Passes of the silent run before it is given up.
    static constexpr int kMaxPasses = 10000;

    void SetOwnerDeck(const std::string& ownerDeck) { deck = ownerDeck; }

    // A new evaluator with the variable "stage" set to 0, and a new text
    // preprocessor over it.
    virtual void ResetVariables();
    // Runs silently to the first node that needs the player: it stops on a
    // decision node, with no cursor, when a pass leaves the cursor where it
    // was (a node that waits for live play), or after kMaxPasses passes.
    virtual void Begin();
    // Triggers the current node live.
    virtual void TriggerCurrent();
    // Hands the player's decision to the current decision node; anything
    // else is logged and dropped.
    virtual void Advance(bool right);

    void OnFlowEnded(bool prewarm) override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;

    // The graph asset at the path (without ".json"); null when there is
    // none, or when it has problems (each logged "[CardGraph] <file>: ...").
    static std::shared_ptr<CardGraph> Load(const std::string& path);
    // The same from the asset's text; file names the asset in messages.
    static std::shared_ptr<CardGraph> Read(const std::string& text, const std::string& file, const std::string& name,
                                           const Graphs::NodeRegistry& registry);
    // Installs a loader in place of the asset reader; an empty one removes it.
    static void SetLoader(Loader loader);
};

}  // namespace Vaskor
