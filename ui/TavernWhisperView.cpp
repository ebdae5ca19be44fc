/*
 * Shows one whisper and switches between two panels, the offer and its confirmation. The row keeps
 * no game state of its own: the tutorial step, the potion count and the sounds are looked up
 * through the parent page at each use. The page must therefore call Initialize before Populate,
 * and AutoSize only once the row has its width. A confirm passes the stored index to the page,
 * which does the actual preempting.
 */
#include "ui/TavernWhisperView.h"

#include <iterator>
#include <utility>

#include "core/Game.h"
#include "core/Tutorials.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Purse.h"
#include "ui/Sounds.h"
#include "ui/TavernView.h"

namespace Vaskor {
namespace {

void SetActive(const Engine::WeakRef<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void TavernWhisperView::Awake() {
    // The place in this table is also the slot in clicks_, which holds three; another button needs
    // a larger array too.
    const std::pair<const Engine::WeakRef<Engine::Button>*, void (TavernWhisperView::*)()> buttons[] = {
        {&startPreemptionBtn, &TavernWhisperView::OnInitPreemption},
        {&confirmBtn, &TavernWhisperView::OnPreemptDeed},
        {&cancelBtn, &TavernWhisperView::OnCancelPreemption},
    };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto [button, handler] = buttons[i];
        if (Engine::Button* target = button->Get()) {
            clicks_[i] = target->onClick.Subscribe([this, handler] { (this->*handler)(); });
        }
    }
}

Game* TavernWhisperView::GameOf() const {
    const TavernView* page = parent.Get();
    // When the page is gone the helpers below fall back to no tutorial, no potions and no sound.
    return page ? page->game : nullptr;
}

bool TavernWhisperView::ChloroformPlayed() const {
    const Game* game = GameOf();
    return game && game->tutorials && game->tutorials->IsPlayed(Tutorials::Step::Chloroform);
}

int TavernWhisperView::Potions() const {
    const Game* game = GameOf();
    return game && game->purse ? game->purse->chloroform : 0;
}

void TavernWhisperView::PlayTap() const {
    if (Game* game = GameOf(); game && game->sounds) game->sounds->PlayButtonTap();
}

void TavernWhisperView::Populate(const std::string& text, int whisperIndex) {
    index = whisperIndex;
    if (Engine::Text* label = whisper.Get()) label->text = text;
    const bool offered = ChloroformPlayed();
    SetActive(takeActionParent, offered);
    // A filled row starts on the offer, never in the middle of a confirmation.
    SetActive(questionParent, false);
    if (!offered) return;
    Engine::Button* start = startPreemptionBtn.Get();
    if (!start) return;
    // One potion is enough: a count of 1 gives a pressable button at full opacity, 0 a locked one
    // at 0.45.
    const bool pressable = Potions() >= 1;
    start->interactable = pressable;
    // Without a draught the button shows dimmed.
    if (auto* group = start->GetComponent<Engine::CanvasGroup>()) group->alpha = pressable ? 1.0f : kLockedAlpha;
}

void TavernWhisperView::AutoSize() {
    Engine::Text* label = whisper.Get();
    if (!label) return;
    Engine::RectTransform& text = label->GetObject().GetTransform();
    // The width stays and decides how the text wraps, so it must be final before the preferred
    // height is asked for.
    text.SetSize({text.GetSize().x, label->GetPreferredHeight() + kTextMargin});
    Engine::RectTransform& row = GetObject().GetTransform();
    // For a preferred height of 60 the text becomes 70 high, and the row 220 with the buttons or
    // 95 without.
    const float room = ChloroformPlayed() ? kActionRoom : kTextOnlyRoom;
    row.SetSize({row.GetSize().x, text.GetSize().y + room});
}

void TavernWhisperView::OnInitPreemption() {
    PlayTap();
    const bool offered = ChloroformPlayed();
    // The count is read again because it may have changed since the row was filled. The tap has
    // sounded by then, but the panels stay as they are.
    if (offered && Potions() < 1) return;
    SetActive(takeActionParent, false);
    SetActive(questionParent, offered);
}

void TavernWhisperView::OnCancelPreemption() {
    PlayTap();
    SetActive(takeActionParent, true);
    SetActive(questionParent, false);
}

void TavernWhisperView::OnPreemptDeed() {
    if (Game* game = GameOf(); game && game->sounds) game->sounds->PlayMagicPotion();
    if (Potions() < 1) return;
    // Kept as the last step, since the page refills its list and destroys this row during the
    // call.
    if (TavernView* page = parent.Get()) page->OnDeedPreempted(index);
}

void TavernWhisperView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("whisper", whisper);
    fields.ReadRef("takeActionParent", takeActionParent);
    fields.ReadRef("questionParent", questionParent);
    fields.ReadRef("startPreemptionBtn", startPreemptionBtn);
    fields.ReadRef("confirmBtn", confirmBtn);
    fields.ReadRef("cancelBtn", cancelBtn);
}

// The parent is not remapped: Initialize sets it on the finished clone.
void TavernWhisperView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(whisper);
    map.Remap(takeActionParent);
    map.Remap(questionParent);
    map.Remap(startPreemptionBtn);
    map.Remap(confirmBtn);
    map.Remap(cancelBtn);
}

}  // namespace Vaskor
