#pragma once
// The display texts of the game by string id, read once at start-up from
// the strings table (GameData::strings, "Data/Strings.csv": the columns
// "ID" and "String"; a later row with an id replaces an earlier one).
//
// A table that cannot be read leaves the table empty with a warning; the
// game goes on and every lookup shows "#ERROR". Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Vaskor {

class Game;

class StringManager {
public:
    static constexpr const char* kMissing = "#ERROR";

    std::map<std::string, std::string, std::less<>> strings;

    // From the game's strings table.
    void Initialize(const Game& game);
    // From the text of a strings table.
    void Initialize(std::string_view table);

    // The text of the id; "#ERROR" when the table has no such id.
    std::string GetString(std::string_view id) const;
};

}  // namespace Vaskor
