#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class Purse {
public:
    virtual ~Purse() = default;
};

}  // namespace Vaskor
