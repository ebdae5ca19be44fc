#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class Settlement {
public:
    virtual ~Settlement() = default;
};

}  // namespace Vaskor
