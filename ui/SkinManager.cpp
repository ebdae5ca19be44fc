/*
 * Holds the choice of skin apart from the skin object, so that the choice can be recorded, saved
 * or loaded before there is a confessionary to show it in. GetSkin is the only place that builds a
 * skin, and it remembers the confessionary it was asked for. Apply relies on this: it clears the
 * old skin, records the new choice and calls GetSkin again. Loading and the setters that take
 * effect at once all end in Apply.
 */
#include "ui/SkinManager.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "ui/Confessionary.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonView.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

constexpr const char* kSaveKey = "activeSkin";

const UITemplate* TemplateOf(const Game* game, SkinID skin) {
    if (!game || !game->uiTemplates) return nullptr;
    UIResources& templates = *game->uiTemplates;
    // There is no default case, so a value outside the enum falls through to nullptr and GetSkin
    // reports it.
    switch (skin) {
        case SkinID::House:
            return &templates.HouseSkinTemplate;
        case SkinID::Church:
            return &templates.ChurchSkinTemplate;
        case SkinID::Abbey:
            return &templates.AbbeySkinTemplate;
        case SkinID::Cathedral:
            return &templates.CathedralSkinTemplate;
    }
    return nullptr;
}

// The saved skin, or House with a warning when the value is no skin.
SkinID SavedSkin(const Engine::Json& node) {
    if (!node.Has(kSaveKey)) return SkinID::House;
    const std::string& text = node[kSaveKey].Text();
    const std::optional<std::int32_t> value = Engine::ParseInt32(text);
    // Both ends are checked before the cast: "2" gives Abbey, while "4", "-1" and text that is no
    // number give House.
    if (!value || *value < static_cast<int>(SkinID::House) || *value > static_cast<int>(SkinID::Cathedral)) {
        Engine::Log::Warning("[SkinManager] The saved skin \"" + text + "\" is not a skin; House is shown.");
        return SkinID::House;
    }
    return static_cast<SkinID>(*value);
}

}  // namespace

void SkinManager::Initialize(Game* newGame) { game = newGame; }

// A destroyed object may still be reachable through the reference, so its state is asked as well.
ConfessionarySkin* SkinManager::LiveSkin() const {
    ConfessionarySkin* skin = currentSkin.Get();
    return skin && !skin->GetObject().IsDestroyed() ? skin : nullptr;
}

ConfessionarySkin* SkinManager::GetSkin(Confessionary& confessionary) {
    // Remembered even when no skin can be built below, so a later Apply can try again.
    confessionary_ = &confessionary;
    if (ConfessionarySkin* skin = LiveSkin()) return skin;
    const UITemplate* entry = TemplateOf(game, activeSkin);
    Engine::SceneObject* parent = confessionary.skinParent.Get();
    if (!entry || !parent) {
        Engine::Log::Warning("[SkinManager] No skin template or skin parent; the confessionary has no skin.");
        return nullptr;
    }
    ConfessionarySkin* skin = ScreenSpawn::Spawn<ConfessionarySkin>(*entry, parent);
    currentSkin = skin;
    // The confessionary keeps it and the skin dresses the scene for it.
    confessionary.SetSkin(skin);
    return skin;
}

void SkinManager::SetSkin(SkinID skin) {
    if (skin == activeSkin && LiveSkin()) return;
    Apply(skin);
}

void SkinManager::SetSkin(const std::string& name, bool silent) {
    const SkinID skin = SkinFromString(name);
    // The skin on screen stays as it is; only the choice that ToJSON saves and GetSkin builds from
    // changes.
    if (silent) {
        activeSkin = skin;
    } else {
        SetSkin(skin);
    }
}

void SkinManager::ForceRefresh() { Apply(activeSkin); }

void SkinManager::Apply(SkinID skin) {
    Confessionary* confessionary = confessionary_.Get();
    if (confessionary && confessionary->GetObject().IsDestroyed()) confessionary = nullptr;
    // Read before the old skin is destroyed and the new one handed over, so it tells whether
    // someone was there when the change began.
    const bool personThere = confessionary && confessionary->current();
    if (ConfessionarySkin* old = LiveSkin()) old->GetObject().Destroy();
    // Must come before GetSkin, which returns a live current skin instead of building one.
    currentSkin.Reset();

    // Set before the early return, so the choice holds without a confessionary, and before
    // GetSkin, which picks the template by it.
    activeSkin = skin;
    if (!confessionary) return;
    ConfessionarySkin* built = GetSkin(*confessionary);
    // When building fails, the old skin is already gone and the new choice stays recorded, but no
    // listener is told.
    if (!built) return;
    if (PersonView* view = built->personViewport.Get(); view && personThere) view->OnSkinChanged();
    onSkinChanged.Invoke(built);
}

SkinID SkinManager::SkinFromString(std::string_view name) {
    if (name == "House") return SkinID::House;
    if (name == "Church") return SkinID::Church;
    if (name == "Abbey") return SkinID::Abbey;
    if (name == "Cathedral") return SkinID::Cathedral;
    Engine::Log::Warning("[SkinManager] Incorrect skin id: " + std::string(name));
    return SkinID::House;
}

Engine::Json SkinManager::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set(kSaveKey, static_cast<int>(activeSkin));
    return node;
}

void SkinManager::FromJSON(const Engine::Json& node) { SetSkin(SavedSkin(node)); }

}  // namespace Vaskor
