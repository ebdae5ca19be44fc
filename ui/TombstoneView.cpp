/*
 * Shows one gravestone enlarged by cloning the tapped stone into a newly spawned overlay. Spawn
 * centres the copy and switches off its button. Awake creates the modal-window entry and listens
 * to the close button; OnClose plays the tap sound and destroys the object, and the entry is
 * released from OnDestroy.
 */
#include "ui/TombstoneView.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/TombStone.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Leaves out open_ and closeClicked_, so a clone starts with neither and gets its own in Awake.
TombstoneView::TombstoneView(const TombstoneView& other)
    : Component(other), container(other.container), closeBtn(other.closeBtn) {}

TombstoneView::~TombstoneView() = default;

TombstoneView* TombstoneView::Spawn(Engine::SceneObject& parent, const TombStone& tapped) {
    Game* game = Game::Get();
    if (!game || !game->uiTemplates) {
        Engine::Log::Warning("[TombstoneView] No game templates to open the close-up with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<TombstoneView>(game->uiTemplates->TombstoneViewTemplate, &parent);
    if (!view) return nullptr;
    Engine::RectTransform* into = view->container.Get();
    // Without a container the copy goes straight under the view's own object.
    Engine::SceneObject* copy = tapped.GetObject().Clone(into ? &into->GetObject() : &view->GetObject());
    if (copy) {
        Engine::RectTransform& rect = copy->GetTransform();
        // The clone brings its old placement along, so all of it is reset; with anchors and pivot
        // at 0.5, position (0, 0) puts its middle on the parent's middle.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetLocalPosition({0, 0});
        rect.SetLocalScale({1, 1});
        if (TombStone* stone = copy->GetComponent<TombStone>()) {
            if (Engine::Button* button = stone->button.Get()) button->interactable = false;
        }
    }
    return view;
}

void TombstoneView::Awake() {
    open_ = std::make_unique<OpenWindow>();
    if (Engine::Button* close = closeBtn.Get()) closeClicked_ = close->onClick.Subscribe([this] { OnClose(); });
}

void TombstoneView::OnDestroy() { open_.reset(); }

void TombstoneView::OnClose() {
    // A second call after Destroy must not play the sound again.
    if (GetObject().IsDestroyed()) return;
    if (Game* game = Game::Get(); game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
}

void TombstoneView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("container", container);
    fields.ReadRef("closeBtn", closeBtn);
}

void TombstoneView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(container);
    map.Remap(closeBtn);
}

}  // namespace Vaskor
