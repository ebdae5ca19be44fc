#pragma once
// The developer switches: process-wide flags fixed when the program is
// built, all off in a release build. Only the cheats screen ever changes
// one (god mode) at run time.

namespace Vaskor {

class Cheats {
public:
    Cheats() = delete;

    // God mode: every change of a category meter is ignored.
    static inline bool ignoreOutcomeDeltas = false;
    // Every tutorial step reads as played.
    static inline bool disableTutorials = false;
    // The developer screens can be reached; usage events are not sent.
    static inline bool cheatMenu = false;
    // Usage events are dropped silently.
    static inline bool disableTracking = false;
};

}  // namespace Vaskor
