#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class Family {
public:
    virtual ~Family() = default;
};

}  // namespace Vaskor
