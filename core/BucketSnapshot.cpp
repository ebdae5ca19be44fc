/*
 * Walks the dealer's bucket once and appends type, id and weight together, so one index reads the
 * same entry in all three arrays.
 */
#include "core/BucketSnapshot.h"

#include "core/SituationDealer.h"

namespace Vaskor {

namespace {

std::string SnapshotId(const SituationID& reference) {
    if (reference.type == ISituation::Type::Challenge) return reference.deckID.value_or("");
    if (ISituation::IsGenericSituation(reference.type)) return "N/A";
    return reference.id.value_or("");
}

}  // namespace

BucketSnapshot BucketSnapshot::Of(const SituationDealer& dealer) {
    BucketSnapshot snapshot;
    dealer.bucket().Map([&snapshot](const SituationRef& reference, int weight) {
        // An empty reference adds to none of the arrays, which keeps them aligned.
        if (!reference) return;
        snapshot.types.push_back(reference->type);
        snapshot.ids.push_back(SnapshotId(*reference));
        snapshot.weights.push_back(weight);
    });
    return snapshot;
}

}  // namespace Vaskor
