/*
 * Shows one page with two faces, a main part and a buildings list, and switches between them by
 * activating their objects. Awake binds the buttons and the back key, and Populate fills both
 * faces from the game's missions, decks and tutorials. The list is built in full up front, so
 * opening it later only swaps the two parts. Which face is showing is not stored separately: Close
 * reads it from the panel's active flag, and both the back key and the close button go through it.
 */
#include "ui/ParishView.h"

#include <string>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/BackStack.h"
#include "rules/Missions.h"
#include "ui/ImprovementPopup.h"
#include "ui/ReusedRowList.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Its life is the page's time on the back stack (a template prototype never
// registers).
class ParishView::BackKey : public Imbrel::BackKeyReceiver {
public:
    // Holds a plain reference, which works because the view owns this object through backKey_ and
    // drops it in OnDestroy.
    explicit BackKey(ParishView& view) : view_(view) {}
    void AndroidBackKey() override { view_.Close(); }

private:
    ParishView& view_;
};

// Constructor and destructor are defined in this file because the unique_ptr to BackKey needs the
// complete class, which the header only declares.
ParishView::ParishView() : Component(kNoFrameCalls) {}

// Written by hand because the unique_ptr member cannot be copied. The game pointer, back key and
// subscriptions are left out and start empty, so a clone gets its own in Awake and Populate. A new
// reference member has to be added here, in Read and in RemapReferences.
ParishView::ParishView(const ParishView& other)
    : Component(other),
      rootParent(other.rootParent),
      parishIcon(other.parishIcon),
      buildingsBtn(other.buildingsBtn),
      employeesBtn(other.employeesBtn),
      title(other.title),
      confessionsLabel(other.confessionsLabel),
      buildingsPanel(other.buildingsPanel),
      buildingContainer(other.buildingContainer),
      buildingEntry(other.buildingEntry),
      closeBtn(other.closeBtn) {}

ParishView::~ParishView() = default;

std::unique_ptr<Engine::Component> ParishView::Clone() const { return std::make_unique<ParishView>(*this); }

ParishView* ParishView::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[ParishView] No templates to open the parish page with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<ParishView>(game.uiTemplates->ParishViewTemplate, &parent);
    if (view) view->Populate(game);
    return view;
}

void ParishView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* button = buildingsBtn.Get()) {
        clicks_[0] = button->onClick.Subscribe([this] { OnBuildingsClicked(); });
    }
    if (Engine::Button* button = employeesBtn.Get()) {
        clicks_[1] = button->onClick.Subscribe([this] { OnEmployeesClicked(); });
    }
    if (Engine::Button* button = closeBtn.Get()) clicks_[2] = button->onClick.Subscribe([this] { Close(); });
}

void ParishView::OnDestroy() { backKey_.reset(); }

void ParishView::Populate(Game& owner) {
    game = &owner;
    if (Engine::SceneObject* panel = buildingsPanel.Get()) panel->SetActive(false);
    if (Engine::Button* button = employeesBtn.Get()) {
        // Without a tutorials object the button stays hidden, as if the step had not been played.
        button->GetObject().SetActive(owner.tutorials && owner.tutorials->IsPlayed(Tutorials::Step::Employees));
    }
    ShowParish(owner);

    int total = 0;
    int confessed = 0;
    // Both counts are filled in by reference; 12 people of whom 3 have confessed give "3/12 people
    // confessed".
    owner.ComputeSeasonCompletedPercent(total, confessed);
    if (Engine::Text* text = confessionsLabel.Get()) {
        text->text = std::to_string(confessed) + "/" + std::to_string(total) + kConfessedSuffix;
    }
    FillBuildings(owner);
}

// The banner of the deck being built up. A deck without a banner shows no
// icon rather than a bare rectangle.
void ParishView::ShowParish(Game& owner) {
    const DeckPtr deck = owner.missions ? owner.missions->GetActiveMacroDeck() : nullptr;
    if (Engine::Image* icon = parishIcon.Get()) {
        icon->GetObject().SetActive(deck && !deck->header.empty());
        if (deck) icon->sprite = deck->header;
    }
    // Without an active deck the icon is hidden above, but the title keeps its present text and
    // visibility.
    if (!deck) return;
    if (Engine::Text* text = title.Get()) {
        text->GetObject().SetActive(true);
        text->text = deck->progressViewName;
    }
}

// The list is filled while its panel shows, so that its rows wake (and take
// their landscape placement) before the list is measured.
void ParishView::FillBuildings(Game& owner) {
    Engine::SceneObject* panel = buildingsPanel.Get();
    if (panel) panel->SetActive(true);
    // The subscriptions of an earlier fill are dropped before its rows are used again, so that the
    // vector holds only those of the current list.
    rowClicks_.clear();
    ReusedRowList rows(buildingEntry.Get());
    if (owner.decks) {
        for (const DeckPtr& deck : owner.decks->decks) {
            // Skipped before a row is taken, so such decks leave no gap: of 5 decks with 2
            // skipped, the remaining 3 fill rows 1 to 3.
            if (!deck || !deck->ShouldDisplay()) continue;
            Engine::SceneObject* row = rows.Next();
            if (!row) break;
            if (Engine::SceneObject* sprite = row->Find("Sprite")) {
                if (auto* image = sprite->GetComponent<Engine::Image>()) image->sprite = deck->icon;
            }
            if (Engine::SceneObject* label = row->Find("Text")) {
                if (auto* text = label->GetComponent<Engine::Text>()) text->text = deck->improvementName;
            }
            if (auto* button = row->GetComponent<Engine::Button>()) {
                // The deck pointer is captured by value, since the tap comes long after this loop.
                // The root canvas is looked up at the time of the tap, and without one nothing
                // opens.
                rowClicks_.push_back(button->onClick.Subscribe([root = &owner, deck] {
                    if (root->rt) ImprovementPopup::SpawnDry(*root->rt, *deck);
                }));
            }
        }
    }
    if (Engine::Button* button = buildingsBtn.Get()) button->GetObject().SetActive(rows.Count() > 0);
    // Has to run before the panel is hidden again below, while the rows are still active.
    ReusedRowList::FitScrollArea(nullptr, buildingContainer.Get());
    if (panel) panel->SetActive(false);
}

void ParishView::OnBuildingsClicked() {
    PlayTap();
    if (Engine::SceneObject* root = rootParent.Get()) root->SetActive(false);
    if (Engine::SceneObject* panel = buildingsPanel.Get()) panel->SetActive(true);
}

void ParishView::OnEmployeesClicked() { PlayTap(); }

void ParishView::Close() {
    // A back key or click can still arrive after the page has been destroyed; it then makes no
    // sound and changes nothing.
    if (GetObject().IsDestroyed()) return;
    PlayTap();
    Engine::SceneObject* panel = buildingsPanel.Get();
    // With the list open, the first Close returns to the main part and a second one destroys the
    // page.
    if (panel && panel->IsActiveSelf()) {
        panel->SetActive(false);
        if (Engine::SceneObject* root = rootParent.Get()) root->SetActive(true);
        return;
    }
    GetObject().Destroy();
}

// The game pointer is null until Populate has run, and a tap before that is silent.
void ParishView::PlayTap() const {
    if (game && game->sounds) game->sounds->PlayButtonTap();
}

void ParishView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("rootParent", rootParent);
    fields.ReadRef("parishIcon", parishIcon);
    fields.ReadRef("buildingsBtn", buildingsBtn);
    fields.ReadRef("employeesBtn", employeesBtn);
    fields.ReadRef("title", title);
    fields.ReadRef("confessionsLabel", confessionsLabel);
    fields.ReadRef("buildingsPanel", buildingsPanel);
    fields.ReadRef("buildingContainer", buildingContainer);
    fields.ReadRef("buildingEntry", buildingEntry);
    fields.ReadRef("closeBtn", closeBtn);
}

void ParishView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(rootParent);
    map.Remap(parishIcon);
    map.Remap(buildingsBtn);
    map.Remap(employeesBtn);
    map.Remap(title);
    map.Remap(confessionsLabel);
    map.Remap(buildingsPanel);
    map.Remap(buildingContainer);
    map.Remap(buildingEntry);
    map.Remap(closeBtn);
}

}  // namespace Vaskor
