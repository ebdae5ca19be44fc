#pragma once
// The popup of the game's pages on the web (website and social networks),
// opened from the title and pause screens. It is a modal popup ("Show" when
// it wakes, its "PlayUnwrap" event plays the maximise sound, continue or the
// back key play "Hide", which destroys it) and answers the back key while it
// exists.
//
// Each link button carries a SocialLinkButton naming its action. The
// addresses are settings ("websiteUrl", "facebookUrl", "twitterUrl",
// "instagramUrl", "discordUrl"); the Facebook page gets "?ref=ingame"
// appended and Reddit opens the website. An empty setting, or an action
// outside the enum, opens nothing.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "foundation/BackStack.h"
#include "ui/ModalPopup.h"

namespace Engine {
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class SocialPopup : public ModalPopup {
public:
    enum class Action : int { Website = 0, Facebook = 1, Twitter = 2, Instagram = 3, Discord = 4, Reddit = 5 };

    SocialPopup() = default;
    SocialPopup(const SocialPopup& other) : ModalPopup(other) {}

    // Cloned free and attached to the parent keeping the template's local
    // placement; nullptr (with a warning) without a game or template.
    static SocialPopup* Spawn(Engine::SceneObject& parent);

    // The address the action opens now; empty for none.
    static std::string AddressOf(int action);
    // Tap sound, then the action's page in the browser.
    void OnSocialButton(int action);
    void AndroidBackKey() { OnContinue(); }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SocialPopup>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Plays "Hide" with the minimise sound.
    void OnContinue() override;
    bool OnPopupEvent(const std::string& name, const std::string& argument) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<SocialPopup>;
    Engine::NotCloned<std::unique_ptr<BackKey>> backKey_;
};

// A link button of the social popup: a click asks the popup above it to
// open the button's action.
class SocialLinkButton : public Engine::Component {
public:
    SocialLinkButton() : Component(kNoFrameCalls) {}
    SocialLinkButton(const SocialLinkButton& other) : Component(other), action(other.action) {}

    int action = -1;  // a SocialPopup::Action

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SocialLinkButton>(*this); }
    // Reads "action" (a number); the Button is the one on the same object.
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;

private:
    Engine::NotCloned<Engine::Subscription> clicked_;
};

}  // namespace Vaskor
