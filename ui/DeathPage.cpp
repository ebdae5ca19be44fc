/*
 * Spreads past games over the tombstones below the page by index and hides the stones left over.
 */
#include "ui/DeathPage.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/TombStone.h"

namespace Vaskor {

std::vector<TombStone*> DeathPage::stones() const {
    // Hidden stones must be found too, or SetEntries could not show again a stone it had hidden.
    return GetObject().GetComponentsInChildren<TombStone>(/*includeInactive=*/true);
}

void DeathPage::SetEntries(const std::vector<GameHistory::Entry>& entries, const EndingManager* endings) {
    const std::vector<TombStone*> all = stones();
    if (all.size() < entries.size()) {
        Engine::Log::Warning("[DeathPage] This should't happen...");
        return;
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Three entries on seven stones fill stones 0 to 2 and hide 3 to 6.
        const bool shown = i < entries.size();
        all[i]->GetObject().SetActive(shown);
        if (shown) all[i]->Populate(entries[i], endings);
    }
}

}  // namespace Vaskor
