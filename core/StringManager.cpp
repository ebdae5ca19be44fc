/*
 * Parses the strings table into a map once, then answers lookups from it. Problems with the table
 * end in a warning and an empty map, so GetString needs no error path beyond its placeholder.
 */
#include "core/StringManager.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"

namespace Vaskor {
namespace {

constexpr const char* kIdColumn = "ID";
constexpr const char* kStringColumn = "String";

bool HasColumn(const Imbrel::CSVReader& reader, const char* column) {
    return std::ranges::find(reader.header(), column) != reader.header().end();
}

}  // namespace

void StringManager::Initialize(const Game& game) { Initialize(game.data.strings); }

void StringManager::Initialize(std::string_view table) {
    // Cleared first, so a second Initialize keeps no texts from the earlier table, even when the
    // new one is refused.
    strings.clear();
    try {
        const Imbrel::CSVReader reader(table);
        if (!HasColumn(reader, kIdColumn) || !HasColumn(reader, kStringColumn)) {
            Engine::Log::Warning(
                "[StringManager] The strings table needs the columns ID and String; no texts are read.");
            return;
        }
        for (const Imbrel::CSVData& row : reader.data()) strings[row.Item(kIdColumn)] = row.Item(kStringColumn);
    } catch (const Imbrel::CSVFormatError& error) {
        // Drops rows already stored if the format error arrives partway, so a broken table is
        // never half used.
        strings.clear();
        Engine::Log::Warning(std::string("[StringManager] Cannot read the strings table: ") + error.what());
    }
}

std::string StringManager::GetString(std::string_view id) const {
    // The map's std::less<> lets find compare the string_view directly, without building a
    // std::string for each lookup.
    const auto found = strings.find(id);
    return found == strings.end() ? std::string(kMissing) : found->second;
}

}  // namespace Vaskor
