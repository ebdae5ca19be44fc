/*
 * Keeps a modal window open from Awake to OnDestroy, passes presses of the continue button to the
 * derived popup's OnContinue, and removes the popup once its hiding animation has ended. Starting
 * the show and hide states through Play is left to the derived classes.
 */
#include "ui/ModalPopup.h"

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/Sounds.h"

namespace Vaskor {

// open_ is not copied: a clone counts as an open window only from its own Awake on.
ModalPopup::ModalPopup(const ModalPopup& other)
    : Component(other),
      animator(other.animator),
      content(other.content),
      continueButton(other.continueButton),
      group(other.group) {}

ModalPopup::~ModalPopup() = default;

void ModalPopup::Awake() {
    open_ = std::make_unique<OpenWindow>();
    if (Engine::Button* button = continueButton.Get()) {
        continueClicked_ = button->onClick.Subscribe([this] { OnContinue(); });
    }
}

void ModalPopup::OnDestroy() { open_.reset(); }

void ModalPopup::SetContent(const std::string& text) {
    if (Engine::Text* target = content.Get()) target->text = text;
}

bool ModalPopup::OnAnimationEvent(const std::string& name, const std::string& argument) {
    if (name != Engine::Animator::kEndEvent) return OnPopupEvent(name, argument);
    // The end of "Show" is taken as handled and changes nothing. The destroyed check keeps a
    // repeated end of "Hide" from calling OnHidden twice.
    if (argument == kHideState && !GetObject().IsDestroyed()) {
        GetObject().Destroy();
        OnHidden();
    }
    return true;
}

void ModalPopup::Play(const char* state) {
    if (Engine::Animator* clips = animator.Get()) {
        // Enabled first, so that a switched-off animator plays the state as well.
        clips->SetEnabled(true);
        clips->Play(state);
    }
}

void ModalPopup::HideUntilShown() {
    if (Engine::CanvasGroup* fade = group.Get()) fade->alpha = 0;
}

Sounds* ModalPopup::GameSounds() {
    Game* game = Game::Get();
    return game ? game->sounds : nullptr;
}

void ModalPopup::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("animator", animator);
    fields.ReadRef("content", content);
    fields.ReadRef("continueButton", continueButton);
    fields.ReadRef("group", group);
}

void ModalPopup::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(content);
    map.Remap(continueButton);
    map.Remap(group);
}

}  // namespace Vaskor
