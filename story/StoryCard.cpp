#include "story/StoryCard.h"

#include <utility>

namespace Vaskor {
namespace {

StoryCard::Maker& CurrentMaker() {
    static StoryCard::Maker maker;
    return maker;
}

}  // namespace

std::shared_ptr<StoryCard> StoryCard::Create(Game* game, std::shared_ptr<Yarrik::Story> story) {
    const Maker& maker = CurrentMaker();
    return maker ? maker(game, std::move(story)) : nullptr;
}

void StoryCard::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

}  // namespace Vaskor
