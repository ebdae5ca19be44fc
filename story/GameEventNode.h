#pragma once
// The story node that raises a deferred game event. For now only the kinds
// of event it can raise; the node itself joins the story engine later.
// The same kinds are carried by a GameEventInterrupt and name a family
// member's critical effect. Saved as the integer values below.

namespace ScriptNodes {

struct GameEventNode {
    enum class Type {
        None = 0,
        Letter = 1,
        EndDay = 2,
        Popup = 3,
        Improvement = 4,
        EndGame = 5,
        ParishUpgrade = 6,
        BurnOnStake = 7,
        ConfessionChallengeBanner = 8,
    };
    static constexpr int kTypeCount = 9;
};

}  // namespace ScriptNodes
