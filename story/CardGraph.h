#pragma once
// The card graph of a scripted person, as the persons and the content decks
// see it: a graph asset with the person's record, portrait, owner deck and
// draw weight, and the few operations a scripted person drives.
//
// This is the seam to the story engine, which is not built yet: the engine
// derives the real graph from this class and installs a loader for the
// assets at "Situations/<deck>/Special/<name>". Until a loader is set no
// card graph loads.

#include <functional>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "rules/IPerson.h"
#include "rules/PersonData.h"

namespace Yarrik {
class IYarrikContext;
}

namespace Vaskor {

class CardGraph {
public:
    using Loader = std::function<std::shared_ptr<CardGraph>(const std::string& path)>;

    virtual ~CardGraph() = default;

    // The asset name: the graph's id.
    std::string name;
    // The owner deck, stamped by SetOwnerDeck.
    std::string deck;
    // The base draw weight of the scripted person's situation.
    int initialWeight = 0;
    // The person's record.
    std::shared_ptr<PersonData> character;
    // The portrait; empty: none.
    IPerson::Sprite charPortrait;

    void SetOwnerDeck(const std::string& ownerDeck) { deck = ownerDeck; }

    // Prepares the graph after loading (entry node, own evaluator).
    virtual void Initialize() = 0;
    // A new evaluator with the variable "stage" set to 0, and a new text
    // preprocessor over it.
    virtual void ResetVariables() = 0;
    // Binds the graph to the host.
    virtual void Bind(Yarrik::IYarrikContext* context) = 0;
    // Runs silently to the first node that needs the player.
    virtual void Begin() = 0;
    // Triggers the current node live.
    virtual void TriggerCurrent() = 0;
    // Hands the player's decision to the current decision node.
    virtual void Advance(bool right) = 0;
    // Back to the entry node, every node reset.
    virtual void Reset() = 0;
    // The graph's record, with "specialID" = name.
    virtual Engine::Json ToJSON() const = 0;
    virtual void FromJSON(const Engine::Json& node) = 0;

    // The graph asset at the path; null when there is none (or no loader).
    static std::shared_ptr<CardGraph> Load(const std::string& path);
    // Installs the asset loader; an empty one removes it.
    static void SetLoader(Loader loader);
};

}  // namespace Vaskor
