#pragma once
// The income range of each wealth level, read from the wealth table
// (columns "WealthLevel", "Minimum", "Maximum"; a later row of a level
// replaces an earlier one). Loaded at start-up; nothing in play reads it
// yet but the income estimate.

#include <map>
#include <string>

#include "rules/IPerson.h"

namespace Vaskor {
class RandomSituation;
}

class WealthRanges {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };

    WealthRanges() = default;
    // A missing or unreadable table warns and leaves the ranges empty; a row
    // whose level is not Beggar..Royalty is skipped with a warning.
    explicit WealthRanges(const std::string& table);

    std::map<IPerson::Wealth, Range> ranges;

    // min + mod / 25 x (max - min) of the wealth's range; 0 for a level
    // without a range.
    float GetModifier(float mod, IPerson::Wealth wealth) const;
    // The deed's forgive income for the person's wealth, divided by the
    // number of components when above 0, rounded half to even; 0 without a
    // deed or a person.
    int GetIncomeFromConfession(const Vaskor::RandomSituation& situation) const;
};
