/*
 * Each class tests one kind of requirement against a person. The profession, wealth and OR checks
 * work from the person and the stored values, while the deck and season checks ask the current
 * Game at every call, so their answer can change as play goes on. An OR list asks its members in
 * order and stops at the first that passes.
 */
#include "rules/SinConstraints.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/IPerson.h"
#include "rules/SplitText.h"

namespace Vaskor {
namespace {
constexpr int kWealthAny = static_cast<int>(IPerson::Wealth::Any);
}

ProfessionSinConstraint::ProfessionSinConstraint(std::string profession, bool negated)
    : profession(std::move(profession)), negated(negated) {}

bool ProfessionSinConstraint::Check(const IPerson& person) const {
    // The comparison with negated flips the result: for a negated "Miller", a Miller gives true !=
    // true, which fails, and a Baker gives false != true, which passes.
    return (person.GetProfession() == profession) != negated;
}

DeckSinConstraint::DeckSinConstraint(std::string deckID) : deckID(std::move(deckID)) {}

bool DeckSinConstraint::Check(const IPerson& person) const {
    const Game* game = Game::Get();
    if (!game || !game->decks) return false;
    const DeckPtr deck = game->decks->FindDeck(deckID);
    return deck && deck->HasProfession(person.GetProfession());
}

WealthSinConstraint::WealthSinConstraint(const std::string& text) : limit(kWealthAny) {
    const std::vector<std::string> pieces = SplitText(text, " \t");
    // The operator needs blanks around it: "Wealth > 2" splits into three pieces, "Wealth>2" into
    // one, which only warns. The early returns leave limit at Any, since it is set only after both
    // checks.
    const auto number = pieces.size() == 3 ? Engine::ParseInt32(pieces[2]) : std::nullopt;
    if (pieces.size() != 3 || pieces[0] != "Wealth" || !number) {
        Engine::Log::Warning("[WealthSinConstraint] Invalid wealth constraint: " + text);
        return;
    }
    if (pieces[1] != ">" && pieces[1] != "<") {
        Engine::Log::Warning("[WealthSinConstraint] Invalid wealth operator: " + pieces[1]);
        return;
    }
    limit = *number;
    bigger = pieces[1] == ">";
}

bool WealthSinConstraint::Check(const IPerson& person) const {
    if (limit == kWealthAny) return true;
    const int wealth = static_cast<int>(person.GetWealth());
    return bigger ? wealth > limit : wealth < limit;
}

SeasonSinConstraint::SeasonSinConstraint(GameTime::Season season) : season(season) {}

bool SeasonSinConstraint::Check(const IPerson& /*person*/) const {
    const Game* game = Game::Get();
    return game && game->time && game->time->GetSeasonType() == season;
}

ORSinConstraint::ORSinConstraint(std::vector<std::shared_ptr<const ISinConstraint>> subConstraints)
    : subConstraints(std::move(subConstraints)) {}

bool ORSinConstraint::Check(const IPerson& person) const {
    return subConstraints.empty() || std::any_of(subConstraints.begin(), subConstraints.end(),
                                                 [&](const auto& constraint) { return constraint->Check(person); });
}

}  // namespace Vaskor
