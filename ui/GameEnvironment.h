#pragma once
// Where the player is, as far as the ambience is concerned: each value has
// its own loop on the sound player's environment source (Sounds), None has
// silence. Saved nowhere; the screens set it as they open.

namespace Vaskor {

enum class GameEnvironment : int {
    None = 0,
    MainMenu = 1,
    EndOfDay = 2,
    Tavern = 3,
    SeasonSpring = 4,
    SeasonSummer = 5,
    SeasonAutumn = 6,
    SeasonWinter = 7,
};

}  // namespace Vaskor
