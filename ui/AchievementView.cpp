/*
 * Runs the achievements browser from its cloning to its closing. Spawn clones the template and
 * hands over the game and the opener's callback, Awake hooks up both ways back, and Start has the
 * pager build the pages. A pressed thumbnail calls OnShowDetails, which moves the one shared
 * details panel into the current page and pauses the pager. OnBackPressed undoes those steps in
 * turn, or destroys the browser when no details are open.
 */
#include "ui/AchievementView.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/IAchievable.h"
#include "ui/AchievementItemView.h"
#include "ui/AchievementsPage.h"
#include "ui/LandscapePlacement.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// Shows the text, or hides it when there is none.
void ShowText(Engine::Text* field, const std::string& value) {
    if (!field) return;
    field->text = value;
    // Set both ways because the panel is reused: a field hidden for an achievement without a
    // reward has to come back for the next one that has one.
    field->GetObject().SetActive(!value.empty());
}

}  // namespace

AchievementView* AchievementView::Spawn(Game& game, Engine::SceneObject& parent, std::function<void()> refresh) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[AchievementView] No game templates to open the achievements with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<AchievementView>(game.uiTemplates->AchievementViewTemplate, &parent);
    if (!view) return nullptr;
    // Set after the clone exists, so Awake must not rely on the game or the callback.
    view->game = &game;
    view->refreshParentAchievementNotifications = std::move(refresh);
    return view;
}

void AchievementView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::SceneObject* margins = landscapeMargins.Get()) margins->SetActive(LandscapePlacement::IsLandscape());
    if (Engine::Button* back = backBtn.Get()) backClick_ = back->onClick.Subscribe([this] { OnBackPressed(); });
}

void AchievementView::Start() {
    // Filling the pages waits until here because AchievementsPage::Populate reads the browser's
    // game; without it a page would list nothing and count (0 / 0).
    if (Imbrel::PageScrollerPanel* pager = pageScroller.Get()) pager->Initialize(kPageCount);
}

// The forwarder is built on this view, so it is dropped as the view is destroyed and the back key
// no longer leads here.
void AchievementView::OnDestroy() { backKey_.reset(); }

void AchievementView::OnShowDetails(IAchievable& achievement, AchievementItemView& thumbnail) {
    Engine::SceneObject* panel = detailsPanel.Get();
    if (!panel) return;
    // A second call leaves the open details as they are and does not mark its own achievement as
    // seen.
    if (IsShowingDetails()) {
        Engine::Log::Warning("[AchievementView] Shouldn't open another details view.");
        return;
    }
    AchievementsPage* page = CurrentPage();
    // Over the page's list, so the page's title stays in view.
    if (Engine::SceneObject* scroll = page ? page->GetObject().Find(kScrollName) : nullptr) {
        // Makes the panel the scroll view's next sibling, inside the page. With no current page or
        // no such child, the panel opens wherever it already is.
        panel->InsertAfter(*scroll, Engine::SceneObject::Placement::KeepLocal);
    }
    if (Engine::Text* heading = detailsTitle.Get()) heading->text = achievement.GetTitle();
    if (Engine::Image* icon = detailsIcon.Get()) icon->sprite = achievement.GetIcon();
    ShowText(detailsDescription.Get(), achievement.GetDescription());
    ShowText(detailsReward.Get(), achievement.GetReward());
    panel->SetActive(true);
    if (Imbrel::PageScrollerPanel* pager = pageScroller.Get()) pager->SetPaused(true);
    HideArrows();

    // The order below matters. The mark is set first because the thumbnail's and the page's badges
    // are both worked out afresh from IsUnseen, and the opener's callback comes last so that it
    // finds the mark in place. An achievement seen before skips all of this.
    if (!achievement.IsUnseen()) return;
    achievement.SetSeen();
    thumbnail.RefreshNotification();
    if (auto* own = thumbnail.GetObject().GetComponentInParent<AchievementsPage>(true)) own->RefreshNotifications();
    if (refreshParentAchievementNotifications) refreshParentAchievementNotifications();
}

void AchievementView::OnBackPressed() {
    PlayTap();
    Engine::SceneObject* panel = detailsPanel.Get();
    // True only with an existing panel, so the code after this branch uses the panel without
    // another null test.
    if (!IsShowingDetails()) {
        GetObject().Destroy();
        return;
    }
    // Takes the panel out of the page that OnShowDetails put it in. If the home object is not
    // found, the panel is still closed but stays in that page.
    if (Engine::SceneObject* home = GetObject().Find(kPanelHomePath)) {
        panel->SetParent(home, Engine::SceneObject::Placement::KeepLocal);
    }
    panel->SetActive(false);
    if (Imbrel::PageScrollerPanel* pager = pageScroller.Get()) {
        pager->SetPaused(false);
        pager->UpdateButtons();  // the arrows that fit the page come back
    }
}

bool AchievementView::IsShowingDetails() const {
    const Engine::SceneObject* panel = detailsPanel.Get();
    // The panel's own active flag is the sole record of whether details are open, so opening and
    // closing must both go through it.
    return panel && panel->IsActiveSelf();
}

std::vector<AchievementsPage*> AchievementView::pages() const {
    return GetObject().GetComponentsInChildren<AchievementsPage>(true);
}

void AchievementView::PlayTap() const {
    if (game && game->sounds) game->sounds->PlayButtonTap();
}

// Gives null when the pager, its content or the current page is missing, or when that page is of
// another class; OnShowDetails then leaves the panel where it is.
AchievementsPage* AchievementView::CurrentPage() const {
    const Imbrel::PageScrollerPanel* pager = pageScroller.Get();
    const Imbrel::PageScrollerContent* content = pager ? pager->content.Get() : nullptr;
    return content ? dynamic_cast<AchievementsPage*>(content->getCurrentPage()) : nullptr;
}

void AchievementView::HideArrows() const {
    const Imbrel::PageScrollerPanel* pager = pageScroller.Get();
    if (!pager) return;
    // Goes over pointers to the two references so that neither is copied. OnBackPressed brings the
    // arrows back through UpdateButtons, which picks those that fit the page.
    for (const auto* arrow : {&pager->prevPageButton, &pager->nextPageButton}) {
        if (Engine::Button* button = arrow->Get()) button->GetObject().SetActive(false);
    }
}

void AchievementView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("pageScroller", pageScroller);
    fields.ReadRef("detailsPanel", detailsPanel);
    fields.ReadRef("detailsTitle", detailsTitle);
    fields.ReadRef("detailsIcon", detailsIcon);
    fields.ReadRef("detailsDescription", detailsDescription);
    fields.ReadRef("detailsReward", detailsReward);
    fields.ReadRef("landscapeMargins", landscapeMargins);
    fields.ReadRef("backBtn", backBtn);
}

// Matches Read entry for entry; a reference added to one belongs in the other, or a clone's copy
// would not be pointed at the clone's own objects.
void AchievementView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(pageScroller);
    map.Remap(detailsPanel);
    map.Remap(detailsTitle);
    map.Remap(detailsIcon);
    map.Remap(detailsDescription);
    map.Remap(detailsReward);
    map.Remap(landscapeMargins);
    map.Remap(backBtn);
}

}  // namespace Vaskor
