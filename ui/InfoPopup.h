#pragma once
// A modal popup with one text and a continue button. It opens at once
// ("Show"; the template's "PlayUnwrap" event plays the maximize sound) and
// closes on its button with the tap and minimize sounds.

#include <string>

#include "ui/ModalPopup.h"

namespace Engine {
class SceneObject;
}

namespace Vaskor {

class InfoPopup : public ModalPopup {
public:
    // Cloned free and attached to the parent keeping the template's local
    // placement; nullptr (with a warning) without a game or template.
    static InfoPopup* Spawn(Engine::SceneObject& parent, const std::string& text);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InfoPopup>(*this); }

protected:
    void Awake() override;
    void OnContinue() override;
    bool OnPopupEvent(const std::string& name, const std::string& argument) override;
};

}  // namespace Vaskor
