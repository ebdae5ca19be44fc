#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class Tutorials {
public:
    virtual ~Tutorials() = default;
};

}  // namespace Vaskor
