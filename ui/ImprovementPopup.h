#pragma once
// A parish improvement (a content deck) just unlocked, or, dry, one already
// owned (the parish page shows it again): the deck's improvement name, its
// icon twice (the echo is for the animation) and its unlock message. The
// live form plays the improvement sound and "Show", and its template's
// "OnIconLandedSound" event plays the ding; the dry form shows the
// template's resting state in silence and closes at once on its button.

#include <string>

#include "core/GameDecks.h"
#include "engine/Routine.h"
#include "engine/scene/Image.h"
#include "ui/ModalPopup.h"

namespace Vaskor {

class Game;

class ImprovementPopup : public ModalPopup {
public:
    Engine::WeakRef<Engine::Text> title;
    Engine::WeakRef<Engine::Image> icon;
    Engine::WeakRef<Engine::Image> iconEcho;
    Engine::WeakRef<Engine::Text> description;
    bool dryRun = false;

    static ImprovementPopup* Spawn(Engine::SceneObject& parent, const GameDeckDefinition& deck);
    static ImprovementPopup* SpawnDry(Engine::SceneObject& parent, const GameDeckDefinition& deck);
    // Spawns under the root canvas and ends when the popup is gone.
    static Engine::Routine DoRoutine(Game& game, const GameDeckDefinition& deck);

    void Fill(const GameDeckDefinition& deck, bool dry);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ImprovementPopup>(*this); }
    // The base's references and "title", "icon", "iconEcho", "description".
    void Read(Engine::TemplateFields& fields);

protected:
    void OnContinue() override;
    bool OnPopupEvent(const std::string& name, const std::string& argument) override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static ImprovementPopup* SpawnFilled(Engine::SceneObject& parent, const GameDeckDefinition& deck, bool dry);
};

}  // namespace Vaskor
