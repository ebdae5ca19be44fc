#pragma once
// The open modal windows, so that game flow can wait until none is open.
//
// A modal popup derives from IModalWindow: it counts as open from its
// construction to its destruction, whether or not it is visible yet, so a
// window that dies can never leave the list non-empty. The same window may
// be added more than once through OnWindowCreate; its destruction removes
// every entry of it.
//
// A screen that is also a back-key receiver derives from IModalWindow first
// and BackKeyReceiver second, so it enters the modal list before the back
// stack.
//
// The list is process-wide and lives for the whole run; main thread only.

#include <vector>

#include "engine/Routine.h"

namespace Imbrel {

class IModalWindow {
public:
    IModalWindow(const IModalWindow&) = delete;
    IModalWindow& operator=(const IModalWindow&) = delete;
    virtual ~IModalWindow();

protected:
    IModalWindow();
};

class UIModalStack {
public:
    // Appends the window (IModalWindow does it on construction).
    static void OnWindowCreate(IModalWindow& window);
    // Removes the first entry of the window; nothing when it is not there.
    static void OnWindowDestroyed(IModalWindow& window);
    static bool HasActiveWindows();
    // Ends in the first frame in which no modal window is open; at once,
    // without waiting a frame, when none is open.
    static Engine::Routine WaitUntilCleared();

private:
    friend class IModalWindow;
    static std::vector<IModalWindow*>& Windows();
};

}  // namespace Imbrel
