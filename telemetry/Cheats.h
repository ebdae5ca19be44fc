#pragma once
// The developer switches: process-wide flags fixed when the program is
// built, all off in a release build, so every behaviour they guard is off
// and the developer screens cannot be reached. A build configured with
// -DVASKOR_CHEATS=ON turns on the cheat menu (the pause screen's developer
// panel with the cheats screen; usage events are then not sent). Only the
// cheats screen ever changes a switch at run time (god mode).
//
// The notch switch keeps the notched layout's flag only: the game has no
// notched layout and no notch-simulation overlay to show.

namespace Vaskor {

class Game;

class Cheats {
public:
    Cheats() = delete;

#ifdef VASKOR_CHEATS
    static constexpr bool kDeveloperBuild = true;
#else
    static constexpr bool kDeveloperBuild = false;
#endif

    // God mode: every change of a category meter is ignored.
    static inline bool ignoreOutcomeDeltas = false;
    // The notched-display layout on any screen.
    static inline bool iPhoneX = false;
    // Every situation played is recorded for sin reports, and the pause
    // screen's developer panel shows the sin-report button.
    static inline bool allowSinReporting = false;
    // The pause screen's developer panel shows the cheats button, resign and
    // hard reset are usable from the start; usage events are not sent.
    static inline bool cheatMenu = kDeveloperBuild;
    // A character situation whose deed does not suit its person warns and plays on.
    static inline bool costlySanityChecks = false;
    // Every tutorial step reads as played.
    static inline bool disableTutorials = false;
    // Usage events are dropped silently.
    static inline bool disableTracking = false;

    // The game root this run's cheats act on; null until Initialize and once that root is gone.
    static inline Game* game = nullptr;

    // Called once by the game root when it is created: keeps the game.
    static void Initialize(Game& root);

    // Developer action: brings the season to its end. The dealer's queue is
    // emptied and every card of the season's confession pool counts as heard.
    // With a villager's or character's confession under way the day loop ends
    // the season as soon as it is resolved; otherwise the clock raises the
    // season's end at once.
    static void EndSeason(Game& root);
};

}  // namespace Vaskor
