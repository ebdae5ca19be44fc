#pragma once
// The seven category meters of a priesthood, the check that ends it when a
// meter reaches a limit, and the per-category draw counters that keep the
// dealt deeds balanced across categories.
//
// Element i of categories() is the meter of DeadlySin i, named with that
// category's old id. The meters live as long as this object, so views may
// keep pointers to them. The save section is "sins".

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "rules/DeadlySin.h"
#include "rules/DeadlySinCategory.h"

namespace Vaskor {

class Game;
class ISin;
class SinData;

class DeadlySins {
public:
    using Categories = std::array<std::unique_ptr<DeadlySinCategory>, kDeadlySinCount>;

    DeadlySins();
    DeadlySins(const DeadlySins&) = delete;
    DeadlySins& operator=(const DeadlySins&) = delete;

    // Keeps the game and reads the category table and the tavern table
    // (GameData::sinCategoryData, GameData::tavernEvents).
    void Initialize(Game* game);
    // New game: every meter at 50.
    void Create();
    // New priest: every meter at 50, every counter 0.
    void Reset();

    const Categories& categories() const { return categories_; }
    // Null when no category has that old id / for Invalid.
    DeadlySinCategory* GetCategoryByOldId(std::string_view id) const;
    int GetCategoryIndexByOldId(std::string_view id) const;
    DeadlySinCategory* GetCategoryByType(DeadlySin sin) const;

    // The ending due now, or "" when none: the first category, in index
    // order, whose meter is at or below its virtue limit (its virtue
    // ending) or at or above its sin limit (its sin ending). `category` is
    // set to that meter, and left untouched when no ending is due.
    std::string EndGameAvailable(DeadlySinCategory*& category) const;

    // Counts one dealt deed for its category.
    void OnSinDrawn(const ISin& sin);
    // 1 for the least dealt categories down to 0.05 for the most dealt; 1
    // for all when every counter is equal; 0 for a category not of this set.
    float GetDrawWeight(const DeadlySinCategory* category) const;
    const std::array<int, kDeadlySinCount>& occurences() const { return occurences_; }
    int minOccurences() const { return minOccurences_; }
    int maxOccurences() const { return maxOccurences_; }

    // Every deed row loaded from the content decks (filled by the decks).
    std::vector<std::shared_ptr<const SinData>> allSins;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    // "Pride"/"Boast" -> Boast, "Wrath"/"Anger" -> Anger, ...; Invalid otherwise.
    static DeadlySin GetDeadlySin(std::string_view name);
    // A sin name gives its category and extreme Sin; otherwise extreme
    // Virtue and the category of the virtue name ("Humility" -> Boast, ...),
    // Invalid when none matches.
    static void ParseBalanceString(std::string_view text, DeadlySin& sin, CategoryExtreme& extreme);

private:
    void RecomputeMinMax();
    void LoadCategoryTable(const std::string& table);
    void LoadTavernTable(const std::string& table);

    Game* game_ = nullptr;
    Categories categories_;
    std::array<int, kDeadlySinCount> occurences_{};
    int minOccurences_ = 0;
    int maxOccurences_ = 0;
};

}  // namespace Vaskor
