#pragma once
// The season-end page of the season's statistics: its number counted over
// every priest of the save ("- End of Season 4 -") and the five counters of
// the season (people confessed, forgiven and punished, stories and special
// events played). Entering it plays the modal maximise sound and "Show".

#include <memory>

#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "ui/SeasonSubPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class StatsScreen : public SeasonSubPage {
public:
    // Fills the texts from the clock and the season's counters (0 without
    // them); `willDoAnim`: the page waits at transparency 0 for its fade-in.
    void Populate(SeasonEndScreen& sequence, Game& game, bool willDoAnim);
    void OnPageEntered() override;

    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::Text> totalNumber;
    Engine::WeakRef<Engine::Text> forgivenNumber;
    Engine::WeakRef<Engine::Text> punishedNumber;
    Engine::WeakRef<Engine::Text> storiesNumber;
    Engine::WeakRef<Engine::Text> eventsNumber;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<StatsScreen>(*this); }
    // The page's references (SeasonSubPage) and the six texts "title",
    // "totalNumber", "forgivenNumber", "punishedNumber", "storiesNumber",
    // "eventsNumber".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
