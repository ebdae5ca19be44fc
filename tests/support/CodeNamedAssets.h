#pragma once
// The story assets the game's code starts by name: the stages the dealer,
// the day end and the potion seller deal, and the special persons whose
// classes the code picks by their card graph's name.

namespace TestSupport {

struct NamedStage {
    const char* deck;
    const char* story;
    const char* stage;
};

inline constexpr NamedStage kCodeStages[] = {
    {"Tutorial", "Jack of Spades", "First"},       {"Tutorial", "Jack of Spades", "NewGame"},
    {"Tutorial", "Jack of Spades", "FirstDayEnd"}, {"Tutorial", "Jack of Spades", "FirstNewSeason"},
    {"Tutorial", "WifeTutorial", "Tutorial"},      {"Chloroform", "Salesman", "Initial"},
    {"Chloroform", "Resupply", "Resupply"},
};

inline constexpr const char* kCodeSpecials[] = {"Killer", "travellingCircus", "Town Crier"};

}  // namespace TestSupport
