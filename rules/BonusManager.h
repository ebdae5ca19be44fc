#pragma once
// Difficulty, gauge insight, category limits and the permanent bonuses that
// endings award. Everything here carries over from one priest to the next;
// only the insight level is reset for a new priest. The save section is
// "bonuses".
//
// Promises: every category always has a limit record (a save that lacks
// some keeps the defaults 0 and 100 for them); every family member id
// always has an upkeep and a tolerance; difficulty and insight are always
// one of their enum values.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"
#include "rules/DeadlySin.h"
#include "rules/Family.h"

namespace Vaskor {

class Game;

class BonusManager {
public:
    enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2, VeryHard = 3 };
    enum class Insight : int { None = 0, Category = 1, Direction = 2, Values = 3 };
    enum class Change : int { All = 0, Difficulty = 1, Insight = 2, Death = 3 };

    // The limits of one category: at or below minValue the virtue ending,
    // at or above maxValue the sin ending.
    struct DeadlySinLimits {
        DeadlySin sin = DeadlySin::Boast;
        int minValue = 0;
        int maxValue = 100;
    };

    // Delta factor of each difficulty, indexed by Difficulty.
    static constexpr std::array<float, 4> difficulties{1.2f, 1.55f, 1.75f, 1.9f};
    static constexpr int kDefaultTolerance = 4;

    // The defaults; each member's upkeep is its cost from the family table,
    // so the family must be initialised first (a member the table lacks
    // gets upkeep 0).
    explicit BonusManager(Game* game);

    Difficulty difficulty() const { return difficulty_; }
    void SetDifficulty(Difficulty difficulty);
    // "Easy", "Medium", "Hard", "VeryHard"; anything else warns and gives Easy.
    static Difficulty GetDifficultyByString(std::string_view name);
    float GetDifficultyFactor() const;

    Insight insight() const { return insight_; }
    void SetInsightLevel(Insight level);
    // One level more, never past Values.
    void AdvanceInsightLevel();

    // Virtue gives the category's minValue, Sin its maxValue; 0 with a
    // warning when the category has no record.
    int GetDeadlySinLimit(DeadlySin category, CategoryExtreme extreme) const;

    // Applies one reward text of the endings table: "None", "DebtDay(N)",
    // "SinThreshold(Pride,N)", "FamilyTolerance(Spouse,N)", ... A malformed
    // or unknown text warns and changes nothing.
    void AddBonus(std::string_view bonus);

    // New priest: insight None, then onBonusesChanged(All).
    void Reset();

    Engine::Json ToJSON() const;
    // Raises onBonusesChanged(All) at its end.
    void FromJSON(const Engine::Json& node);

    std::vector<DeadlySinLimits> sinLimits;
    int debtDays = 3;
    int killerCategoryLimits = 70;
    int insubordinationLimit = 2;
    int heartsCelebrationCost = 8;
    std::map<Family::MemberID, int> familyUpkeeps;
    std::map<Family::MemberID, int> familyTolerances;

    Engine::Event<Change> onBonusesChanged;

private:
    static std::vector<DeadlySinLimits> DefaultLimits();
    int DefaultUpkeep(Family::MemberID id) const;
    void ResetFamilyDefaults();
    void ReadLimits(const Engine::Json& list);
    void ReadFamily(const Engine::Json& list);
    void AddSinThreshold(const std::string& args);
    void AddFamilyBonus(std::string_view name, const std::string& args, std::map<Family::MemberID, int>& target);
    void AddToCounter(std::string_view name, const std::string& args, int& target);

    Game* game_ = nullptr;
    Difficulty difficulty_ = Difficulty::Easy;
    Insight insight_ = Insight::None;
};

}  // namespace Vaskor
