/*
 * Loads the endings, counts how often they happen and carries that progress through the save. The
 * constructor fills the list, FromJSON lays saved progress over it by id, and OnEndingOccured
 * raises a count, with the reward and a save on the first occurrence. Lookups scan the list
 * through Find; FindOrWarn adds a warning for an unknown id.
 */
#include "rules/EndingManager.h"

#include <algorithm>
#include <exception>

#include "core/Game.h"
#include "core/SaveManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"

namespace Vaskor {

EndingManager::EndingManager(const std::string& table, Game* game) : game_(game) {
    try {
        // An empty table takes the same way out as an unreadable one, through the catch below.
        if (table.empty()) throw std::runtime_error("no table");
        Imbrel::CSVReader reader(table);
        for (const Imbrel::CSVData& row : reader.data()) {
            Ending ending(row);
            auto same = std::find_if(endings_.begin(), endings_.end(),
                                     [&ending](const Ending& known) { return known.id == ending.id; });
            // Replacing in place keeps one entry per id and the table order: rows A, B, A leave
            // the second A, then B.
            if (same != endings_.end()) {
                *same = std::move(ending);
            } else {
                endings_.push_back(std::move(ending));
            }
        }
    } catch (const std::exception&) {
        Engine::Log::Warning("[EndingManager] Cannot load endings.");
        // Rows read before the error are dropped too, so the list is never half loaded.
        endings_.clear();
    }
    if (Engine::Resources::Exists(kLockedGraphic, Engine::Resources::kImageExtensions)) lockedSprite_ = kLockedGraphic;
}

const Ending* EndingManager::Find(const std::string& id) const {
    auto found = std::find_if(endings_.begin(), endings_.end(), [&id](const Ending& e) { return e.id == id; });
    return found == endings_.end() ? nullptr : &*found;
}

const Ending* EndingManager::FindOrWarn(const std::string& id) const {
    const Ending* ending = Find(id);
    if (!ending) Engine::Log::Warning("[EndingManager] Invalid ending id " + id + ".\n\nPlease contact dev!!!");
    return ending;
}

Ending* EndingManager::FindOrWarn(const std::string& id) {
    return const_cast<Ending*>(std::as_const(*this).FindOrWarn(id));
}

void EndingManager::OnEndingOccured(const std::string& id) {
    Ending* ending = FindOrWarn(id);
    if (!ending) return;
    // Taken before the increment. A count of 0 becomes 1 and goes on to the reward and the save; a
    // count of 1 becomes 2 and the method returns, leaving the new count to a later save.
    const bool first = ending->timesOccured == 0;
    ++ending->timesOccured;
    if (!first || !game_) return;
    if (game_->bonuses) game_->bonuses->AddBonus(ending->reward);
    SaveManager::Save(*game_);
}

std::optional<std::string> EndingManager::Get(const std::string& id) const {
    const Ending* ending = FindOrWarn(id);
    if (!ending) return std::nullopt;
    return ending->content;
}

std::string EndingManager::GetIllustration(const std::string& id) const {
    const Ending* ending = Find(id);
    return ending ? ending->graphic : std::string();
}

std::string EndingManager::GetClip(const std::string& id) const {
    const Ending* ending = Find(id);
    return ending ? ending->sound : std::string();
}

std::string EndingManager::GetShort(const std::string& id) const {
    const Ending* ending = Find(id);
    return ending ? ending->shortReason : "Unknown";
}

std::string EndingManager::GetEndingComment(const std::string& id) const {
    const Ending* ending = Find(id);
    return ending ? ending->aceComment : "We don't know what happened with your predecessor... He just vanished.";
}

Engine::Json EndingManager::ToJSON() const {
    Engine::Json list = Engine::Json::MakeArray();
    for (const Ending& ending : endings_) {
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("id", ending.id);
        // FromJSON reads the same spelling, so the two must change together. The texts are not
        // saved, as they come from the table again.
        entry.Set("occurences", ending.timesOccured);
        entry.Set("achievementSeen", ending.achievementSeen);
        list.Add(std::move(entry));
    }
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("endings", std::move(list));
    return root;
}

void EndingManager::FromJSON(const Engine::Json& root) {
    for (const Engine::Json& entry : root["endings"].Elements()) {
        const std::string id = entry["id"].Text();
        // A save may name an ending the table no longer has; that entry is skipped. An ending the
        // save does not name keeps its present count and flag.
        Ending* ending = const_cast<Ending*>(Find(id));
        if (!ending) {
            Engine::Log::Warning("[EndingManager] Cannot find ending: " + id);
            continue;
        }
        const int count = entry["occurences"].AsInt();
        if (count < 0) Engine::Log::Warning("[EndingManager] A negative count for " + id + " reads as 0.");
        // A saved -3 becomes 0, which leaves the ending locked and its reward still to be granted.
        ending->timesOccured = std::max(count, 0);
        ending->achievementSeen = entry["achievementSeen"].AsBool();
    }
}

}  // namespace Vaskor
