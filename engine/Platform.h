#pragma once
// What the game asks of the device beyond drawing, sound and input: opening
// an address in the browser, quitting the application, and starting the
// play scene afresh. The front end wires the last two (SetQuitHandler,
// SetReloadHandler); tests put stand-ins in all three.
//
// OpenUrl opens only web addresses ("http://" or "https://" followed by
// something, no white space or control characters): an empty address opens
// nothing and is no error; anything else opens nothing with a warning. The
// built-in opener starts "xdg-open" with the address as its one argument
// (an argument vector, never a shell command line), does not wait for it,
// and reaps finished openers on later calls. A handler set with
// SetUrlHandler takes its place (the front end may hand the address to
// SDL's opener instead).
//
// Quit and ReloadScene call their handler; without one they warn and do
// nothing, so a headless run goes on.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Platform {
public:
    using UrlHandler = std::function<bool(const std::string& url)>;
    using Request = std::function<void()>;

    // True when the address was handed to an opener.
    static bool OpenUrl(std::string_view url);
    // Whether OpenUrl would hand the address on.
    static bool IsWebAddress(std::string_view url);
    // Empty: the built-in opener.
    static void SetUrlHandler(UrlHandler handler);

    static void Quit();
    static void SetQuitHandler(Request handler);
    static void ReloadScene();
    static void SetReloadHandler(Request handler);

    // A phone or tablet build (there the back key is the way out).
    static constexpr bool IsMobile() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }
};

}  // namespace Engine
