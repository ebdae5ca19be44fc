#pragma once
// The dealable card that wraps one story, as the content decks and the card
// factory see it: its story, its draw weight and its reset.
//
// This is the seam to the story layer, which is not built yet: the layer
// derives the real card and installs its maker. Until a maker is set no
// story card can be made (Create gives null).

#include <functional>
#include <memory>

#include "foundation/IGameCard.h"

namespace Yarrik {
class Story;
}

namespace Vaskor {

class Game;

class StoryCard : public Imbrel::Cards::IGameCard {
public:
    using Maker = std::function<std::shared_ptr<StoryCard>(Game* game, std::shared_ptr<Yarrik::Story> story)>;

    std::shared_ptr<Yarrik::Story> story;
    // The draw weight of the card's situation.
    int weight = 0;

    // New priest: the card and its story start over.
    virtual void Reset() = 0;

    // A new card bound to the game over the story (null for a card to be
    // loaded); null when no maker is set.
    static std::shared_ptr<StoryCard> Create(Game* game, std::shared_ptr<Yarrik::Story> story);
    // Installs the maker; an empty one removes it.
    static void SetMaker(Maker maker);
};

}  // namespace Vaskor
