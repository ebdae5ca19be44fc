#pragma once
// The credits page over the title screen: the credits text of its template
// and the build's version ("Version 1.2 (161)"). Its back button and the
// device back key close it.

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class CreditsView : public Engine::Component {
public:
    CreditsView() : Component(kNoFrameCalls) {}
    CreditsView(const CreditsView& other);
    ~CreditsView() override;

    Engine::WeakRef<Engine::Text> versionString;
    Engine::WeakRef<Engine::Button> backBtn;
    Game* game = nullptr;

    // Cloned under the root canvas; nullptr (with a warning) without its template.
    static CreditsView* Spawn(Game& game);

    void OnBackPressed();
    void AndroidBackKey() { OnBackPressed(); }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CreditsView>(*this); }
    // Reads the references "versionString" and "backBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<CreditsView>;
    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
    Engine::NotCloned<Engine::Subscription> backClicked_;
};

}  // namespace Vaskor
