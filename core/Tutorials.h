#pragma once
// The tutorial steps the player has been through. Screens and story nodes
// ask whether a step is played and complete it; the flags survive a
// priest's ending and are cleared only by a hard reset. The save section is
// "tutorials".

#include <array>

#include "engine/Json.h"

namespace Vaskor {

class Tutorials {
public:
    enum class Step : int {
        FirstAceCard = 0,
        Swipe = 1,
        TapOnCategory = 2,
        ChangeCategoryView = 3,
        InGameMenuTutorial = 4,
        FirstEndOfDay = 5,
        Wife = 6,
        FirstNewSeason = 7,
        Tavern = 8,
        FirstEnterTavern = 9,
        Chloroform = 10,
        Employees = 11,
        FamilyView = 12,
        FirstNewSeason2 = 13,
        Count = 14,
    };
    static constexpr int kStepCount = static_cast<int>(Step::Count);

    // True when the step's flag is set, or the developer switch
    // disableTutorials is on (the flag itself is left as it is).
    bool IsPlayed(Step step) const;
    void Complete(Step step);
    // Clears every flag.
    void HardReset() { steps.fill(false); }

    // {"steps": [14 booleans]} in step order. Reading copies the saved flags
    // by index; flags past the saved list keep their value; flags past the
    // fourteenth (a newer build) are ignored with a warning.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    std::array<bool, kStepCount> steps{};
};

}  // namespace Vaskor
