/*
 * Decides when each kind of promise is due, and how it is copied and saved. The day and season
 * kinds only compare a counter, which Promises lowers as time passes; the gold, potion and sin
 * kinds read the game's present state at each check, so they can be due now and not later.
 * Checking changes nothing in the promise. ToJSON and FromJSON call the base first and then handle
 * the kind's own fields, so a field added to one must be added to the other and would also belong
 * in the save format.
 */
#include "core/PromiseKinds.h"

#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"

namespace Vaskor {
namespace {

// Assigns after construction because the situation and weight belong to the base class, and a
// constructor that delegates to another cannot initialise members itself.
void Fill(IPromise& promise, SituationRef situation, int weight) {
    promise.situation = std::move(situation);
    promise.promisedWeight = weight;
}

// Borrowed from the game, which keeps ownership; null when there is no game or no purse.
const Purse* PurseOf(const Game* game) { return game ? game->purse.get() : nullptr; }

}  // namespace

// Delegates to the default constructor, which sets the type that Promises::Check goes by.
DayPromise::DayPromise(SituationRef situation, int days, int weight) : DayPromise() {
    Fill(*this, std::move(situation), weight);
    daysRemaining = days;
}

// Made with 2 days, it is due after two calls of Promises::OnAdvanceDay; made with 0, at the next
// check. A negative counter stays due.
bool DayPromise::Check(const Game*) const { return daysRemaining <= 0; }

// The counter is copied as it stands, so the copy counts on from there independently.
PromisePtr DayPromise::Clone() const { return std::make_shared<DayPromise>(*this); }

Engine::Json DayPromise::ToJSON() const {
    Engine::Json node = IPromise::ToJSON();
    node.Set("daysRemaining", daysRemaining);
    return node;
}

void DayPromise::FromJSON(const Engine::Json& node) {
    IPromise::FromJSON(node);
    daysRemaining = node["daysRemaining"].AsInt();
}

DayEndPromise::DayEndPromise(SituationRef situation, int days, int weight) : DayEndPromise() {
    Fill(*this, std::move(situation), weight);
    daysRemaining = days;
}

// Due one step earlier than a DayPromise: with 1 day it is due at the end of the current day
// without any advance, and with 2 days after one.
bool DayEndPromise::Check(const Game*) const { return daysRemaining < 2; }

PromisePtr DayEndPromise::Clone() const { return std::make_shared<DayEndPromise>(*this); }

Engine::Json DayEndPromise::ToJSON() const {
    Engine::Json node = IPromise::ToJSON();
    node.Set("daysRemaining", daysRemaining);
    return node;
}

void DayEndPromise::FromJSON(const Engine::Json& node) {
    IPromise::FromJSON(node);
    daysRemaining = node["daysRemaining"].AsInt();
}

SeasonPromise::SeasonPromise(SituationRef situation, int seasons, int weight) : SeasonPromise() {
    Fill(*this, std::move(situation), weight);
    seasonsRemaining = seasons;
}

// With 1 season it is due after one call of Promises::OnAdvanceSeason; passing days do not affect
// it.
bool SeasonPromise::Check(const Game*) const { return seasonsRemaining <= 0; }

PromisePtr SeasonPromise::Clone() const { return std::make_shared<SeasonPromise>(*this); }

Engine::Json SeasonPromise::ToJSON() const {
    Engine::Json node = IPromise::ToJSON();
    node.Set("seasonsRemaining", seasonsRemaining);
    return node;
}

void SeasonPromise::FromJSON(const Engine::Json& node) {
    IPromise::FromJSON(node);
    seasonsRemaining = node["seasonsRemaining"].AsInt();
}

GoldPromise::GoldPromise(SituationRef situation, int threshold, bool isBigger, int weight) : GoldPromise() {
    Fill(*this, std::move(situation), weight);
    goldTarget = threshold;
    bigger = isBigger;
    // Exactly one direction is set here, whereas FromJSON reads the two flags independently.
    smaller = !isBigger;
}

bool GoldPromise::Check(const Game* game) const {
    const Purse* purse = PurseOf(game);
    if (!purse) return false;
    // The target itself counts in both directions: with target 50, bigger is due at 50 but not at
    // 49, and smaller at 50 but not at 51. With neither flag set it is never due, with both at any
    // amount.
    return (bigger && purse->goldCoins >= goldTarget) || (smaller && purse->goldCoins <= goldTarget);
}

PromisePtr GoldPromise::Clone() const { return std::make_shared<GoldPromise>(*this); }

Engine::Json GoldPromise::ToJSON() const {
    Engine::Json node = IPromise::ToJSON();
    node.Set("goldTarget", goldTarget);
    node.Set("bigger", bigger);
    node.Set("smaller", smaller);
    return node;
}

void GoldPromise::FromJSON(const Engine::Json& node) {
    IPromise::FromJSON(node);
    goldTarget = node["goldTarget"].AsInt();
    bigger = node["bigger"].AsBool();
    smaller = node["smaller"].AsBool();
}

NoPotionPromise::NoPotionPromise(SituationRef situation, int weight) : NoPotionPromise() {
    Fill(*this, std::move(situation), weight);
}

// Only a count of exactly zero is due, and a missing purse does not pass for an empty one. The
// kind has no fields of its own, so the base's JSON is enough.
bool NoPotionPromise::Check(const Game* game) const {
    const Purse* purse = PurseOf(game);
    return purse && purse->chloroform == 0;
}

PromisePtr NoPotionPromise::Clone() const { return std::make_shared<NoPotionPromise>(*this); }

bool DeadlySinValuePromise::Check(const Game* game) const {
    const DeadlySinCategory* category =
        game && game->sins ? game->sins->GetCategoryByType(deadlySin) : nullptr;
    if (!category) {
        Engine::Log::Warning(std::string("[DeadlySinValuePromise] Cannot find category for type: ") +
                             DeadlySinName(deadlySin));
        return false;
    }
    const int value = category->value();
    // Strict, unlike GoldPromise: with target 5, bigger needs 6 or more, smaller needs 4 or less,
    // and 5 itself satisfies neither.
    return (bigger && value > categoryTarget) || (smaller && value < categoryTarget);
}

PromisePtr DeadlySinValuePromise::Clone() const { return std::make_shared<DeadlySinValuePromise>(*this); }

Engine::Json DeadlySinValuePromise::ToJSON() const {
    Engine::Json node = IPromise::ToJSON();
    // Saved as a number, so renumbering the enum would change the meaning of existing saves.
    node.Set("deadlySin", static_cast<int>(deadlySin));
    node.Set("target", categoryTarget);
    node.Set("bigger", bigger);
    node.Set("smaller", smaller);
    return node;
}

void DeadlySinValuePromise::FromJSON(const Engine::Json& node) {
    IPromise::FromJSON(node);
    // A missing key becomes Invalid without a warning; only a number that is present but unknown
    // is reported.
    const int saved = node.Has("deadlySin") ? node["deadlySin"].AsInt() : static_cast<int>(DeadlySin::Invalid);
    // Checked before the cast, so the field cannot hold a value that names no category.
    if (IsCategoryIndex(saved) || saved == static_cast<int>(DeadlySin::Invalid)) {
        deadlySin = static_cast<DeadlySin>(saved);
    } else {
        Engine::Log::Warning("[DeadlySinValuePromise] Unknown category " + std::to_string(saved) +
                             ". Read as Invalid.");
        deadlySin = DeadlySin::Invalid;
    }
    categoryTarget = node["target"].AsInt();
    bigger = node["bigger"].AsBool();
    smaller = node["smaller"].AsBool();
}

}  // namespace Vaskor
