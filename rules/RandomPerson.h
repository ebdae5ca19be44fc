#pragma once
// A generated villager: a person whose record lives in a content deck.
//
// Saved as {"type": "person", "id": reference id}; loading finds the record
// again in the content decks and throws std::runtime_error
// "Cannot find person with id ID." when it is gone. A villager joins the
// settlement's list of all villagers when it is bound to the game
// (Initialize); the card factory binds a loaded villager only once its
// record was found, so a failed load leaves nothing behind.

#include <memory>

#include "rules/IPerson.h"

class RandomPerson : public IPerson, public std::enable_shared_from_this<RandomPerson> {
public:
    // Keeps the context without joining the settlement (for loading).
    explicit RandomPerson(Yarrik::IYarrikContext* context = nullptr);

    // Keeps the context and joins Settlement::allPeople. The card must be
    // held by a shared_ptr.
    void Initialize(Yarrik::IYarrikContext* context) override;

    Engine::Json ToJSON() const override;
    // Needs the context (the game root) to reach the content decks.
    void FromJSON(const Engine::Json& root) override;
};
