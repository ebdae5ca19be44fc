#pragma once
// Resolves a saved sin reference ("sin:12", "group:debts") against the
// global sin dealer of the content decks.

#include <string>

#include "rules/ISin.h"

namespace Vaskor {

class Game;

class ISinUtility {
public:
    // The card the reference names in that deck; null when there is none (an
    // unknown kind of reference also warns).
    static SinPtr Find(const std::string& id, const std::string& deck, const Game* game);
};

}  // namespace Vaskor
