/*
 * Splits the reference at its colons and lets the first piece choose which lookup of the sin
 * dealer answers: by parsed number for "sin", by text for "group".
 */
#include "rules/ISinUtility.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "rules/SinGroup.h"
#include "rules/SplitText.h"

namespace Vaskor {

SinPtr ISinUtility::Find(const std::string& id, const std::string& deck, const Game* game) {
    const std::vector<std::string> pieces = SplitText(id, ":");
    if (pieces.empty()) return nullptr;
    const SinCardDealer* dealer = game && game->decks ? game->decks->sins.get() : nullptr;
    if (pieces[0] == "sin") {
        // Text that does not parse as a number gives null without a warning, just as a missing
        // number or a missing dealer does.
        const auto number = pieces.size() > 1 ? Engine::ParseInt32(pieces[1]) : std::nullopt;
        return number && dealer ? dealer->FindSin(*number, deck) : nullptr;
    }
    if (pieces[0] == "group") {
        return pieces.size() > 1 && dealer ? dealer->FindSinGroup(pieces[1], deck) : nullptr;
    }
    Engine::Log::Warning("[ISinUtility] Unhandled type: " + pieces[0]);
    return nullptr;
}

}  // namespace Vaskor
