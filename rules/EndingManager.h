#pragma once
// The table of every ending of a priesthood, in table order, with how often
// each has happened. The counts and the seen flags outlive the priests
// (saved as "endings"); the first time an ending happens its reward becomes
// a permanent bonus.
//
// Looking up an id the table does not know warns ("Invalid ending id") and
// gives a neutral answer: no text, no picture, "Unknown" for the tombstone,
// a vanished predecessor for the next priest.

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "rules/Ending.h"

namespace Vaskor {

class Game;

class EndingManager {
public:
    static constexpr const char* kLockedGraphic = "Deaths/Graphics/00 Locked";

    // Reads the endings table (its text); without one, or when it cannot be
    // read, the manager holds no endings and warns "Cannot load endings.".
    // A repeated id replaces the earlier row in its place.
    explicit EndingManager(const std::string& table, Game* game = nullptr);

    const std::vector<Ending>& endings() const { return endings_; }
    std::vector<Ending>& endings() { return endings_; }
    // The picture of an ending not yet unlocked; empty when missing.
    const std::string& endingLockedSprite() const { return lockedSprite_; }

    // The priesthood ended this way and its screen was shown. The first
    // time, the count is raised before the reward is granted and the game
    // saved, so a save taken then never grants the reward again.
    void OnEndingOccured(const std::string& id);

    // The ending's story text; none for an unknown id.
    std::optional<std::string> Get(const std::string& id) const;
    std::string GetIllustration(const std::string& id) const;
    std::string GetClip(const std::string& id) const;
    std::string GetShort(const std::string& id) const;
    std::string GetEndingComment(const std::string& id) const;
    const Ending* Find(const std::string& id) const;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& root);

private:
    Ending* FindOrWarn(const std::string& id);
    const Ending* FindOrWarn(const std::string& id) const;

    Game* game_;
    std::vector<Ending> endings_;
    std::string lockedSprite_;
};

}  // namespace Vaskor
