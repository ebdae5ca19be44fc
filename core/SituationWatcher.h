#pragma once
// The short history of what was played, for the developer's sin reports:
// the last trackedItems entries, oldest first, each a played situation with
// the dealer's bucket as it was just before that situation was drawn, or a
// marker for a day end or a season end. The history lives for the whole run
// and is never saved. The day loop reports situations only while sin
// reporting is switched on; the clock adds the markers always.

#include <deque>
#include <memory>

#include "core/BucketSnapshot.h"
#include "core/ISituation.h"

namespace Vaskor {

class SituationWatcher {
public:
    static constexpr int trackedItems = 10;

    enum class EntryType : int { Situation = 0, DayEnd = 1, SeasonEnd = 2 };

    // A marker has neither situation nor snapshot.
    struct Entry {
        EntryType type = EntryType::DayEnd;
        SituationPtr situation;
        std::shared_ptr<const BucketSnapshot> snapshot;
    };

    void OnSituationPlayed(SituationPtr situation, BucketSnapshot snapshot);
    void OnDayEnd();
    void OnSeasonEnd();
    // Appends the entry; the oldest ones go while more than trackedItems are held.
    void AddEntry(Entry entry);

    const std::deque<Entry>& entries() const { return entries_; }

private:
    std::deque<Entry> entries_;
};

}  // namespace Vaskor
