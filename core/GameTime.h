#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class GameTime {
public:
    virtual ~GameTime() = default;
};

}  // namespace Vaskor
