/*
 * Opens the popup from the game's templates and turns a click on a link button into an address
 * from the settings. A SocialLinkButton knows only its number and passes it to the popup above it,
 * which looks the address up at that moment. Showing and hiding are animation states, and the
 * opening sound waits for an event of the popup rather than playing on waking.
 */
#include "ui/SocialPopup.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/scene/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

SocialPopup* SocialPopup::Spawn(Engine::SceneObject& parent) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[SocialPopup] No game templates to open the popup with.");
        return nullptr;
    }
    return ScreenSpawn::Spawn<SocialPopup>(game->uiTemplates->SocialPopupTemplate, &parent,
                                           ScreenSpawn::Placement::AttachedKeepLocal);
}

std::string SocialPopup::AddressOf(int action) {
    // Action has int as its underlying type, so casting any number is well defined; one without a
    // case, such as the default -1, reaches the empty result at the end.
    switch (static_cast<Action>(action)) {
        case Action::Website:
        case Action::Reddit:
            return Engine::Settings::Get("websiteUrl");
        case Action::Facebook: {
            const std::string page = Engine::Settings::Get("facebookUrl");
            // An empty setting stays empty, as the suffix alone would look like an address.
            return page.empty() ? page : page + "?ref=ingame";
        }
        case Action::Twitter:
            return Engine::Settings::Get("twitterUrl");
        case Action::Instagram:
            return Engine::Settings::Get("instagramUrl");
        case Action::Discord:
            return Engine::Settings::Get("discordUrl");
    }
    return {};
}

void SocialPopup::OnSocialButton(int action) {
    if (Sounds* sounds = GameSounds()) sounds->PlayButtonTap();
    Engine::Platform::OpenUrl(AddressOf(action));
}

void SocialPopup::Awake() {
    ModalPopup::Awake();
    HideUntilShown();
    Play(kShowState);
    // Made on waking and dropped in OnDestroy, so back key calls reach the popup only between the
    // two.
    backKey_ = std::make_unique<BackKey>(*this);
}

void SocialPopup::OnDestroy() {
    ModalPopup::OnDestroy();
    backKey_.reset();
}

void SocialPopup::OnContinue() {
    Sounds* sounds = GameSounds();
    if (sounds) sounds->PlayButtonTap();
    Play(kHideState);
    if (sounds) sounds->PlayModal(false);
}

bool SocialPopup::OnPopupEvent(const std::string& name, const std::string& /*argument*/) {
    // Returning false tells the caller that the event was not handled here.
    if (name != "PlayUnwrap") return false;
    if (Sounds* sounds = GameSounds()) sounds->PlayModal(true);
    return true;
}

void SocialLinkButton::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Warning("[SocialLinkButton] " + GetObject().GetPath() + " has no button.");
        return;
    }
    // The popup is looked up at each click, so the button needs no reference to it and does
    // nothing outside one.
    clicked_ = button->onClick.Subscribe([this] {
        if (SocialPopup* popup = GetObject().GetComponentInParent<SocialPopup>()) popup->OnSocialButton(action);
    });
}

void SocialLinkButton::Read(Engine::TemplateFields& fields) { fields.Read("action", action); }

}  // namespace Vaskor
