#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class SeasonStats {
public:
    virtual ~SeasonStats() = default;
};

}  // namespace Vaskor
