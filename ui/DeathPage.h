#pragma once
// One page of the graveyard strip: up to seven past priests, one per
// tombstone. The page's stones are the TombStone components below it, in
// drawing order; a page template holds seven.

#include <memory>
#include <vector>

#include "core/GameHistory.h"
#include "engine/scene/Component.h"

namespace Engine {
class TemplateFields;
}

namespace Vaskor {

class EndingManager;
class TombStone;

class DeathPage : public Engine::Component {
public:
    DeathPage() : Component(kNoFrameCalls) {}

    // The page's stones, shown or hidden, in drawing order.
    std::vector<TombStone*> stones() const;

    // Stone i shows entry i, every further stone is hidden. More entries
    // than stones: a warning, and the page stays as it is.
    void SetEntries(const std::vector<GameHistory::Entry>& entries, const EndingManager* endings);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DeathPage>(*this); }
    void Read(Engine::TemplateFields& /*fields*/) {}
};

}  // namespace Vaskor
