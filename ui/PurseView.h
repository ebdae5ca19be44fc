#pragma once
// The pile of coins beside the gold in the top bar, by the amount of gold:
// a stack counts 5, each of two pairs 2 and the single coin 1, the purse
// joins them above 10, and above 20 everything shows. No gold, or debt,
// shows an empty pile. It reads the live game's purse (Game::Get()) and is
// redrawn only in a frame in which the gold differs from what it last drew;
// without a game or a purse it is left as it is.

#include <array>
#include <climits>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class PurseView : public Engine::Component {
public:
    enum Index : int { IdxPurse = 0, IdxStack = 1, IdxPair1 = 2, IdxPair2 = 3, IdxSingle = 4, kImageCount = 5 };

    PurseView() : Component(kUpdateCall) {}

    std::array<Engine::WeakRef<Engine::Image>, kImageCount> sprites;
    int lastAmount = INT_MIN;  // the gold last drawn; the smallest int so that the first frame draws

    // Which of the five images show for an amount of gold.
    static std::array<bool, kImageCount> PileFor(int gold);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PurseView>(*this); }
    // Reads "sprites": {"purse", "stack", "pair1", "pair2", "single"}, each a reference.
    void Read(Engine::TemplateFields& fields);

protected:
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
