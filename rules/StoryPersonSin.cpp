#include "rules/StoryPersonSin.h"

#include <stdexcept>

#include "engine/NumberText.h"

namespace Vaskor {

StoryPersonSin::StoryPersonSin(Game* game) : Sin(game) {}

StoryPersonSin::StoryPersonSin(Game* game, SinDataPtr data) : Sin(game, std::move(data)) {}

Engine::Json StoryPersonSin::ToJSON() const { return RowJSON("sinStoryPerson"); }

void StoryPersonSin::FromJSON(const Engine::Json& root) {
    const int id = root["id"].AsInt();
    const std::string& person = root["deck"].Text();
    // The rows belong to the story characters, whose registry comes with the
    // story layer; until then no saved row can be found again.
    data = nullptr;
    throw std::runtime_error("Cannot find sin with id " + Engine::FormatInt(id) + " in person " + person);
}

}  // namespace Vaskor
