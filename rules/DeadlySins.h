#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class DeadlySins {
public:
    virtual ~DeadlySins() = default;
};

}  // namespace Vaskor
