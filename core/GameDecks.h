#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class GameDecks {
public:
    virtual ~GameDecks() = default;
};

}  // namespace Vaskor
