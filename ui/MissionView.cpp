/*
 * Builds the mission page from a template and fills it from the current quest. Populate either
 * switches to the nothing-to-do look or empties the list and clones a row per requirement from a
 * template row that lives inside that same list. The button's subscription, made in Awake, ends
 * the page by destroying its whole scene object.
 */
#include "ui/MissionView.h"

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Missions.h"
#include "story/QuestNodes.h"
#include "ui/ReusedRowList.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

void SetShown(const Engine::WeakRef<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

// closeClicked_ is left out of the copy: its handler is bound to the other page's this, and the
// clone subscribes for itself in Awake.
MissionView::MissionView(const MissionView& other)
    : Component(other),
      missionThumbTemplate(other.missionThumbTemplate),
      title(other.title),
      scroller(other.scroller),
      missionContainer(other.missionContainer),
      allQuestsDone(other.allQuestsDone),
      mask(other.mask),
      closeBtn(other.closeBtn) {}

MissionView* MissionView::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[MissionView] No templates to open the mission page with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<MissionView>(game.uiTemplates->MissionViewTemplate, &parent);
    if (view) view->Populate(game);
    return view;
}

void MissionView::Awake() {
    if (Engine::Button* close = closeBtn.Get()) closeClicked_ = close->onClick.Subscribe([this] { Destroy(); });
}

// Both paths set the scroller, the all-done element and the mask outright, so a repeated call
// keeps no state from the one before. Without a quest the old rows stay in the list, hidden along
// with the scroller.
void MissionView::Populate(Game& game) {
    const QuestNodes::QuestNode* quest = game.missions ? game.missions->GetCurrentQuest() : nullptr;
    if (!quest) {
        ShowNothingToDo();
        return;
    }
    SetShown(scroller, true);
    SetShown(allQuestsDone, false);
    ClearRows();
    if (Engine::Text* text = title.Get()) text->text = quest->title;

    MissionThumb* rowTemplate = missionThumbTemplate.Get();
    Engine::RectTransform* list = missionContainer.Get();
    for (int i = 0; i < static_cast<int>(quest->requirements.size()); ++i) {
        const QuestNodes::IQuestRequirement* requirement = quest->GetRequirement(i);
        if (!requirement) {
            Engine::Log::Warning("[MissionView] Null quest requirement.");
            continue;
        }
        // Without a template row or a list nothing can be added, but the loop goes on so that null
        // requirements are still reported.
        if (!rowTemplate || !list) continue;
        Engine::SceneObject* row = rowTemplate->GetObject().Clone(&list->GetObject());
        if (!row) continue;
        // The template row is kept inactive, so its copy has to be switched on.
        row->SetActive(true);
        if (auto* thumb = row->GetComponent<MissionThumb>()) thumb->Set(*requirement);
    }
    ReusedRowList::FitScrollArea(nullptr, list);
    SetShown(mask, quest->state == QuestNodes::QuestNode::State::Completed);
}

void MissionView::ShowNothingToDo() {
    if (Engine::Text* text = title.Get()) text->text = kNothingToDo;
    SetShown(scroller, false);
    SetShown(allQuestsDone, true);
    SetShown(mask, false);
}

void MissionView::ClearRows() {
    Engine::RectTransform* list = missionContainer.Get();
    if (!list) return;
    const MissionThumb* rowTemplate = missionThumbTemplate.Get();
    Engine::SceneObject& object = list->GetObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        Engine::SceneObject* child = object.GetChild(i);
        // The template row is a child of the list too; destroying it would leave the next Populate
        // with nothing to clone.
        if (rowTemplate && child == &rowTemplate->GetObject()) continue;
        child->Destroy();
    }
}

void MissionView::Destroy() {
    // A second press before the object is freed finds it already destroyed and does nothing.
    if (!GetObject().IsDestroyed()) GetObject().Destroy();
}

void MissionView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("missionThumbTemplate", missionThumbTemplate);
    fields.ReadRef("title", title);
    fields.ReadRef("scroller", scroller);
    fields.ReadRef("missionContainer", missionContainer);
    fields.ReadRef("allQuestsDone", allQuestsDone);
    fields.ReadRef("mask", mask);
    fields.ReadRef("closeBtn", closeBtn);
}

void MissionView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(missionThumbTemplate);
    map.Remap(title);
    map.Remap(scroller);
    map.Remap(missionContainer);
    map.Remap(allQuestsDone);
    map.Remap(mask);
    map.Remap(closeBtn);
}

}  // namespace Vaskor
