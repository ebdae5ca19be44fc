#pragma once
// Brings the potion seller back once the player has no potion left: his
// story entry (deck "Chloroform", id "Salesman") leaves the dealer's bucket
// and returns, with weight 10, through a no-potion promise. Without that
// entry a new one is promised: {Story, "Chloroform", "Resupply", payload
// "Resupply", base weight 100}.

namespace Vaskor {

class Game;

struct MagicPotionResupply {
    // Needs the game's dealer; without one it warns and does nothing.
    static void Schedule(Game* game);
};

}  // namespace Vaskor
