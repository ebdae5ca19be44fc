#pragma once
// The endings table and the ending screen, as the day loop sees them when
// a priest's life ends: whether the table knows an ending, recording one
// that occurred, and showing one.
//
// ShowEnding calls `onShown` once the ending has been shown (the loop then
// resets and saves the game) and `onClosed` when the screen has gone (the
// loop then opens the title screen, GameScreens::OpenTitleScreen).
//
// Both belong to later parts of the game. EndingScreensHost keeps the ones
// in play: none by default, and then an ending only closes the life (no
// screen, no reset), which is what the rules' own tests rely on.

#include <functional>
#include <string>

class DeadlySinCategory;

namespace Vaskor {

class IEndingScreens {
public:
    using Callback = std::function<void()>;

    virtual ~IEndingScreens() = default;

    virtual bool HasEnding(const std::string& endingID) const = 0;
    virtual void OnEndingOccured(const std::string& endingID) = 0;
    // `category` is the meter that caused the ending, or null.
    virtual void ShowEnding(const std::string& endingID, DeadlySinCategory* category, Callback onShown,
                            Callback onClosed) = 0;
};

// The endings table and screen in play; not owned.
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
