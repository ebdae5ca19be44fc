#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class BonusManager {
public:
    virtual ~BonusManager() = default;
};

}  // namespace Vaskor
