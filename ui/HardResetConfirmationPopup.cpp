/*
 * Opens the popup from the game's template, connects its buttons and reports the player's
 * agreement through a callback. Both buttons and the back key end in Close, whose answer tells
 * OnAgree whether this press was the one that closed the popup.
 */
#include "ui/HardResetConfirmationPopup.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Copies the two button references and nothing else of its own: a clone starts with no callback,
// no back key and no subscriptions, and gets the last two in its own Awake.
HardResetConfirmationPopup::HardResetConfirmationPopup(const HardResetConfirmationPopup& other)
    : Component(other), agreeBtn(other.agreeBtn), nevermindBtn(other.nevermindBtn) {}

HardResetConfirmationPopup::~HardResetConfirmationPopup() = default;

HardResetConfirmationPopup* HardResetConfirmationPopup::Spawn(Engine::SceneObject& parent,
                                                              std::function<void()> onAgree) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[HardResetConfirmationPopup] No game templates to open the popup with.");
        return nullptr;
    }
    auto* popup = ScreenSpawn::Spawn<HardResetConfirmationPopup>(game->uiTemplates->HardResetConfirmationTemplate,
                                                                 &parent, ScreenSpawn::Placement::AttachedKeepLocal);
    // The callback is set once the clone exists; if the spawn fails it is dropped and never run.
    if (popup) popup->callback = std::move(onAgree);
    return popup;
}

void HardResetConfirmationPopup::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* agree = agreeBtn.Get()) agreeClicked_ = agree->onClick.Subscribe([this] { OnAgree(); });
    if (Engine::Button* stay = nevermindBtn.Get()) {
        nevermindClicked_ = stay->onClick.Subscribe([this] { OnNevermind(); });
    }
}

void HardResetConfirmationPopup::OnDestroy() { backKey_.reset(); }

bool HardResetConfirmationPopup::Close() {
    // A second press can arrive while the destroyed object is still around; it must not play the
    // sound or run the callback again.
    if (GetObject().IsDestroyed()) return false;
    if (Game* game = Game::Get(); game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
    return true;
}

void HardResetConfirmationPopup::OnAgree() {
    if (!Close()) return;
    // The callback may tear the scene down: run a copy.
    const std::function<void()> agreed = static_cast<const std::function<void()>&>(callback);
    // An empty function is legal here, and calling it would throw.
    if (agreed) agreed();
}

void HardResetConfirmationPopup::OnNevermind() { Close(); }

void HardResetConfirmationPopup::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("agreeBtn", agreeBtn);
    fields.ReadRef("nevermindBtn", nevermindBtn);
}

void HardResetConfirmationPopup::RemapReferences(const Engine::CloneMap& map) {
    // The copied references still name the source's buttons until they are mapped to the clone's.
    map.Remap(agreeBtn);
    map.Remap(nevermindBtn);
}

}  // namespace Vaskor
