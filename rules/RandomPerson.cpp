/*
 * Ties a villager card to its deck record and to the running game: saving writes only the record's
 * id, and loading looks that id up in the decks reached through the context, which must therefore
 * be set before FromJSON runs.
 */
#include "rules/RandomPerson.h"

#include <stdexcept>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/Settlement.h"
#include "engine/Log.h"
#include "rules/PersonData.h"

RandomPerson::RandomPerson(Yarrik::IYarrikContext* newContext) { context = newContext; }

void RandomPerson::Initialize(Yarrik::IYarrikContext* newContext) {
    IPerson::Initialize(newContext);
    auto* game = dynamic_cast<Vaskor::Game*>(context);
    if (!game || !game->settlement) return;
    // The weak pointer locks only once a shared_ptr owns the card, so a villager held any other
    // way gets the warning and is not listed.
    std::shared_ptr<RandomPerson> self = weak_from_this().lock();
    if (!self) {
        Engine::Log::Warning("[RandomPerson] A villager not held by a shared pointer cannot join the settlement.");
        return;
    }
    game->settlement->allPeople.push_back(std::move(self));
}

Engine::Json RandomPerson::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("type", "person");
    node.Set("id", data ? data->GetRefID() : std::string());
    return node;
}

void RandomPerson::FromJSON(const Engine::Json& root) {
    const std::string& id = root["id"].Text();
    auto* game = dynamic_cast<Vaskor::Game*>(context);
    std::shared_ptr<PersonData> found = game && game->decks ? game->decks->GetPersonData(id) : nullptr;
    if (!found) throw std::runtime_error("Cannot find person with id " + id + ".");
    InitializeData(std::move(found));
}
