/*
 * Funnels each event through AddEntry, which trims from the front so that only the newest entries
 * remain.
 */
#include "core/SituationWatcher.h"

#include <utility>

namespace Vaskor {

void SituationWatcher::OnSituationPlayed(SituationPtr situation, BucketSnapshot snapshot) {
    AddEntry({EntryType::Situation, std::move(situation), std::make_shared<const BucketSnapshot>(std::move(snapshot))});
}

void SituationWatcher::OnDayEnd() { AddEntry({EntryType::DayEnd, nullptr, nullptr}); }

void SituationWatcher::OnSeasonEnd() { AddEntry({EntryType::SeasonEnd, nullptr, nullptr}); }

void SituationWatcher::AddEntry(Entry entry) {
    // Pushing comes first, so an eleventh entry is held briefly before the loop drops the oldest.
    entries_.push_back(std::move(entry));
    while (entries_.size() > static_cast<std::size_t>(trackedItems)) entries_.pop_front();
}

}  // namespace Vaskor
