#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class SituationDealer {
public:
    virtual ~SituationDealer() = default;
};

}  // namespace Vaskor
