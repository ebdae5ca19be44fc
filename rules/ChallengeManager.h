#pragma once
// Placeholder: being written.

namespace Vaskor {

class Game;

class ChallengeManager {
public:
    virtual ~ChallengeManager() = default;
};

}  // namespace Vaskor
