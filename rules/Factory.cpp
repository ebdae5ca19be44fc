/*
 * Turns saved JSON nodes back into cards. CardFromJSON matches the node's type against the names
 * in Makers and passes the node, with the current game, to the maker found. SetGame stores that
 * game and installs CardFromJSON as the library's builder, so it must run before cards are loaded:
 * makers bind to whatever game is set at that moment.
 */
#include "rules/Factory.h"

#include <functional>
#include <memory>
#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "foundation/CardFactory.h"
#include "rules/RandomPerson.h"
#include "rules/ScriptedPerson.h"
#include "rules/Sin.h"
#include "rules/SinGroup.h"
#include "rules/SinStream.h"
#include "rules/StoryPerson.h"
#include "rules/StoryPersonSin.h"
#include "story/StoryCard.h"
#include "story/StoryCharacterManager.h"

namespace {

using Imbrel::Cards::CardPtr;
using Maker = std::function<CardPtr(Vaskor::Game*, const Engine::Json&)>;

// Returned by reference so that SetGame can assign through it. The game is only pointed to, not
// owned.
Vaskor::Game*& CurrentGame() {
    static Vaskor::Game* game = nullptr;
    return game;
}

// A card of class T made for the game and then loaded from the node.
template <typename T>
CardPtr MakeAndLoad(Vaskor::Game* game, const Engine::Json& node) {
    auto card = std::make_shared<T>(game);
    card->FromJSON(node);
    return card;
}

CardPtr MakePerson(Vaskor::Game* game, const Engine::Json& node) {
    auto person = std::make_shared<RandomPerson>(game);
    // An error raised while loading leaves the function before Initialize, and the unfinished
    // person is released.
    person->FromJSON(node);
    // Only a villager whose record was found joins the settlement.
    person->Initialize(game);
    return person;
}

CardPtr MakeStory(Vaskor::Game* game, const Engine::Json& node) {
    // The card is bound to the game first: the record names its story, which
    // is looked up in the game's decks. A card whose story is gone is dropped.
    std::shared_ptr<Vaskor::StoryCard> card = Vaskor::StoryCard::Create(game, nullptr);
    card->FromJSON(node);
    return card->story ? card : nullptr;
}

// Creates no card here: the character comes from the game's manager and the node's state is loaded
// into that object. A null game, a null manager and an unknown id all end in the same warning.
CardPtr FindStoryCharacter(Vaskor::Game* game, const Engine::Json& node) {
    const std::shared_ptr<StoryPerson> character =
        game && game->storyCharManager ? game->storyCharManager->Get(node["id"].Text()) : nullptr;
    if (!character) {
        Engine::Log::Warning("[Factory] Cannot find story character: " + node["id"].Text());
        return nullptr;
    }
    character->FromJSON(node);
    return character;
}

// Built once, on the first call. A new kind of card needs one entry, whose name must equal the
// "type" its saved node carries.
const std::vector<std::pair<std::string, Maker>>& Makers() {
    static const std::vector<std::pair<std::string, Maker>> makers = {
        {"sin", MakeAndLoad<Vaskor::Sin>},
        {"sinGroup", MakeAndLoad<Vaskor::SinGroup>},
        {"sinStream", MakeAndLoad<Vaskor::SinStream>},
        {"sinStoryPerson", MakeAndLoad<Vaskor::StoryPersonSin>},
        {"person", MakePerson},
        {"specialPerson",
         [](Vaskor::Game* game, const Engine::Json& node) -> CardPtr { return ScriptedPerson::ParseJSON(node, game); }},
        {"story", MakeStory},
        {"storyCharacter", FindStoryCharacter},
    };
    return makers;
}

}  // namespace

void Factory::SetGame(Vaskor::Game* game) {
    CurrentGame() = game;
    if (game) {
        Imbrel::Cards::CardFactory::SetBuilder(&Factory::CardFromJSON);
    } else {
        Imbrel::Cards::CardFactory::SetBuilder(nullptr);
    }
}

Vaskor::Game* Factory::GetGame() { return CurrentGame(); }

Imbrel::Cards::CardPtr Factory::CardFromJSON(const Engine::Json& node) {
    if (!node.Has("type")) {
        Engine::Log::Warning("[Factory] Null type for IGameCard.");
        return nullptr;
    }
    const std::string& type = node["type"].Text();
    for (const auto& [name, make] : Makers()) {
        // The maker's answer is passed on as it is, so a known type can still give null, as a
        // story card without its story does.
        if (name == type) return make(CurrentGame(), node);
    }
    Engine::Log::Warning("[Factory] Unhandled type of IGameCard: " + type);
    return nullptr;
}
