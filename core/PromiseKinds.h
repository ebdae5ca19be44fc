#pragma once
// The kinds of promise and when each comes due:
// - DayPromise: once daysRemaining is 0 or less ("daysRemaining");
// - DayEndPromise: at the end of a day once daysRemaining is below 2
//   ("daysRemaining"); played by the end-of-day handler, never drawn;
// - SeasonPromise: once seasonsRemaining is 0 or less ("seasonsRemaining");
// - GoldPromise: bigger and coins >= goldTarget, or smaller and coins <=
//   goldTarget ("goldTarget", "bigger", "smaller");
// - NoPotionPromise: when the purse holds no potion;
// - DeadlySinValuePromise: bigger and the meter's value > categoryTarget,
//   or smaller and value < categoryTarget ("deadlySin" int, "target",
//   "bigger", "smaller"). A saved category outside the seven warns and
//   reads as Invalid; a category the game lacks is never due and warns
//   each time it is checked.
// The keys in parentheses follow the base's keys, in that order. Without
// the purse or the meters a promise that needs them is not due.

#include "core/IPromise.h"
#include "rules/DeadlySin.h"

namespace Vaskor {

class DayPromise : public IPromise {
public:
    DayPromise() : IPromise(Type::Day) {}
    DayPromise(SituationRef situation, int days, int weight);

    int daysRemaining = 0;

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

class DayEndPromise : public IPromise {
public:
    DayEndPromise() : IPromise(Type::DayEnd) {}
    DayEndPromise(SituationRef situation, int days, int weight);

    int daysRemaining = 0;

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

class SeasonPromise : public IPromise {
public:
    SeasonPromise() : IPromise(Type::Season) {}
    SeasonPromise(SituationRef situation, int seasons, int weight);

    int seasonsRemaining = 0;

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

class GoldPromise : public IPromise {
public:
    GoldPromise() : IPromise(Type::Gold) {}
    // smaller = !bigger.
    GoldPromise(SituationRef situation, int threshold, bool bigger, int weight);

    int goldTarget = 0;
    bool bigger = false;
    bool smaller = false;

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

class NoPotionPromise : public IPromise {
public:
    NoPotionPromise() : IPromise(Type::NoPotion) {}
    NoPotionPromise(SituationRef situation, int weight);

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
};

class DeadlySinValuePromise : public IPromise {
public:
    DeadlySinValuePromise() : IPromise(Type::DeadlySinValue) {}

    DeadlySin deadlySin = DeadlySin::Invalid;
    int categoryTarget = 0;
    bool bigger = false;
    bool smaller = false;

    bool Check(const Game* game) const override;
    PromisePtr Clone() const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

}  // namespace Vaskor
