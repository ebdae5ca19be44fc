#pragma once
// One tombstone of the graveyard: a past priest's name, the short reason of
// his ending and the seasons he served. Tapping it opens its close-up
// (TombstoneView) under the root canvas, without the tap sound.

#include <memory>
#include <string>

#include "core/GameHistory.h"
#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class EndingManager;

class TombStone : public Engine::Component {
public:
    TombStone() : Component(kNoFrameCalls) {}
    TombStone(const TombStone& other);

    Engine::WeakRef<Engine::Image> image;  // the stone's picture, set in the template
    Engine::WeakRef<Engine::Text> priestName;
    Engine::WeakRef<Engine::Text> deathReason;
    Engine::WeakRef<Engine::Text> duration;
    Engine::WeakRef<Engine::Button> button;
    GameHistory::Entry entry;

    // "Father Peter II"; "Ending: " + the ending's short reason ("Unknown"
    // without a table or for an id it lacks); "Season 5", or "Season 1-3"
    // over several seasons (seasons counted from 1). Keeps the entry.
    void Populate(const GameHistory::Entry& shown, const EndingManager* endings);
    // The duration text of an entry.
    static std::string DurationText(const GameHistory::Entry& shown);

    void OnTapped();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TombStone>(*this); }
    // Reads the references "image", "priestName", "deathReason", "duration", "button".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::NotCloned<Engine::Subscription> tapped_;
};

}  // namespace Vaskor
