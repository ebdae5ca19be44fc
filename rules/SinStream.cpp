/*
 * Plays one Sin card at a time from a map keyed by order number, with the caret as the current
 * key. Forgive and Punish act on the card at the caret and then move it, so the same stream offers
 * another row next time. Deck and category come from order 0 and stay fixed while the caret moves.
 * A save holds just the id and caret; the rows are looked up again in the content decks.
 */
#include "rules/SinStream.h"

#include <cmath>
#include <stdexcept>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/SinConstraints.h"
#include "rules/SplitText.h"
#include "story/EvalEngine.h"

namespace Vaskor {

SinStream::SinStream(Game* game) : game(game) {}

SinStream::SinStream(Game* game, SinStreamData data) : game(game), data(std::move(data)) { CreateCards(); }

// Gives each card the same order number as its row, negative ones included, and leaves the caret
// alone, so a loaded position survives the rebuild.
void SinStream::CreateCards() {
    sins.clear();
    for (const auto& [order, row] : data.sins) sins[order] = std::make_shared<Sin>(game, row);
}

std::string SinStream::GetID() const { return "stream:" + Engine::FormatInt(data.id); }

std::string SinStream::GetDeck() const {
    const auto first = data.sins.find(0);
    return first == data.sins.end() ? std::string() : first->second->deck;
}

DeadlySin SinStream::GetDeadlySin() const {
    const auto first = data.sins.find(0);
    return first == data.sins.end() ? DeadlySin::Invalid : first->second->deadlySin;
}

// Tests the stream's own gender and profession requirement, not the constraints of the row at the
// caret. Every piece must hold, unlike SinData's profession cell, where one is enough; an empty
// requirement passes.
bool SinStream::IsCompatible(const IPerson& person) const {
    if (data.genderRequirement != IPerson::Gender::Neutral && person.GetGender() != data.genderRequirement) {
        return false;
    }
    for (const std::string& piece : SplitText(data.professionRequirement, ",")) {
        if (!PieceHolds(piece, person)) return false;
    }
    return true;
}

bool SinStream::PieceHolds(const std::string& piece, const IPerson& person) const {
    const std::size_t open = piece.find('{');
    const std::size_t close = piece.find('}');
    if (open == std::string::npos && close == std::string::npos) return piece == person.GetProfession();
    if (open == std::string::npos || close == std::string::npos || close < open) {
        Engine::Log::Warning("[Sin] Malformed profession requirement: " + piece);
        return false;
    }
    std::string braced = piece.substr(open + 1, close - open - 1);
    if (const std::size_t deck = braced.find("Deck:"); deck != std::string::npos) {
        return DeckSinConstraint(braced.erase(deck, 5)).Check(person);
    }
    // Braced text without an operator is no comparison, so it fails before the evaluator is asked.
    if (braced.find_first_of("<>&|=") == std::string::npos) return false;
    Yarrik::EvalEngine evaluator;
    evaluator.SetVariable("Wealth", static_cast<int>(person.GetWealth()));
    const double value = evaluator.Evaluate(braced);
    // NaN compares unequal to 0, so without the isnan test a result that is not a number would
    // count as true.
    return !std::isnan(value) && value != 0;
}

void SinStream::OnWillUse(const IPerson& /*person*/) {}

std::shared_ptr<Sin> SinStream::AtCaret() const {
    const auto found = sins.find(caret);
    if (found != sins.end()) return found->second;
    Engine::Log::Warning("[SinStream] Sin doesn't exist at caret: " + Engine::FormatInt(caret));
    return nullptr;
}

void SinStream::Forgive() {
    const auto sin = AtCaret();
    // Without a card nothing is applied and the caret stays where it is.
    if (!sin) return;
    sin->Forgive();
    const int from = caret;
    // Moves outward on the side it is on, with 0 counted as positive: 0 goes to 1, 1 to 2, and -1
    // to -2.
    caret = caret < 0 ? caret - 1 : caret + 1;
    Engine::Log::Info("[SinStream] Forgiven. Moving from " + Engine::FormatInt(from) + " to " + Engine::FormatInt(caret));
}

void SinStream::Punish() {
    const auto sin = AtCaret();
    if (!sin) return;
    sin->Punish();
    const int from = caret;
    // Moves inward, except that 0 steps to -1: 2 goes to 1, 1 to 0, 0 to -1, and -1 back to 0.
    // Punishing at 0 is thus the way onto the negative rows.
    caret = caret > 0 ? caret - 1 : caret < 0 ? caret + 1 : -1;
    Engine::Log::Info("[SinStream] Punished. Moving from " + Engine::FormatInt(from) + " to " + Engine::FormatInt(caret));
}

float SinStream::GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth, int& componentsAdded) const {
    // Looks the card up directly instead of through AtCaret, so asking for the income of an empty
    // position logs no warning.
    const auto found = sins.find(caret);
    return found == sins.end() ? 0 : found->second->GetForgiveIncome(wealthRanges, wealth, componentsAdded);
}

Engine::Json SinStream::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", "sinStream");
    root.Set("id", data.id);
    root.Set("caret", caret);
    return root;
}

void SinStream::FromJSON(const Engine::Json& root) {
    const int id = root["id"].AsInt();
    // The caret is not checked against the rows; AtCaret deals with a position that has none.
    caret = root["caret"].AsInt();
    if (game && game->decks) {
        for (const DeckPtr& deck : game->decks->decks) {
            for (const SinStreamData& stream : deck->sinStreams) {
                if (stream.id != id) continue;
                data = stream;
                CreateCards();
                return;
            }
        }
    }
    throw std::runtime_error("Cannot find sin stream data for id: " + Engine::FormatInt(id));
}

}  // namespace Vaskor
