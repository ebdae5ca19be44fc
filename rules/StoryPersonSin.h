#pragma once
// A sin of a recurring story character's own pool. It plays as a Sin; it is
// saved as {"type": "sinStoryPerson", "id": row id, "deck": the character's
// name} and loading asks that character for the row again, throwing
// std::runtime_error "Cannot find sin with id N in person NAME" when the
// character or the row is gone.

#include "rules/Sin.h"

namespace Vaskor {

class StoryPersonSin : public Sin {
public:
    explicit StoryPersonSin(Game* game);
    StoryPersonSin(Game* game, SinDataPtr data);

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;
};

}  // namespace Vaskor
