/*
 * Puts three texts on a cloned letter and leaves it standing until its button is pressed. Spawn
 * makes the clone and fills it, while Awake connects the button and starts the animation. Parts
 * that the template lacks are skipped, so a letter may come up with fewer texts or without its
 * animation.
 */
#include "ui/Letter.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.Get()) target->text = value;
}

}  // namespace

// The click subscription is left out: its handler holds the this pointer of the letter that made
// it, so each copy subscribes in its own Awake.
Letter::Letter(const Letter& other)
    : Component(other),
      animator(other.animator),
      header(other.header),
      content(other.content),
      signature(other.signature),
      onExit(other.onExit) {}

Letter* Letter::Spawn(Engine::SceneObject& parent, const std::string& header, const std::string& content,
                      const std::string& signature) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[Letter] No game templates to open the letter with.");
        return nullptr;
    }
    auto* letter = ScreenSpawn::Spawn<Letter>(game->uiTemplates->LetterTemplate, &parent);
    if (!letter) return nullptr;
    SetText(letter->header, header);
    SetText(letter->content, content);
    SetText(letter->signature, signature);
    return letter;
}

void Letter::Awake() {
    if (Engine::Button* button = onExit.Get()) closeClicked_ = button->onClick.Subscribe([this] { OnClose(); });
    if (Engine::Animator* clips = animator.Get()) {
        // Enabled first, so that "Show" also runs on a template whose animator is switched off.
        clips->SetEnabled(true);
        clips->Play("Show");
    }
}

void Letter::OnClose() { GetObject().Destroy(); }

void Letter::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("animator", animator);
    fields.ReadRef("header", header);
    fields.ReadRef("content", content);
    fields.ReadRef("signature", signature);
    fields.ReadRef("onExit", onExit);
}

void Letter::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(animator);
    map.Remap(header);
    map.Remap(content);
    map.Remap(signature);
    map.Remap(onExit);
}

}  // namespace Vaskor
