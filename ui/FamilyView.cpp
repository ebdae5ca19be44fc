/*
 * Lists the active family members and keeps the upkeep total in step with their switches. Spawn
 * clones the page and calls Populate, which gives each row a pointer back to the page; through it
 * a row asks ChargedUpkeep for its price and reports a flipped switch to OnAllowanceChanged. A
 * member's id is its position in Family::members(), a rule Populate and ChargedUpkeep both rest
 * on. The page keeps a plain pointer to the game, which must outlive it.
 */
#include "ui/FamilyView.h"

#include <string>

#include "core/Game.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/BackStack.h"
#include "rules/BonusManager.h"
#include "rules/Family.h"
#include "ui/FamilyViewEntry.h"
#include "ui/ReusedRowList.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Copies the template-set parts only. game stays null until Populate, and the back key and the
// close subscription are made in the clone's own Awake.
FamilyView::FamilyView(const FamilyView& other)
    : Component(other),
      upkeepCostLabel(other.upkeepCostLabel),
      scrollParent(other.scrollParent),
      scrollContainer(other.scrollContainer),
      entryTemplate(other.entryTemplate),
      tutorialHint(other.tutorialHint),
      maleSilhouette(other.maleSilhouette),
      femaleSilhouette(other.femaleSilhouette),
      closeBtn(other.closeBtn) {}

FamilyView::FamilyView() : Component(kNoFrameCalls) {}

FamilyView::~FamilyView() = default;

std::unique_ptr<Engine::Component> FamilyView::Clone() const { return std::make_unique<FamilyView>(*this); }

FamilyView* FamilyView::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates || !game.family) {
        Engine::Log::Warning("[FamilyView] No templates or family to open the family page with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<FamilyView>(game.uiTemplates->FamilyViewTemplate, &parent);
    if (view) view->Populate(game);
    return view;
}

void FamilyView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* close = closeBtn.Get()) closeClicked_ = close->onClick.Subscribe([this] { Destroy(); });
}

void FamilyView::OnDestroy() { backKey_.reset(); }

void FamilyView::Populate(Game& owner) {
    game = &owner;
    if (Family* family = owner.family.get()) {
        FamilyViewEntry* first = entryTemplate.Get();
        ReusedRowList rows(first ? &first->GetObject() : nullptr);
        for (std::size_t i = 0; i < family->members().size(); ++i) {
            FamilyMember* member = family->GetMember(static_cast<Family::MemberID>(i));
            // Skipped before a row is taken, so the list has no gaps: with member 1 inactive,
            // member 2 gets the second row. Row number and member id can therefore differ.
            if (!member || !member->active) continue;
            Engine::SceneObject* row = rows.Next();
            FamilyViewEntry* entry = row ? row->GetComponent<FamilyViewEntry>() : nullptr;
            if (!entry) break;
            // Must come before Set, which takes the silhouette and the charged upkeep from the
            // page.
            entry->parent = this;
            entry->Set(*member);
        }
    }
    ReusedRowList::FitScrollArea(scrollParent.Get(), scrollContainer.Get());
    RefreshUpkeep();
    if (Engine::SceneObject* hint = tutorialHint.Get()) {
        // Without a tutorials object the step counts as not played, and the hint shows.
        hint->SetActive(!(owner.tutorials && owner.tutorials->IsPlayed(Tutorials::Step::FamilyView)));
    }
}

void FamilyView::Destroy() {
    // Keeps a second tap or back key from playing the sound again on a page already going.
    if (GetObject().IsDestroyed()) return;
    if (game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
}

void FamilyView::OnAllowanceChanged() {
    RefreshUpkeep();
    Tutorials* tutorials = game ? game->tutorials.get() : nullptr;
    if (tutorials && !tutorials->IsPlayed(Tutorials::Step::FamilyView)) {
        tutorials->Complete(Tutorials::Step::FamilyView);
        if (Engine::SceneObject* hint = tutorialHint.Get()) hint->SetActive(false);
    }
}

int FamilyView::ChargedUpkeep(const FamilyMember& member) const {
    const Family* family = game ? game->family.get() : nullptr;
    if (!family || !game->bonuses) return member.cost;
    const auto& members = family->members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The id is found by comparing addresses, so the argument must be the family's own object;
        // a copy matches nothing and gets its plain cost. For the member at index 2 with cost 8,
        // an entry of 5 under id 2 gives 5, and no entry gives 8.
        if (&members[i] != &member) continue;
        const auto& upkeeps = game->bonuses->familyUpkeeps;
        const auto found = upkeeps.find(static_cast<Family::MemberID>(i));
        return found != upkeeps.end() ? found->second : member.cost;
    }
    return member.cost;
}

void FamilyView::RefreshUpkeep() {
    Engine::Text* label = upkeepCostLabel.Get();
    if (!label || !game || !game->family) return;
    const int upkeep = game->family->ComputeUpkeep();
    // An upkeep of 12 reads "-12" and 0 reads "0"; a negative number is printed as it is, with its
    // own sign.
    label->text = upkeep > 0 ? "-" + std::to_string(upkeep) : std::to_string(upkeep);
}

void FamilyView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("upkeepCostLabel", upkeepCostLabel);
    fields.ReadRef("scrollParent", scrollParent);
    fields.ReadRef("scrollContainer", scrollContainer);
    fields.ReadRef("entryTemplate", entryTemplate);
    fields.ReadRef("tutorialHint", tutorialHint);
    fields.ReadRef("closeBtn", closeBtn);
    fields.Read("maleSilhouette", maleSilhouette);
    fields.Read("femaleSilhouette", femaleSilhouette);
}

// The silhouettes are sprite paths, plain strings the copy constructor already carried over, so
// they need no remapping.
void FamilyView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(upkeepCostLabel);
    map.Remap(scrollParent);
    map.Remap(scrollContainer);
    map.Remap(entryTemplate);
    map.Remap(tutorialHint);
    map.Remap(closeBtn);
}

}  // namespace Vaskor
