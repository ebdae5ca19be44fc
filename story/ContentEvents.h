#pragma once
// What the content nodes raise to the host: a card's chosen effects
// (CardNodeEvent), the request to show a card or a sin on the confession
// card (ConfessionViewEvent) and a switch of the confessing character
// (ImpersonateEvent).

#include <memory>
#include <string>
#include <vector>

#include "story/IYarrikEvent.h"

class StoryPerson;

namespace ContentNodes {

class CardNode;
class ImpersonateNode;
class RandomSinNode;

// The chosen side's 8 values (7 category deltas by asset-name position,
// then gold) and the receipt that comments the gold. The host answers false
// when the decision ended the game: the flow then stays on the card.
class CardNodeEvent : public Yarrik::IYarrikEvent {
public:
    CardNodeEvent(const std::vector<int>& modifiers, std::string receipt)
        : modifiers(modifiers), receipt(std::move(receipt)) {}
    const std::vector<int>& modifiers;
    std::string receipt;
};

// Show a card node, or a random sin of the person; the answer is ignored.
// No person: the host uses the active situation's.
class ConfessionViewEvent : public Yarrik::IYarrikEvent {
public:
    ConfessionViewEvent(CardNode* cardNode, RandomSinNode* sinNode, std::shared_ptr<StoryPerson> person)
        : cardNode(cardNode), sinNode(sinNode), person(std::move(person)) {}
    CardNode* cardNode;
    RandomSinNode* sinNode;
    std::shared_ptr<StoryPerson> person;
};

// Bring in the cast person at node->characterIdx, make that the story's
// current character, then call node->OnCharacterSwitched; the answer is
// ignored.
class ImpersonateEvent : public Yarrik::IYarrikEvent {
public:
    explicit ImpersonateEvent(ImpersonateNode* node) : node(node) {}
    ImpersonateNode* node;
};

}  // namespace ContentNodes
