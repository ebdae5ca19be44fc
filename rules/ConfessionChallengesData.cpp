/*
 * Parses each challenge table once into shared constant rows kept by table name, then wraps those
 * rows in new sin objects at every request. Both public calls reach the rows through the same lazy
 * load, which takes the game's categories as they stand at that moment.
 */
#include "rules/ConfessionChallengesData.h"

#include <exception>
#include <memory>
#include <optional>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "rules/Sin.h"

namespace Vaskor {

const std::map<std::string, std::vector<SinDataPtr>>& ConfessionChallengesData::challenges() {
    if (!loaded_) Load();
    return challenges_;
}

std::vector<SinPtr> ConfessionChallengesData::CreateSins(const std::string& challengeId) {
    std::vector<SinPtr> sins;
    const auto found = challenges().find(challengeId);
    if (found == challenges_.end()) return sins;
    for (const SinDataPtr& row : found->second) sins.push_back(std::make_shared<Sin>(game, row));
    return sins;
}

void ConfessionChallengesData::Load() {
    // Set before the reading starts, so a table that fails is not tried again by later calls.
    loaded_ = true;
    const DeadlySins* categories = game ? game->sins.get() : nullptr;
    for (const Engine::Resources::NamedText& table : Engine::Resources::LoadAllText("ConfessionChallenges", ".csv")) {
        // Rows gather here and enter the map only after the whole table is read; an exception
        // halfway drops the earlier rows too.
        std::vector<SinDataPtr> rows;
        try {
            Imbrel::CSVReader reader(table.text);
            for (const Imbrel::CSVData& row : reader.data()) {
                std::optional<SinData> loaded = SinData::FromCSV(row, categories);
                if (!loaded) continue;
                loaded->deck = table.name;
                rows.push_back(std::make_shared<const SinData>(std::move(*loaded)));
            }
        } catch (const std::exception& error) {
            Engine::Log::Warning("[ConfessionChallengesData] Cannot read the sins of challenge " + table.name + ": " +
                                 error.what());
            continue;
        }
        challenges_[table.name] = std::move(rows);
    }
}

}  // namespace Vaskor
