#pragma once
// The content tables the managers read at start-up: the text of each table,
// taken from the content root by its resource path. A table whose asset is
// missing stays empty (the loader warns); each manager decides what an empty
// table means for it.

#include <string>

namespace Vaskor {

struct GameData {
    std::string firstNames;
    std::string familyNames;
    std::string characters;
    std::string decks;
    std::string endings;
    std::string extremeEvents;
    std::string family;
    std::string sinCategoryData;
    std::string singularSins;
    std::string sinStreams;
    std::string sinStreamsEntries;
    std::string strings;
    std::string tavernEvents;
    std::string wealthRanges;

    // Reads every table from the content root, under "Data/" (Engine::Resources).
    static GameData LoadFromContent();
};

}  // namespace Vaskor
