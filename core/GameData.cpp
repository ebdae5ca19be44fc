#include "core/GameData.h"

#include "engine/Resources.h"

namespace Vaskor {
namespace {

std::string Table(const char* path) { return Engine::Resources::LoadText(path).value_or(std::string()); }

}  // namespace

// The three sin-stream and singular-sin tables are listed but read by
// nothing, so they are not loaded.
GameData GameData::LoadFromContent() {
    GameData data;
    data.firstNames = Table("Data/FirstNames");
    data.familyNames = Table("Data/FamilyNames");
    data.characters = Table("Data/Characters");
    data.decks = Table("Data/Decks");
    data.endings = Table("Data/Endings");
    data.extremeEvents = Table("Data/ExtremeEvents");
    data.family = Table("Data/Family");
    data.sinCategoryData = Table("Data/SinCategories");
    data.strings = Table("Data/Strings");
    data.tavernEvents = Table("Data/TavernEvents");
    data.wealthRanges = Table("Data/WealthRanges");
    return data;
}

}  // namespace Vaskor
