/*
 * Opens the credits page, fills in the version and closes it again. Spawn clones the template and
 * then hands over the game; Awake connects the button and the device back key, which both end in
 * OnBackPressed.
 */
#include "ui/CreditsView.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

// The back key and the click subscription are not copied: each copy gets its own in Awake, tied to
// its own object.
CreditsView::CreditsView(const CreditsView& other)
    : Component(other), versionString(other.versionString), backBtn(other.backBtn), game(other.game) {}

CreditsView::~CreditsView() = default;

CreditsView* CreditsView::Spawn(Game& game) {
    if (!game.uiTemplates || !game.rt) {
        Engine::Log::Warning("[CreditsView] No game templates or canvas to open the credits with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<CreditsView>(game.uiTemplates->CreditsTemplate, game.rt);
    if (!view) return nullptr;
    // Set only after cloning, so OnBackPressed tests game before it plays the tap.
    view->game = &game;
    if (Engine::Text* version = view->versionString.Get()) version->text = "Version " + game.version.ToString();
    return view;
}

void CreditsView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* back = backBtn.Get()) backClicked_ = back->onClick.Subscribe([this] { OnBackPressed(); });
}

// Gives up the back key on destruction, without waiting for the destructor.
void CreditsView::OnDestroy() { backKey_.reset(); }

void CreditsView::OnBackPressed() {
    // A second press on a page already destroyed must not sound another tap.
    if (GetObject().IsDestroyed()) return;
    if (game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
}

void CreditsView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("versionString", versionString);
    fields.ReadRef("backBtn", backBtn);
}

void CreditsView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(versionString);
    map.Remap(backBtn);
}

}  // namespace Vaskor
