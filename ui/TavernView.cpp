/*
 * Runs a page of whispers from its making to its exit. Spawn clones the page and Initialize hands
 * it the game; Repopulate then fetches the whispers and Populate turns them into shuffled rows.
 * Each row carries its whisper's index in the fetched list, and a confirmed preemption brings that
 * index back to OnDeedPreempted, which changes the game, refills the page and saves. The exit
 * button and the back key both end in OnExitTavern.
 */
#include "ui/TavernView.h"

#include <optional>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/SaveManager.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Text.h"
#include "rules/Purse.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/TavernWhisperView.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// Populate reads the message a second time and dereferences it unchecked, relying on this test
// having passed for the same whisper.
bool HasMessage(const IWhisper& whisper) {
    const std::optional<std::string> message = whisper.GetMessage();
    return message && !message->empty();
}

void SetChildActive(Engine::SceneObject& parent, const char* name, bool active) {
    if (Engine::SceneObject* child = parent.Find(name)) child->SetActive(active);
}

}  // namespace

TavernView* TavernView::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates) {
        Engine::Log::Warning("[TavernView] No templates to open the tavern with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<TavernView>(game.uiTemplates->TavernViewTemplate, &parent);
    if (view) view->Initialize(game);
    return view;
}

void TavernView::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    // The handler captures the bare this pointer; the subscription is kept in a member so that it
    // ends with the component.
    if (Engine::Button* exit = exitBtn.Get()) exitClicked_ = exit->onClick.Subscribe([this] { OnExitTavern(); });
}

// The receiver holds a reference to this view, so it must not outlive the page.
void TavernView::OnDestroy() { backKey_.reset(); }

void TavernView::Initialize(Game& owner) {
    // Both pointers are set before Repopulate, which does nothing without a game and shows 0
    // potions without a purse. The page borrows them; the game keeps owning the purse.
    game = &owner;
    purse = owner.purse.get();
    Repopulate();
    if (owner.sounds) owner.sounds->PlayEnvironment(GameEnvironment::Tavern);
}

bool TavernView::ChloroformPlayed() const {
    return game && game->tutorials && game->tutorials->IsPlayed(Tutorials::Step::Chloroform);
}

void TavernView::Repopulate() {
    if (!game) return;
    // The fetched whispers live only for this call. A row keeps the text and the index, not the
    // whisper itself.
    Populate(IWhisper::FetchWhispers(*game));
    Engine::SceneObject* potions = preemptionParent.Get();
    if (!potions) return;
    const bool shown = ChloroformPlayed();
    potions->SetActive(shown);
    if (!shown) return;
    Engine::SceneObject* number = potions->Find("Number");
    if (Engine::Text* text = number ? number->GetComponent<Engine::Text>() : nullptr) {
        text->text = Engine::FormatInt(purse ? purse->chloroform : 0);
    }
}

void TavernView::Populate(const std::vector<std::unique_ptr<IWhisper>>& whispers) {
    Engine::RectTransform* container = whisperContainer.Get();
    if (container) {
        Engine::SceneObject& list = container->GetObject();
        // Walking by rising index counts on Destroy leaving the child list unchanged for now; Rows
        // skips destroyed children for the same reason.
        for (std::size_t i = 0; i < list.GetChildCount(); ++i) list.GetChild(i)->Destroy();
    }

    // The rows name their whisper by its place in the list as fetched.
    std::vector<int> told;
    for (std::size_t i = 0; i < whispers.size(); ++i) {
        // Null and silent whispers are skipped but still count as places. Of four whispers where
        // the second is silent, told becomes {0, 2, 3}.
        if (whispers[i] && HasMessage(*whispers[i])) told.push_back(static_cast<int>(i));
    }

    // Without a container no row can be placed, so that case is treated like an empty list.
    if (told.empty() || !container) {
        ShowNoWhispers();
    } else {
        if (Engine::SceneObject* none = noWhispersContent.Get()) none->SetActive(false);
        container->GetObject().SetActive(true);

        // A new order each time the list is filled.
        Engine::Random shuffle;
        // A Fisher-Yates shuffle from the back. With three entries, i = 2 draws from 0 to 2 and i
        // = 1 from 0 to 1, so an entry may stay in place. Range's upper end has to be exclusive,
        // or the first draw could index past the list.
        for (int i = static_cast<int>(told.size()) - 1; i >= 1; --i) {
            std::swap(told[static_cast<std::size_t>(i)], told[static_cast<std::size_t>(shuffle.Range(0, i + 1))]);
        }

        std::vector<TavernWhisperView*> rows;
        for (int index : told) {
            Engine::SceneObject* object = Engine::Template::Instantiate(whisperTemplate, &container->GetObject());
            TavernWhisperView* row = object ? object->GetComponent<TavernWhisperView>() : nullptr;
            if (!row) {
                Engine::Log::Warning("[TavernView] The whisper row \"" + whisperTemplate +
                                     "\" cannot be made; the whisper is left out.");
                // An object without the row component would otherwise stay in the list as a stray
                // child.
                if (object) object->Destroy();
                continue;
            }
            // The row reaches the game through its page, so it needs the page before Populate asks
            // for the tutorial step and the potions.
            row->Initialize(*this);
            row->Populate(*whispers[static_cast<std::size_t>(index)]->GetMessage(), index);
            rows.push_back(row);
        }

        // The rows take their widths from the laid-out list before they size.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
        // Text height depends on width, so the rows size themselves only after the layout pass,
        // and FitContainer adds up their heights only after that.
        for (TavernWhisperView* row : rows) row->AutoSize();
        FitContainer();
    }

    // Repopulate comes through here on each refill; the step check keeps the salesman from being
    // added again. It also guarantees the game and tutorials that FirstVisit uses unchecked.
    if (game && game->tutorials && !game->tutorials->IsPlayed(Tutorials::Step::FirstEnterTavern)) FirstVisit();
}

void TavernView::ShowNoWhispers() {
    if (Engine::RectTransform* container = whisperContainer.Get()) container->GetObject().SetActive(false);
    Engine::SceneObject* none = noWhispersContent.Get();
    if (!none) return;
    none->SetActive(true);
    // Exactly one of the two explanations is switched on; without a game it is "Empty".
    const bool seasonOver = game && game->IsAtSeasonEnd(false);
    SetChildActive(*none, "EndSeason", seasonOver);
    SetChildActive(*none, "Empty", !seasonOver);
}

void TavernView::FirstVisit() {
    game->tutorials->Complete(Tutorials::Step::FirstEnterTavern);
    if (!game->situations) return;
    // The weight goes in twice, as part of the id and as AddSituation's own argument; the shared
    // constant keeps the two equal.
    game->situations->AddSituation(std::make_shared<SituationID>(SituationID{ISituation::Type::Story, kSalesmanDeck,
                                                                             kSalesmanId, kSalesmanWeight,
                                                                             kSalesmanStage}),
                                   kSalesmanWeight);
}

void TavernView::FitContainer() {
    Engine::RectTransform* container = whisperContainer.Get();
    if (!container) return;
    float height = 0;
    int placed = 0;
    for (const TavernWhisperView* row : Rows()) {
        height += row->GetObject().GetTransform().GetSize().y;
        ++placed;
    }
    if (const auto* layout = container->GetObject().GetComponent<Engine::VerticalLayoutGroup>()) {
        // There is one gap fewer than there are rows. Three rows of 200 with spacing 10 and
        // padding 20 above and below give 600 + 40 + 20 = 660.
        height += layout->padding.top + layout->padding.bottom + layout->spacing * static_cast<float>(placed - 1);
    }
    container->SetSizeDelta({container->GetSizeDelta().x, height});
    container->SetAnchoredPosition({container->GetAnchoredPosition().x, 0});
    // The size changed after the last layout pass, so the list is laid out once more.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

std::vector<TavernWhisperView*> TavernView::Rows() const {
    std::vector<TavernWhisperView*> rows;
    Engine::RectTransform* container = whisperContainer.Get();
    if (!container) return rows;
    const Engine::SceneObject& list = container->GetObject();
    for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
        Engine::SceneObject* child = list.GetChild(i);
        // During a refill the old rows can still be children here; counting them would make the
        // container too tall.
        if (child->IsDestroyed()) continue;
        if (auto* row = child->GetComponent<TavernWhisperView>()) rows.push_back(row);
    }
    return rows;
}

void TavernView::OnDeedPreempted(int index) {
    if (!game) return;
    // The potion pays for what was preempted, never for a stale row.
    if (IWhisper::Preempt(*game, index) && purse) purse->DeltaChloroform(-1);
    // This destroys the row whose click led here, so the caller must not rely on that row
    // afterwards. Saving follows the refill, so the save also holds whatever the refill changed,
    // such as a completed tutorial step.
    Repopulate();
    SaveManager::Save(*game);
}

void TavernView::OnExitTavern() {
    // A second exit on a page already destroyed would repeat the tap sound and restart the
    // ambience.
    if (GetObject().IsDestroyed()) return;
    // Fetched before Destroy, so the ambience call below does not read a member of the destroyed
    // page.
    Sounds* sounds = game ? game->sounds : nullptr;
    if (sounds) sounds->PlayButtonTap();
    GetObject().Destroy();
    if (sounds) sounds->PlayEnvironment(GameEnvironment::EndOfDay);
}

void TavernView::Read(Engine::TemplateFields& fields) {
    fields.Read("whisperTemplate", whisperTemplate);
    fields.ReadRef("noWhispersContent", noWhispersContent);
    fields.ReadRef("whisperContainer", whisperContainer);
    fields.ReadRef("preemptionParent", preemptionParent);
    fields.ReadRef("exitBtn", exitBtn);
}

// Only references to scene objects need remapping; the game and purse pointers are set by
// Initialize.
void TavernView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(noWhispersContent);
    map.Remap(whisperContainer);
    map.Remap(preemptionParent);
    map.Remap(exitBtn);
}

}  // namespace Vaskor
