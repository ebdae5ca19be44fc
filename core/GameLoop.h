#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class GameLoop {
public:
    virtual ~GameLoop() = default;
};

}  // namespace Vaskor
