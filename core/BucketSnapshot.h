#pragma once
// A copy of the dealer's bucket taken just before a draw, for the
// developer's sin reports: three parallel arrays in bucket order, each as
// long as the bucket was. An entry's id is its deck for a Challenge, "N/A"
// for the other generic kinds (Random, Character, Deed) and its own id
// otherwise (a story's asset name, a scripted person's id).

#include <string>
#include <vector>

#include "core/ISituation.h"

namespace Vaskor {

class SituationDealer;

struct BucketSnapshot {
    std::vector<ISituation::Type> types;
    std::vector<std::string> ids;
    std::vector<int> weights;

    // The dealer's bucket as it stands now.
    static BucketSnapshot Of(const SituationDealer& dealer);

    bool empty() const { return types.empty(); }
    std::size_t size() const { return types.size(); }
};

}  // namespace Vaskor
