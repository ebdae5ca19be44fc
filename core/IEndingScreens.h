#pragma once
// The ending screen, as the day loop sees it when a priest's life ends with
// an ending the endings table knows (Game::endings).
//
// ShowEnding calls `onShown` once the ending has been shown (the loop then
// books the ending, resets the game and saves) and `onClosed` when the
// player goes on (the loop then opens the title screen,
// GameScreens::OpenTitleScreen).
//
// The screen belongs to the running game. EndingScreensHost keeps the one
// in play: none by default, and then an ending only closes the life (no
// screen, no reset), which is what the rules' own tests rely on.

#include <functional>
#include <string>

class DeadlySinCategory;

namespace Vaskor {

class Game;

class IEndingScreens {
public:
    using Callback = std::function<void()>;

    virtual ~IEndingScreens() = default;

    // `category` is the meter that caused the ending, or null.
    virtual void ShowEnding(Game& game, const std::string& endingID, DeadlySinCategory* category, Callback onShown,
                            Callback onClosed) = 0;
};

// The ending screen in play; not owned.
class EndingScreensHost {
public:
    static IEndingScreens* Get() { return Slot(); }
    static void Set(IEndingScreens* screens) { Slot() = screens; }

private:
    static IEndingScreens*& Slot() {
        static IEndingScreens* screens = nullptr;
        return screens;
    }
};

}  // namespace Vaskor
