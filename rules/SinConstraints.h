#pragma once
// The requirements a sin sets on the person who confesses it. A sin suits a
// person when every one of its constraints passes.

#include <memory>
#include <string>
#include <vector>

#include "core/GameTime.h"

class IPerson;

namespace Vaskor {

class ISinConstraint {
public:
    virtual ~ISinConstraint() = default;
    virtual bool Check(const IPerson& person) const = 0;
};

// The person's profession equals the text (or, when negated, differs from it).
class ProfessionSinConstraint : public ISinConstraint {
public:
    ProfessionSinConstraint(std::string profession, bool negated);
    bool Check(const IPerson& person) const override;

    std::string profession;
    bool negated;
};

// The content deck of that name lists the person's profession in one of its
// wealth tiers. An unknown deck, or no content decks, lists nothing.
class DeckSinConstraint : public ISinConstraint {
public:
    explicit DeckSinConstraint(std::string deckID);
    bool Check(const IPerson& person) const override;

    std::string deckID;
};

// The person's wealth is strictly above (`bigger`) or below the limit. Built
// from a text "Wealth > N" or "Wealth < N"; a text that cannot be read warns
// and gives the limit Any, which always passes.
class WealthSinConstraint : public ISinConstraint {
public:
    explicit WealthSinConstraint(const std::string& text);
    bool Check(const IPerson& person) const override;

    int limit;  // an IPerson::Wealth as a number
    bool bigger = false;
};

// The current season kind of the clock is this one; false without a clock.
class SeasonSinConstraint : public ISinConstraint {
public:
    explicit SeasonSinConstraint(GameTime::Season season);
    bool Check(const IPerson& person) const override;

    GameTime::Season season;
};

// True when the list is empty or any of its constraints passes.
class ORSinConstraint : public ISinConstraint {
public:
    explicit ORSinConstraint(std::vector<std::shared_ptr<const ISinConstraint>> subConstraints);
    bool Check(const IPerson& person) const override;

    std::vector<std::shared_ptr<const ISinConstraint>> subConstraints;
};

}  // namespace Vaskor
