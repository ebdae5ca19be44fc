/*
 * Restores a saved sin by asking its story character for the row, so the characters and their
 * tables must be ready before sins load.
 */
#include "rules/StoryPersonSin.h"

#include <stdexcept>

#include "core/Game.h"
#include "engine/NumberText.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {

StoryPersonSin::StoryPersonSin(Game* game) : Sin(game) {}

StoryPersonSin::StoryPersonSin(Game* game, SinDataPtr data) : Sin(game, std::move(data)) {}

Engine::Json StoryPersonSin::ToJSON() const { return RowJSON("sinStoryPerson"); }

void StoryPersonSin::FromJSON(const Engine::Json& root) {
    const int id = root["id"].AsInt();
    const std::string& person = root["deck"].Text();
    const std::shared_ptr<StoryPerson> character =
        game && game->storyCharManager ? game->storyCharManager->Get(person) : nullptr;
    // A missing game, manager or character ends in the same null as a missing row, so the one
    // throw covers them all.
    data = character ? character->GetSinData(id) : nullptr;
    if (!data) throw std::runtime_error("Cannot find sin with id " + Engine::FormatInt(id) + " in person " + person);
}

}  // namespace Vaskor
