#pragma once
// The card graph of a scripted person: a story graph without a parent story
// that also carries the person's record, portrait, owner deck and draw
// weight, and the few operations a scripted person drives.
//
// The graph part (node table, cursor, run, save record) is Yarrik::Graph's;
// the scripted person's play over it comes with the card graphs of the
// special persons, which make the concrete class and install a loader for
// the assets at "Situations/<deck>/Special/<name>". Until a loader is set no
// card graph loads.

#include <functional>
#include <memory>
#include <string>

#include "rules/IPerson.h"
#include "rules/PersonData.h"
#include "story/Graph.h"

namespace Vaskor {

class CardGraph : public Yarrik::Graph {
public:
    using Loader = std::function<std::shared_ptr<CardGraph>(const std::string& path)>;

    // The owner deck, stamped by SetOwnerDeck.
    std::string deck;
    // The base draw weight of the scripted person's situation.
    int initialWeight = 0;
    // The person's record.
    std::shared_ptr<PersonData> character;
    // The portrait; empty: none.
    IPerson::Sprite charPortrait;

    void SetOwnerDeck(const std::string& ownerDeck) { deck = ownerDeck; }

    // A new evaluator with the variable "stage" set to 0, and a new text
    // preprocessor over it.
    virtual void ResetVariables() = 0;
    // Runs silently to the first node that needs the player.
    virtual void Begin() = 0;
    // Triggers the current node live.
    virtual void TriggerCurrent() = 0;
    // Hands the player's decision to the current decision node.
    virtual void Advance(bool right) = 0;

    // The graph asset at the path; null when there is none (or no loader).
    static std::shared_ptr<CardGraph> Load(const std::string& path);
    // Installs the asset loader; an empty one removes it.
    static void SetLoader(Loader loader);
};

}  // namespace Vaskor
