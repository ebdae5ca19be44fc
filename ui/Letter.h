#pragma once
// A letter: header, body and signature on paper, shown with "Show" when it
// is created. It is not modal; its close button destroys it at once,
// without a sound.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Letter : public Engine::Component {
public:
    Letter() : Component(kNoFrameCalls) {}
    Letter(const Letter& other);

    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::Text> header;
    Engine::WeakRef<Engine::Text> content;
    Engine::WeakRef<Engine::Text> signature;
    Engine::WeakRef<Engine::Button> onExit;

    // Cloned under the parent with its three texts; nullptr (with a warning)
    // without a game or template.
    static Letter* Spawn(Engine::SceneObject& parent, const std::string& header, const std::string& content,
                         const std::string& signature);

    void OnClose();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Letter>(*this); }
    // Reads the references "animator", "header", "content", "signature", "onExit".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::NotCloned<Engine::Subscription> closeClicked_;
};

}  // namespace Vaskor
